/*
 * Runs the built-in text editor window: the constructor builds the text area, size box, three
 * buttons and menus, registering each menu and item by name in tables that the command methods
 * look items up in, then loads the shared state's edited file. Before changing the text, the cut,
 * paste, delete, case, date, insert, find and replace commands store the whole text as a one-level
 * undo copy. Loading, opening, emptying and saving clear the modified flag that the save question
 * on closing, opening and new text depends on. Printing goes through the run's shared printer.
 */
#include "editor/ui/FrmShow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include "base/Cp1252.h"
#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "editor/Rtf.h"
#include "editor/ui/FrmRecherche.h"
#include "editor/ui/ImpressionEditeur.h"
#include "editor/ui/ZoneEditeur.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// Point size of the text area's monospaced font, used both at construction and when Charge applies
// the editor font from the settings.
constexpr double kTaillePolice = 9.75;

// The character maps the desktops ship, in order of preference.
constexpr const char* kTablesCaracteres[] = {"gucharmap", "gnome-characters", "kcharselect", "charmap"};

// Converts the text with TexteEditeur, then maps each UTF-16 unit on its own through Majuscule or
// Minuscule and keeps the low 16 bits of the result, so a character outside the basic plane is
// handled as two separate surrogate units.
QString EnCasse(const QString& texte, bool majuscules) {
  QString r = TexteEditeur(texte);
  for (QChar& c : r) {
    const char32_t x = majuscules ? Majuscule(c.unicode()) : Minuscule(c.unicode());
    c = QChar(static_cast<char16_t>(x));
  }
  return r;
}

}  // namespace

// The window gets a title, system menu, maximize and close buttons but no minimize button, since
// CustomizeWindowHint limits it to the hints listed.
FrmShow::FrmShow(Contexte& ctx)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  setObjectName(QStringLiteral("frmShow"));
  setWindowTitle(QStringLiteral("Nom de fichiers"));
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

  // The text area does not wrap, so long program lines stay on one row, and its context menu is
  // replaced by the Edition menu below.
  texte1_ = new ZoneEditeur(this);
  texte1_->setObjectName(QStringLiteral("Text1"));
  texte1_->setFont(Police(QStringLiteral("Courier New"), kTaillePolice));
  texte1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  texte1_->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* frame1 = new QGroupBox(QStringLiteral("Information fichier :"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* label1 = new QLabel(QStringLiteral("Taille :"), frame1);
  label1->setObjectName(QStringLiteral("Label1"));
  lbFileLen_ = new QLabel(QStringLiteral("0 octets"), frame1);
  lbFileLen_->setObjectName(QStringLiteral("LbFileLen"));
  lbFileLen_->setMinimumWidth(133);
  auto* info = new QHBoxLayout(frame1);
  info->addWidget(label1);
  info->addWidget(lbFileLen_);

  auto* frame2 = new QGroupBox(this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* boutons = new QHBoxLayout(frame2);
  // Caption and standard style icon for each of the three buttons, in the order that commandes_
  // and Commande(1..3) use.
  const struct {
    const char* legende;
    QStyle::StandardPixmap image;
  } kBoutons[] = {{"&Enregistrer", QStyle::SP_DialogSaveButton},
                  {"&Imprimer", QStyle::SP_FileDialogDetailedView},
                  {"&Fermer", QStyle::SP_DialogCloseButton}};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(style()->standardIcon(kBoutons[i].image), QString::fromUtf8(kBoutons[i].legende), frame2);
    b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    // No button is a default or auto-default one, so Enter never presses a button behind the text.
    b->setAutoDefault(false);
    b->setDefault(false);
    boutons->addWidget(b);
    commandes_[i] = b;
  }
  // Save stays disabled until TexteChange reports a change.
  commandes_[0]->setEnabled(false);
  connect(commandes_[0], &QPushButton::clicked, this, &FrmShow::Enregistrer);
  connect(commandes_[1], &QPushButton::clicked, this, &FrmShow::Imprimer);
  connect(commandes_[2], &QPushButton::clicked, this, &QWidget::close);

  auto* barre = new QMenuBar(this);
  CreeMenus(barre);

  auto* page = new QVBoxLayout(this);
  page->setMenuBar(barre);
  page->addWidget(texte1_, 1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(frame1);
  bas->addStretch();
  bas->addWidget(frame2);
  page->addLayout(bas);

  connect(texte1_, &QPlainTextEdit::textChanged, this, &FrmShow::TexteChange);
  connect(texte1_, &ZoneEditeur::ToucheTapee, this, &FrmShow::MarqueTape);
  // The Edition menu doubles as the context menu; exec emits aboutToShow, so OuvreMenuEdition
  // refreshes its items there too.
  connect(texte1_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { menus_.value(QStringLiteral("Mnu_Edit"))->exec(texte1_->viewport()->mapToGlobal(p)); });

  resize(594, 379);  // 8910 x 5685 twips
  CentreFeuille(*this);
  // Charge runs last because it needs the menu items made by CreeMenus and sets the font, title
  // and text of the finished window.
  Charge();
}

// Every item is registered under its object name, which every later lookup in actions_ relies on;
// a name registered twice keeps only the last item. A null action leaves the item unconnected for
// the caller to wire itself.
QAction* FrmShow::Ajoute(QMenu* menu, const char* nom, const QString& legende, void (FrmShow::*action)()) {
  QAction* a = menu->addAction(legende);
  a->setObjectName(QString::fromLatin1(nom));
  actions_.insert(a->objectName(), a);
  if (action) connect(a, &QAction::triggered, this, action);
  return a;
}

// Adds a top-level menu when parent is null, otherwise a submenu, and registers it by name in
// menus_.
QMenu* FrmShow::AjouteMenu(QMenuBar* barre, QMenu* parent, const char* nom, const QString& legende) {
  QMenu* m = parent ? parent->addMenu(legende) : barre->addMenu(legende);
  m->setObjectName(QString::fromLatin1(nom));
  menus_.insert(m->objectName(), m);
  return m;
}

void FrmShow::CreeMenus(QMenuBar* barre) {
  QMenu* fichier = AjouteMenu(barre, nullptr, "Mnu_Fichier", QStringLiteral("&Fichier"));
  Ajoute(fichier, "Mnu_Ouvrir", QStringLiteral("&Ouvrir"), &FrmShow::Ouvrir);
  Ajoute(fichier, "Mnu_Nouveau", QStringLiteral("&Nouveau"), &FrmShow::Nouveau);
  fichier->addSeparator();
  Ajoute(fichier, "Mnu_Enregister", QStringLiteral("&Enregistrer"), &FrmShow::Enregistrer);
  Ajoute(fichier, "Mnu_EnregSous", QStringLiteral("Enregistrer &Sous"), &FrmShow::EnregistrerSous);
  fichier->addSeparator();
  Ajoute(fichier, "Mnu_Imprimer", QStringLiteral("&Imprimer"), &FrmShow::Imprimer);
  Ajoute(fichier, "Mnu_ConfigIMP", QStringLiteral("Confi&gurer l'imprimante"), &FrmShow::ConfigurerImprimante);
  Ajoute(fichier, "Mnu_ImpPort", QStringLiteral("Imprimante en mode Portrait"), &FrmShow::Portrait)->setCheckable(true);
  Ajoute(fichier, "Mnu_ImpPays", QStringLiteral("Imprimante en mode Paysage"), &FrmShow::Paysage)->setCheckable(true);
  fichier->addSeparator();
  Ajoute(fichier, "Mnu_Fermer", QStringLiteral("&Fermer"), nullptr);
  // Closing goes through QWidget::close so that the close event and its save question run.
  connect(actions_.value(QStringLiteral("Mnu_Fermer")), &QAction::triggered, this, &QWidget::close);
  // The orientation checks are refreshed each time the File menu opens, since the shared printer
  // may have been changed elsewhere.
  connect(fichier, &QMenu::aboutToShow, this, &FrmShow::CochesOrientation);

  QMenu* edition = AjouteMenu(barre, nullptr, "Mnu_Edit", QStringLiteral("&Edition"));
  // Undo starts disabled and is enabled by MarqueTape, Casse or Remplacer once an undo copy
  // exists.
  Ajoute(edition, "Mnu_annuler", QStringLiteral("&Annuler"), &FrmShow::Annuler)->setEnabled(false);
  edition->addSeparator();
  Ajoute(edition, "Mnu_Couper", QStringLiteral("&Couper"), &FrmShow::Couper);
  Ajoute(edition, "Mnu_CopieTXT", QStringLiteral("Copier au format Texte"), &FrmShow::CopieTexte);
  Ajoute(edition, "Mnu_Copier", QStringLiteral("Co&pier au format RTF"), &FrmShow::CopieRTF);
  Ajoute(edition, "Mnu_Coller", QStringLiteral("C&oller"), &FrmShow::Coller);
  Ajoute(edition, "Mnu_Supprimer", QStringLiteral("&Supprimer"), &FrmShow::Supprimer);
  edition->addSeparator();
  Ajoute(edition, "Mnu_VidePresPap", QStringLiteral("&Vider le presse papier"), &FrmShow::ViderPressePapier);
  edition->addSeparator();
  Ajoute(edition, "Mnu_ToutSel", QStringLiteral("&Tout sélectionner"), &FrmShow::ToutSelectionner);
  Ajoute(edition, "Mnu_Desel", QStringLiteral("&Désélectionner"), &FrmShow::Deselectionner);
  edition->addSeparator();
  Ajoute(edition, "Mnu_TextMAJ", QStringLiteral("Texte en &majuscule"), &FrmShow::TexteMajuscules);
  Ajoute(edition, "Mnu_TextMIN", QStringLiteral("Texte en mi&nuscule"), &FrmShow::TexteMinuscules);
  edition->addSeparator();
  QMenu* dates = AjouteMenu(barre, edition, "Mnu_DateHeure", QStringLiteral("Insérer Date / &Heure"));
  // Five date items named Mnu_Date1 to Mnu_Date5; each lambda captures its own n, so item 3
  // inserts TexteDate(3, now), the time only. Their captions are set by DatesActuelles.
  for (int n = 1; n <= 5; ++n) {
    const QByteArray nom = QStringLiteral("Mnu_Date%1").arg(n).toLatin1();
    QAction* a = Ajoute(dates, nom.constData(), QStringLiteral("Date%1").arg(n), nullptr);
    connect(a, &QAction::triggered, this, [this, n] { InsereDate(n); });
  }
  // Captions are refreshed each time the submenu opens so that they show the current time.
  connect(dates, &QMenu::aboutToShow, this, &FrmShow::DatesActuelles);
  edition->addSeparator();
  Ajoute(edition, "Mnu_InserFichier", QStringLiteral("Insérer un fichier"), &FrmShow::InsererFichier);
  Ajoute(edition, "Mnu_CaracSpeciaux", QStringLiteral("Caractères spéciaux"), &FrmShow::CaracteresSpeciaux);
  connect(edition, &QMenu::aboutToShow, this, &FrmShow::OuvreMenuEdition);

  QMenu* recherche = AjouteMenu(barre, nullptr, "Mnu_Recherche", QStringLiteral("&Rechercher/Remplacer"));
  Ajoute(recherche, "Mnu_Cherche", QStringLiteral("Chercher"), &FrmShow::Chercher)->setShortcut(Qt::Key_F2);
  Ajoute(recherche, "Mnu_Remplacer", QStringLiteral("Remplacer"), &FrmShow::Remplacer)->setShortcut(Qt::Key_F3);
}

// One-based: 1 to 3 give the buttons, any other n gives nullptr.
QPushButton* FrmShow::Commande(int n) const { return n >= 1 && n <= 3 ? commandes_[n - 1] : nullptr; }

void FrmShow::Charge() {
  EtatPartage& etat = ctx_.etat;
  CochesOrientation();
  // The configured editor font replaces the constructor's default one, keeping the same size.
  texte1_->setFont(Police(Q(etat.reglages.PoliceEditeur), kTaillePolice));
  setWindowTitle(Q(etat.FichierEdite));
  // Whether the file is read as RTF is decided by NomFichierRTF on its name.
  const std::optional<QString> texte = LitTexte(etat.FichierEdite, NomFichierRTF(etat.FichierEdite));
  // On a read failure the title already shows the file name while the text stays empty.
  if (!texte) {
    ctx_.plateforme.Message("Erreur lors de l'ouverture du fichier !", "Erreur", Icone::Exclamation);
    return;
  }
  // setPlainText fires textChanged, so TexteChange sets the modified flag; it is reset right
  // after, which is why these lines keep this order.
  texte1_->setPlainText(*texte);
  texteModifie_ = false;
  texteAnnuler_ = *texte;
  DatesActuelles();
  // Only the value 1 maximizes the window.
  if (etat.reglages.EditeurPleinEcran == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

std::optional<QString> FrmShow::LitTexte(const std::string& chemin, bool rtf) const {
  // Null when the file cannot be read; otherwise the bytes are converted by TexteFichier, as RTF
  // when rtf is true.
  const std::optional<std::string> octets = LitFichier(chemin);
  if (!octets) return std::nullopt;
  return Q(TexteFichier(*octets, rtf));
}

// Runs on every text change, including those made by loading, undo or clearing, and shows the size
// returned by the text area's Octets().
void FrmShow::TexteChange() {
  texteModifie_ = true;
  actions_.value(QStringLiteral("Mnu_Enregister"))->setEnabled(true);
  commandes_[0]->setEnabled(true);
  lbFileLen_->setText(QStringLiteral(" %1 Octets").arg(texte1_->Octets()));
}

// Connected to the text area's ToucheTapee signal and also called after each edit command; it
// makes undo available.
void FrmShow::MarqueTape() {
  texteModifie_ = true;
  actions_.value(QStringLiteral("Mnu_annuler"))->setEnabled(true);
}

// Stores the whole text, not just the selection, so Annuler restores the state before the last
// command; each call overwrites the previous copy.
void FrmShow::PrendCopie() { texteAnnuler_ = texte1_->TexteBrut(); }

void FrmShow::CochesOrientation() {
  // OrientationImprimante gives 0 without a printer, which leaves both items unchecked.
  const int orientation = OrientationImprimante(ctx_.plateforme.Imprimante());
  actions_.value(QStringLiteral("Mnu_ImpPort"))->setChecked(orientation == 1);
  actions_.value(QStringLiteral("Mnu_ImpPays"))->setChecked(orientation == 2);
}

void FrmShow::OuvreMenuEdition() {
  // Paste and clear-clipboard are enabled only while the clipboard holds text; copy, cut and
  // delete only while text is selected.
  const bool pressePapier = !QGuiApplication::clipboard()->text().isEmpty();
  actions_.value(QStringLiteral("Mnu_Coller"))->setEnabled(pressePapier);
  actions_.value(QStringLiteral("Mnu_VidePresPap"))->setEnabled(pressePapier);
  const bool selection = texte1_->textCursor().hasSelection();
  for (const char* nom : {"Mnu_Copier", "Mnu_CopieTXT", "Mnu_Couper", "Mnu_Supprimer"})
    actions_.value(QString::fromLatin1(nom))->setEnabled(selection);
}

QString FrmShow::TexteDate(int n, const QDateTime& moment) {
  const QLocale systeme;  // the desktop's own date texts
  const QString heure = moment.time().toString(QStringLiteral("HH:mm:ss"));
  // Each n picks one caption format: 1 short date and time, 2 short date, 3 time as HH:mm:ss, 4
  // long date, 5 day, dot, abbreviated month name and four-digit year in the system locale; any
  // other n gives an empty string.
  switch (n) {
    case 1: return systeme.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') + heure;
    case 2: return systeme.toString(moment.date(), QLocale::ShortFormat);
    case 3: return heure;
    case 4: return systeme.toString(moment.date(), QLocale::LongFormat);
    case 5: return systeme.toString(moment.date(), QStringLiteral("d.MMM yyyy"));
    default: return {};
  }
}

void FrmShow::DatesActuelles() {
  const QDateTime maintenant = QDateTime::currentDateTime();
  for (int n = 1; n <= 5; ++n) actions_.value(QStringLiteral("Mnu_Date%1").arg(n))->setText(TexteDate(n, maintenant));
}

bool FrmShow::QuestionEnregistrement() {
  // An unmodified text needs no question. Any answer but yes discards the changes and lets the
  // caller go on; yes returns whether Sauve succeeded, so a failed or cancelled save stops the
  // caller.
  if (!texteModifie_) return true;
  const int r = ctx_.plateforme.Message("Fichier " + NomDe(S(windowTitle())) +
                                            " modifié !\rEnregistrer les modifications ?",
                                        "Avertissement", Icone::Information, Boutons::OuiNon, 2);
  return r != kRepOui || Sauve();
}

bool FrmShow::Ecrit(const std::string& chemin, FormeEnregistrement forme) {
  // The text is turned into file bytes for the chosen form with the editor font and written to the
  // path that CheminEcriture gives.
  const std::string octets = OctetsFichier(S(texte1_->TexteBrut()), forme, ctx_.etat.reglages.PoliceEditeur);
  if (EcritFichierSur(CheminEcriture(chemin), octets)) return true;
  ctx_.plateforme.Message("Erreur lors de la sauvegarde du fichier :" + chemin, "Erreur", Icone::Critique);
  return false;
}

void FrmShow::Ouvrir() {
  if (!QuestionEnregistrement()) return;
  DialogueFichier dialogue;
  dialogue.titre = "Ouvrir un fichier texte";
  // The dialog starts in the folder of the file shown in the title.
  dialogue.dossierInitial = DossierDe(S(windowTitle()));
  // Description and pattern pairs separated by bars.
  dialogue.filtre =
      "Fichiers ISO (*.iso)|*.iso|Fichiers texte  (*.TXT)|*.TXT|Fichier RTF (*.RTF)|*.rtf|Tous les fichiers  "
      "(*.*)|*.*";
  dialogue.indexFiltre = 1;
  const std::string chemin = ctx_.plateforme.ChoixFichier(dialogue);
  if (chemin.empty()) return;
  // A file that cannot be read leaves the text and its name as they were.
  const std::optional<QString> texte = LitTexte(chemin, NomFichierRTF(chemin));
  if (!texte) return;
  // Title, text and undo copy change together only after a successful read; setPlainText triggers
  // TexteChange, so the modified flag and the Save button are reset after it.
  setWindowTitle(Q(chemin));
  texte1_->setPlainText(*texte);
  texteAnnuler_ = *texte;
  texteModifie_ = false;
  commandes_[0]->setEnabled(false);
}

void FrmShow::Nouveau() {
  if (!QuestionEnregistrement()) return;
  // A second confirmation is asked even when the text was saved or unmodified.
  if (ctx_.plateforme.Message("Nouveau fichier \rConfirmez", "Avertissement", Icone::Information, Boutons::OuiNon,
                              2) != kRepOui)
    return;
  // Clearing fires TexteChange, which enables saving; the lines that follow disable it again and
  // empty the title, so the next save goes through SauveSous.
  texte1_->clear();
  texteAnnuler_.clear();
  texteModifie_ = false;
  actions_.value(QStringLiteral("Mnu_Enregister"))->setEnabled(false);
  commandes_[0]->setEnabled(false);
  setWindowTitle(QString());
}

bool FrmShow::Sauve() {
  // The window title holds the file path; an empty title, as after Nouveau, sends the save through
  // the Save As dialog.
  nomFichier_ = windowTitle();
  return nomFichier_.isEmpty() ? SauveSous() : SauveFichier();
}

bool FrmShow::SauveFichier() {
  const std::string chemin = S(nomFichier_);
  // A file named as RTF is written as RTF, any other in the Enregistrement form.
  if (!Ecrit(chemin, NomFichierRTF(chemin) ? FormeEnregistrement::RTF : FormeEnregistrement::Enregistrement))
    return false;
  texteModifie_ = false;
  commandes_[0]->setEnabled(false);
  return true;
}

bool FrmShow::SauveSous() {
  Plateforme& plateforme = ctx_.plateforme;
  nomFichier_ = windowTitle();
  DialogueFichier dialogue;
  dialogue.titre = "Enregistrer Sous...";
  dialogue.dossierInitial = DossierDe(S(nomFichier_));
  dialogue.nomFichier = S(nomFichier_);
  dialogue.filtre = FiltreEnregistrement();
  // The dialog opens on the last type chosen, or on 1 before any choice, since oldTypeEnreg_
  // starts at 0.
  dialogue.indexFiltre = std::max(1, oldTypeEnreg_);
  dialogue.enregistrer = true;
  int type = 0;
  const std::string choisi = plateforme.ChoixFichierType(dialogue, type);
  // A cancelled dialog or a type number without an entry stops the save before anything is
  // written.
  const TypeEnregistrement* t = TypeEnregistre(type);
  if (choisi.empty() || !t) return false;
  oldTypeEnreg_ = type;
  // NomEnregistrement derives the path to write from the chosen name and type; the comparison
  // below ignores case, so a path differing only in case is not asked about again.
  const std::string chemin = NomEnregistrement(choisi, type);
  // The dialog asked about the name chosen; a file under the name written is asked about here.
  if (Minuscules(chemin) != Minuscules(choisi) && FichierExiste(chemin) &&
      plateforme.Message(NomDe(chemin) + " existe déjà.\rVoulez-vous le remplacer ?", "Enregistrer Sous...",
                         Icone::Exclamation, Boutons::OuiNon, 2) != kRepOui)
    return false;
  // The title and nomFichier_ switch to the new path only after a successful write.
  if (!Ecrit(chemin, t->forme)) return false;
  nomFichier_ = Q(chemin);
  texteModifie_ = false;
  commandes_[0]->setEnabled(false);
  setWindowTitle(nomFichier_);
  return true;
}

void FrmShow::Imprimer() {
  Plateforme& plateforme = ctx_.plateforme;
  QPrinter& imprimante = plateforme.Imprimante();
  // The dialog is offered the print-selection option when text is selected, and may change it.
  bool selection = texte1_->textCursor().hasSelection();
  int copies = 1;
  if (!plateforme.ChoixImpressionTexte(imprimante, copies, selection)) return;
  // When the whole text is printed, the selection is collapsed to its start.
  if (!selection) Deselectionner();
  ImprimeTexte(imprimante, selection ? texte1_->TexteSelectionne() : texte1_->TexteBrut(), texte1_->font(), copies);
}

// The printer dialog serves as the set-up form, as elsewhere in the program: the printer chosen and
// its settings stay for the next print.
void FrmShow::ConfigurerImprimante() {
  int copies = 1;
  ctx_.plateforme.ChoixImprimante(ctx_.plateforme.Imprimante(), copies);
}

void FrmShow::Portrait() {
  // A wait cursor covers the printer change; CochesOrientation then shows the orientation the
  // printer actually has, which stays unchanged without a printer.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ImpPortrait(ctx_.plateforme.Imprimante());
  QApplication::restoreOverrideCursor();
  CochesOrientation();
}

void FrmShow::Paysage() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ImpPaysage(ctx_.plateforme.Imprimante());
  QApplication::restoreOverrideCursor();
  CochesOrientation();
}

void FrmShow::Annuler() {
  // Restores the copy taken by the last command; setPlainText fires TexteChange, so the text
  // counts as modified, and undo is disabled because only one level exists.
  texte1_->setPlainText(texteAnnuler_);
  actions_.value(QStringLiteral("Mnu_annuler"))->setEnabled(false);
}

void FrmShow::CopieRTF() {
  // The undo copy is taken even with nothing selected, and MarqueTape runs either way.
  PrendCopie();
  if (texte1_->textCursor().hasSelection()) {
    // The selection is turned into RTF with the editor font and placed on the clipboard as plain
    // text.
    QGuiApplication::clipboard()->setText(
        Q(RtfDuTexte(S(texte1_->TexteSelectionne()), ctx_.etat.reglages.PoliceEditeur)));
    actions_.value(QStringLiteral("Mnu_VidePresPap"))->setEnabled(true);
  }
  MarqueTape();
}

void FrmShow::CopieTexte() {
  PrendCopie();
  if (texte1_->textCursor().hasSelection()) {
    QGuiApplication::clipboard()->setText(texte1_->TexteSelectionne());
    actions_.value(QStringLiteral("Mnu_VidePresPap"))->setEnabled(true);
  }
  MarqueTape();
}

void FrmShow::Couper() {
  // CopieRTF takes the undo copy before the selection is removed, so undo brings the cut text
  // back.
  CopieRTF();
  texte1_->textCursor().removeSelectedText();
  MarqueTape();
}

void FrmShow::Coller() {
  PrendCopie();
  const QString texte = QGuiApplication::clipboard()->text();
  // The clipboard text is converted to Cp1252 bytes only to test for an RTF mark; RTF is inserted
  // as its decoded text, anything else as it is.
  const std::string octets = VersCp1252(S(texte));
  texte1_->Insere(EstMarqueRtf(octets) ? Q(TexteDepuisRtf(octets)) : texte);
  MarqueTape();
}

void FrmShow::Supprimer() {
  PrendCopie();
  texte1_->textCursor().removeSelectedText();
  MarqueTape();
}

void FrmShow::ViderPressePapier() {
  // Paste and clear stay disabled until the Edition menu opens again or text is copied.
  QGuiApplication::clipboard()->clear();
  actions_.value(QStringLiteral("Mnu_VidePresPap"))->setEnabled(false);
  actions_.value(QStringLiteral("Mnu_Coller"))->setEnabled(false);
}

void FrmShow::ToutSelectionner() { texte1_->selectAll(); }

void FrmShow::Deselectionner() {
  QTextCursor c = texte1_->textCursor();
  // Moving the cursor to the selection start with the default move mode drops the anchor, leaving
  // the cursor where the selection began.
  c.setPosition(c.selectionStart());
  texte1_->setTextCursor(c);
}

void FrmShow::TexteMajuscules() { Casse(true); }

void FrmShow::TexteMinuscules() { Casse(false); }

void FrmShow::Casse(bool majuscules) {
  // The undo copy and undo item come first because the text is replaced below.
  PrendCopie();
  actions_.value(QStringLiteral("Mnu_annuler"))->setEnabled(true);
  QTextCursor c = texte1_->textCursor();
  // Nothing selected: the whole text.
  if (!c.hasSelection()) c.select(QTextCursor::Document);
  // insertText replaces the selection, so the converted text takes its place.
  c.insertText(EnCasse(c.selectedText(), majuscules));
}

void FrmShow::InsereDate(int n) {
  PrendCopie();
  // The time is read when the item is clicked, not the moment shown in its caption.
  texte1_->Insere(TexteDate(n, QDateTime::currentDateTime()));
  MarqueTape();
}

void FrmShow::InsererFichier() {
  DialogueFichier dialogue;
  dialogue.titre = "Insérer un fichier";
  dialogue.dossierInitial = DossierDe(S(windowTitle()));
  const std::string chemin = ctx_.plateforme.ChoixFichier(dialogue);
  if (chemin.empty()) return;
  // The undo copy is taken only once a file has been chosen.
  PrendCopie();
  // RTF is chosen here by the upper-cased path ending in RTF, so prog.rtf and PROG.RTF both
  // qualify.
  const std::optional<QString> texte = LitTexte(chemin, quelor::Majuscules(chemin).ends_with("RTF"));
  if (!texte) return;
  texte1_->Insere(*texte);
  MarqueTape();
  // Inserting enables both save items and the Save button.
  actions_.value(QStringLiteral("Mnu_Enregister"))->setEnabled(true);
  actions_.value(QStringLiteral("Mnu_EnregSous"))->setEnabled(true);
  commandes_[0]->setEnabled(true);
}

void FrmShow::CaracteresSpeciaux() {
  // Tries the character maps in order of preference; the first one found on the PATH is started,
  // and if starting it fails no further one is tried, so the message means none was found or the
  // start failed.
  for (const char* nom : kTablesCaracteres) {
    const QString programme = QStandardPaths::findExecutable(QString::fromLatin1(nom));
    if (programme.isEmpty()) continue;
    if (ctx_.plateforme.DemarrerProgramme(programme, {})) return;
    break;
  }
  ctx_.plateforme.Message("Table des caractères non trouvée !", "Erreur", Icone::Critique);
}

void FrmShow::Chercher() {
  PrendCopie();
  // The find dialog starts with the current selection in its search box, and its result, whichever
  // button closed it, is passed on to ChercheTexte.
  FrmRecherche dialogue(this, false, texte1_->TexteSelectionne());
  ctx_.plateforme.Executer(dialogue);
  ChercheTexte(*texte1_, ctx_.plateforme, dialogue.Choix());
}

void FrmShow::Remplacer() {
  PrendCopie();
  FrmRecherche dialogue(this, true, texte1_->TexteSelectionne());
  ctx_.plateforme.Executer(dialogue);
  RemplaceTexte(*texte1_, ctx_.plateforme, dialogue.Choix());
  // Undo is enabled because the copy taken above can restore the text from before the
  // replacements.
  actions_.value(QStringLiteral("Mnu_annuler"))->setEnabled(true);
}

void FrmShow::closeEvent(QCloseEvent* evenement) {
  // Ignoring the event keeps the window open when the save the user asked for did not happen.
  if (!QuestionEnregistrement()) {
    evenement->ignore();
    return;
  }
  texteModifie_ = false;
  QDialog::closeEvent(evenement);
}

void FrmShow::keyPressEvent(QKeyEvent* evenement) {
  // Only "&Fermer" and the close box end the editor.
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

}  // namespace quelor
