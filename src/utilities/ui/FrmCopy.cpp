/*
 * Runs a two-pane file utility: the source pane (index 0) and target pane (index 1) each chain a
 * drive list, a folder list and a file list, and only the source files can be selected. Buttons
 * act on the source selection and hand the paths, names and the selection counter to the file
 * operations, giving them callbacks for confirmation, the running count and refreshing the panes.
 * An image chosen in the source pane is previewed, can be copied to the clipboard by double-click
 * and shown full screen through `PlEcr`. `VbCopyM` is the modal question those operations ask, and
 * it reports through the shared `Reponse`.
 */
#include "utilities/ui/FrmCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/Procedures.h"
#include "base/ProgrammesInstalles.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"
#include "utilities/OperationsFichiers.h"
#include "utilities/ui/ListesFichiers.h"

namespace quelor {
namespace {

// Builds the sunken, centred counter labels at the bottom; they start at "0", and `Selection()`
// later reads the source counter back as a number.
QLabel* Compteur(QWidget* parent, const char* nom) {
  auto* l = new QLabel(QStringLiteral("0"), parent);
  l->setObjectName(QString::fromLatin1(nom));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(Pixels(735));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

FrmCopy::FrmCopy(Contexte& ctx) : DialogueUtilitaire(ctx, "frmCopy", QStringLiteral("Utilitaire")) {
  const char* const cadres[] = {"Source :", "Cible :"};
  const char* const legendes[2][3] = {{"Lecteur source :", "Dossier source :", "Fichiers source :"},
                                      {"Lecteur cible :", "Dossier cible :", "Fichiers "}};
  auto* volets = new QHBoxLayout;
  // v = 0 builds the source pane and v = 1 the target pane; every array member indexed by v
  // follows that order.
  for (int v = 0; v < 2; ++v) {
    auto* cadre = new QGroupBox(QString::fromUtf8(cadres[v]), this);
    auto* l = new QVBoxLayout(cadre);
    lecteurs_[v] = new ListeLecteurs(cadre);
    lecteurs_[v]->setObjectName(QStringLiteral("Lecteur%1").arg(v + 1));
    dossiers_[v] = new ListeDossiers(cadre);
    dossiers_[v]->setObjectName(QStringLiteral("Repertoire%1").arg(v + 1));
    fichiers_[v] = new ListeFichiers(cadre);
    fichiers_[v]->setObjectName(QStringLiteral("Fichier%1").arg(v + 1));
    l->addWidget(new QLabel(QString::fromUtf8(legendes[v][0]), cadre));
    l->addWidget(lecteurs_[v]);
    l->addWidget(new QLabel(QString::fromUtf8(legendes[v][1]), cadre));
    l->addWidget(dossiers_[v]);
    l->addWidget(new QLabel(QString::fromUtf8(legendes[v][2]), cadre));
    l->addWidget(fichiers_[v]);
    // The folder and file lists get one fixed size, so both panes stay the same size whatever they
    // hold.
    for (QWidget* w : std::initializer_list<QWidget*>{dossiers_[v], fichiers_[v]})
      w->setFixedSize(Pixels(3000), Pixels(2200));
    volets->addWidget(cadre);
  }
  // Only the source list allows several files to be selected; the target list is disabled and only
  // shows what the folder holds.
  fichiers_[0]->setSelectionMode(QAbstractItemView::ExtendedSelection);
  fichiers_[1]->setEnabled(false);

  auto* droite = new QVBoxLayout;
  droite->addWidget(new QLabel(QStringLiteral("Filtre :"), this));
  filtre_ = new ChampTexte(this);
  filtre_->setObjectName(QStringLiteral("Text1"));
  filtre_->DefinitCouleur(kVertClair);
  filtre_->setText(QStringLiteral("*.*"));
  droite->addWidget(filtre_);
  QPushButton* copier = Bouton("btcCopy", QStringLiteral("&Copier les fichiers"));
  QPushButton* supprimer = Bouton("Command1", QStringLiteral("&Supprimer les fichiers"));
  QPushButton* renommer = Bouton("Command2", QStringLiteral("&Renommer les fichiers"));
  QPushButton* modifier = Bouton("Command5", QStringLiteral("&Modifier texte"));
  QPushButton* creer = Bouton("Commande1", QStringLiteral("Créer un &dossier"));
  QPushButton* supprimerDossier = Bouton("Command4", QStringLiteral("Suppri&mer un dossier"));
  for (QPushButton* b : {copier, supprimer, renommer, modifier, creer, supprimerDossier}) droite->addWidget(b);
  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setFixedSize(Pixels(1695), Pixels(1215));
  image1_->setScaledContents(true);
  image1_->installEventFilter(this);
  droite->addWidget(image1_, 0, Qt::AlignHCenter);
  pleinEcran_ = Bouton("Command3", QStringLiteral("&Plein écran"));
  droite->addWidget(pleinEcran_);
  droite->addStretch();
  QPushButton* info = Bouton("btcInfo", QStringLiteral("&Info"));
  QPushButton* quitter = Bouton("btcCancel", QStringLiteral("&Quitter"));
  droite->addWidget(info);
  droite->addWidget(quitter);
  // Both preview widgets keep their space while hidden, so showing or hiding the preview never
  // moves the buttons under them.
  for (QWidget* w : {static_cast<QWidget*>(image1_), static_cast<QWidget*>(pleinEcran_)}) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    w->hide();
  }

  auto* bas = new QHBoxLayout;
  etiSelection_ = Compteur(this, "etiSelection");
  etiCopies_ = Compteur(this, "etiCopies");
  bas->addWidget(new QLabel(QStringLiteral("Sélection :"), this));
  bas->addWidget(etiSelection_);
  bas->addWidget(new QLabel(QStringLiteral("Copié(s) :"), this));
  bas->addWidget(etiCopies_);
  bas->addStretch();

  auto* haut = new QHBoxLayout;
  haut->addLayout(volets);
  haut->addLayout(droite);
  auto* page = new QVBoxLayout(this);
  page->addLayout(haut);
  page->addLayout(bas);

  copier->setToolTip(QStringLiteral("Copie les fichiers sélectionnés dans le dossier cible"));
  supprimer->setToolTip(QStringLiteral("Supprime les fichiers sélectionnés"));
  renommer->setToolTip(QStringLiteral("Renomme les fichiers sélectionnés"));
  modifier->setToolTip(QStringLiteral("Edite le fichier sélectionné"));
  creer->setToolTip(QStringLiteral("Crée un dossier à partir du chemin cible"));
  supprimerDossier->setToolTip(QStringLiteral("Supprime un dossier à partir du chemin cible"));
  image1_->setToolTip(QStringLiteral("Double clic pour copier l'image dans le presse papier"));
  filtre_->setToolTip(QStringLiteral("Choix du filtre d'affichage des fichiers"));

  // Both panes on the project folder.
  EtatPartage& etat = ctx_.etat;
  // An empty `RepProjet` means no project is open, and `RepInstallation` is used as the starting
  // folder instead.
  const QString depart = Q(etat.projet.RepProjet.empty() ? etat.reglages.RepInstallation : etat.projet.RepProjet);
  for (int v = 0; v < 2; ++v) {
    dossiers_[v]->DefinitChemin(depart);
    lecteurs_[v]->DefinitLecteur(ListeLecteurs::LecteurDe(dossiers_[v]->Chemin()));
    fichiers_[v]->DefinitDossier(dossiers_[v]->Chemin());
  }
  // `DernierLecteur` is the drive restored by `LecteurChoisi` when a newly chosen drive fails; it
  // starts as the source drive.
  etat.DernierLecteur = S(lecteurs_[0]->Lecteur());
  etat.FiltreFichiers = "*.*";

  for (int v = 0; v < 2; ++v)
    connect(lecteurs_[v], &ListeLecteurs::LecteurChoisi, this, [this, v](const QString& r) { LecteurChoisi(v, r); });
  // A new source folder drops the old selection: the list is reread, the counter goes back to zero
  // and the preview of a file from the old folder is hidden.
  connect(dossiers_[0], &ListeDossiers::CheminChange, this, [this] {
    RafraichitSource();
    etiSelection_->setText(QStringLiteral("0"));
    CachePrevisualisation();
  });
  connect(dossiers_[1], &ListeDossiers::CheminChange, this, &FrmCopy::RafraichitCible);
  connect(filtre_, &QLineEdit::textChanged, this, [this](const QString& texte) {
    // `FiltreFichiers` is set to "*.*" before the check, so a rejected pattern always puts "*.*"
    // back in the box, not the last accepted pattern.
    ctx_.etat.FiltreFichiers = "*.*";
    if (!MotifValable(S(texte))) {
      ctx_.plateforme.Message("Filtre incorrect !", "Erreur", Icone::Critique);
      filtre_->RemplaceSaisie(Q(ctx_.etat.FiltreFichiers));
      return;
    }
    // The filter applies to the source list only; the target list keeps its own pattern.
    fichiers_[0]->DefinitMotif(texte);
    RafraichitSource();
  });
  connect(fichiers_[0], &QListWidget::itemSelectionChanged, this, &FrmCopy::SelectionChangee);
  connect(copier, &QPushButton::clicked, this, &FrmCopy::Copier);
  connect(supprimer, &QPushButton::clicked, this, &FrmCopy::Supprimer);
  connect(renommer, &QPushButton::clicked, this, &FrmCopy::Renommer);
  connect(modifier, &QPushButton::clicked, this, &FrmCopy::ModifierTexte);
  connect(creer, &QPushButton::clicked, this, &FrmCopy::CreerDossier);
  connect(supprimerDossier, &QPushButton::clicked, this, &FrmCopy::SupprimerDossier);
  connect(pleinEcran_, &QPushButton::clicked, this, &FrmCopy::PleinEcran);
  connect(info, &QPushButton::clicked, this, [this] {
    ctx_.plateforme.Message(TexteInfoUtilitaire(), kTitreInfoUtilitaire, Icone::Information);
  });
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  // The fixed size is taken from the finished layout, so it must come after every widget has been
  // added.
  setFixedSize(sizeHint());
  CentreFeuille(*this);
}

bool FrmCopy::event(QEvent* evenement) {
  // Each time the dialog becomes active, the last drive is taken from the source pane again,
  // because `DernierLecteur` is shared state that other windows can change.
  if (evenement->type() == QEvent::WindowActivate) ctx_.etat.DernierLecteur = S(lecteurs_[0]->Lecteur());
  return DialogueUtilitaire::event(evenement);
}

bool FrmCopy::eventFilter(QObject* objet, QEvent* evenement) {
  // A double-click copies `picture1_`, the full-size picture, and not the scaled copy the label
  // shows; returning true keeps the event from the label.
  if (objet == image1_ && evenement->type() == QEvent::MouseButtonDblClick) {
    QClipboard* pressePapier = QApplication::clipboard();
    pressePapier->clear();
    pressePapier->setPixmap(picture1_);
    return true;
  }
  return DialogueUtilitaire::eventFilter(objet, evenement);
}

void FrmCopy::LecteurChoisi(int volet, const QString& racine) {
  EtatPartage& etat = ctx_.etat;
  // Both checks must pass: the drive must be ready and the folder list must accept its root. The
  // signal is then emitted by hand so that pane's own refresh runs, just as for a folder picked in
  // the list.
  if (ListeLecteurs::Pret(racine) && dossiers_[volet]->DefinitChemin(racine)) {
    etat.DernierLecteur = S(racine);
    emit dossiers_[volet]->CheminChange(dossiers_[volet]->Chemin());
    return;
  }
  ctx_.plateforme.Message("Lecteur non prêt ou non disponible", "Erreur", Icone::Critique);
  // On failure the drive list goes back to the last good drive, which is shared by both panes, so
  // it can be a drive first chosen in the other pane.
  lecteurs_[volet]->DefinitLecteur(Q(etat.DernierLecteur));
}

void FrmCopy::RafraichitSource() {
  // Reading the list again is not a choice of the user: the selection counter stays.
  const QSignalBlocker bloque(fichiers_[0]);
  fichiers_[0]->DefinitDossier(dossiers_[0]->Chemin());
}

void FrmCopy::RafraichitCible() { fichiers_[1]->DefinitDossier(dossiers_[1]->Chemin()); }

void FrmCopy::CachePrevisualisation() {
  image1_->hide();
  pleinEcran_->hide();
}

QString FrmCopy::FichierCourant() const {
  const QListWidgetItem* courant = fichiers_[0]->currentItem();
  return courant ? courant->text() : QString();
}

// The counter label is the count passed to every operation; it is refreshed by `SelectionChangee`
// and reset to zero by `FinOperation` and by a change of source folder.
int FrmCopy::Selection() const { return etiSelection_->text().toInt(); }

void FrmCopy::SelectionChangee() {
  const QString nom = FichierCourant();
  // Only a non-empty current name that `EstImage` accepts gets a preview; any other choice hides
  // it.
  if (!nom.isEmpty() && EstImage(S(nom))) {
    image1_->show();
    pleinEcran_->show();
    QPixmap image;
    // The file path is the source folder with a backslash added, followed by the name.
    if (!image.load(Q(AjouteBackslash(S(dossiers_[0]->Chemin())) + S(nom)))) {
      ctx_.plateforme.Message("Format d'image incorrect", "Erreur", Icone::Critique);
      image1_->hide();
      return;
    }
    // The full-size copy is kept for the clipboard and full screen, since `image1_` scales its
    // contents to its fixed size.
    picture1_ = image;
    image1_->setPixmap(image);
  } else {
    CachePrevisualisation();
  }
  etiSelection_->setText(QString::number(fichiers_[0]->Selectionnes().size()));
}

void FrmCopy::FinOperation() {
  etiSelection_->setText(QStringLiteral("0"));
  etiCopies_->setText(QStringLiteral("0"));
}

void FrmCopy::Copier() {
  SuiviFichiers suivi;
  // The confirmation runs `VbCopyM` modally and returns its button number from `Reponse`: 1
  // replace, 2 replace all, 3 skip, 4 cancel (also given by the close box).
  suivi.confirme = [this](const std::string& texte) {
    VbCopyM question(ctx_, TexteAffiche(texte));
    CentreFeuille(question);
    ctx_.plateforme.Executer(question);
    return static_cast<int>(ctx_.etat.Reponse);
  };
  suivi.compteur = [this](int n) { etiCopies_->setText(QString::number(n)); };
  // A copy changes only the target folder, so only the target list is reread.
  suivi.rafraichit = [this] { RafraichitCible(); };
  std::vector<std::string> noms;
  for (const QString& n : fichiers_[0]->Selectionnes()) noms.push_back(S(n));
  // The source and target folders, the selected names and the counter value all go to
  // `CopieFichiers`, which reports back only through the three callbacks.
  CopieFichiers(ctx_.etat, ctx_.plateforme, S(dossiers_[0]->Chemin()), S(dossiers_[1]->Chemin()), noms, Selection(),
                suivi);
  FinOperation();
}

void FrmCopy::Supprimer() {
  SuiviFichiers suivi;
  suivi.confirme = [this](const std::string& texte) {
    VbCopyM question(ctx_, TexteAffiche(texte));
    CentreFeuille(question);
    ctx_.plateforme.Executer(question);
    return static_cast<int>(ctx_.etat.Reponse);
  };
  suivi.compteur = [this](int n) { etiCopies_->setText(QString::number(n)); };
  // A delete refreshes both panes, because both may show the same folder.
  suivi.rafraichit = [this] {
    RafraichitSource();
    RafraichitCible();
  };
  std::vector<std::string> noms;
  for (const QString& n : fichiers_[0]->Selectionnes()) noms.push_back(S(n));
  SupprimeFichiers(ctx_.etat, ctx_.plateforme, S(dossiers_[0]->Chemin()), noms, Selection(), suivi);
  FinOperation();
}

void FrmCopy::Renommer() {
  std::vector<std::string> noms;
  for (const QString& n : fichiers_[0]->Selectionnes()) noms.push_back(S(n));
  // Renaming gets no callbacks, so both panes are reread only after it returns.
  RenommeFichiers(ctx_.plateforme, S(dossiers_[0]->Chemin()), noms, Selection());
  RafraichitSource();
  RafraichitCible();
  FinOperation();
}

void FrmCopy::ModifierTexte() {
  // The guard reads the counter, but the file opened is the current item, which with several files
  // selected is just one of them.
  if (Selection() == 0) {
    ctx_.plateforme.Message("Pas de fichier sélectionné !", "Avertissement", Icone::Information);
    return;
  }
  const QString chemin = Q(AjouteBackslash(S(dossiers_[0]->Chemin())) + S(FichierCourant()));
  // The first text editor that starts opens the file.
  bool demarre = false;
  // The editors are tried in the order of `kEditeursTexte`, and the first that starts ends the
  // loop.
  for (const char* editeur : kEditeursTexte) {
    if (ctx_.plateforme.DemarrerProgramme(QString::fromLatin1(editeur), {chemin})) {
      demarre = true;
      break;
    }
  }
  if (!demarre) ctx_.plateforme.Message("Editeur de texte non trouvé !", "Erreur", Icone::Critique);
  // The counter is reset before the reread, and the reread blocks the list's signals, so it stays
  // at zero.
  etiSelection_->setText(QStringLiteral("0"));
  RafraichitSource();
}

void FrmCopy::CreerDossier() {
  // The new folder is made from the target path; both folder lists are reread because either may
  // show the parent that now holds it.
  CreeDossier(ctx_.plateforme, S(dossiers_[1]->Chemin()));
  for (ListeDossiers* d : dossiers_) d->Rafraichit();
  RafraichitSource();
  RafraichitCible();
}

void FrmCopy::SupprimerDossier() {
  const QString dossier = dossiers_[1]->Chemin();
  // If `SupprimeDossier` reports failure, nothing is reread. Otherwise the target pane moves to
  // the parent, "/.." being added to the removed path.
  if (!SupprimeDossier(ctx_.etat, ctx_.plateforme, S(dossier))) return;
  dossiers_[1]->DefinitChemin(SansSeparateurFinal(dossier + QStringLiteral("/..")));
  for (ListeDossiers* d : dossiers_) d->Rafraichit();
  RafraichitSource();
  RafraichitCible();
}

void FrmCopy::PleinEcran() {
  EtatPartage& etat = ctx_.etat;
  // The full path is also kept in the shared `ImagePleinEcran` and the image is loaded again from
  // disk, not taken from `picture1_`.
  etat.ImagePleinEcran = AjouteBackslash(S(dossiers_[0]->Chemin())) + S(FichierCourant());
  QPixmap image;
  if (!image.load(Q(etat.ImagePleinEcran))) {
    ctx_.plateforme.Message("Format d'image non supporté", "Erreur", Icone::Critique);
    return;
  }
  // The full-screen view is a child of this dialog and runs modally until it is clicked.
  PlEcr vue(image, this);
  ctx_.plateforme.Executer(vue);
}

VbCopyM::VbCopyM(Contexte& ctx, const QString& texte)
    : DialogueUtilitaire(ctx, "vbcopym", QStringLiteral("Fichier existant")) {
  auto* image = new QLabel(this);
  image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
  auto* label1 = new QLabel(texte, this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setAlignment(Qt::AlignCenter);
  label1->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75));
  auto* cadre = new QGroupBox(this);
  auto* lb = new QHBoxLayout(cadre);
  const EtatPartage& etat = ctx_.etat;
  QString premiers[2] = {QStringLiteral("&Remplacer"), QStringLiteral("&Tout remplacer")};
  // Without either mode set, the base title "Fichier existant" and the replace captions stay; when
  // both modes are 1, the copy test runs second and wins.
  if (etat.ModeSuppression == 1) {
    setWindowTitle(QStringLiteral("Suppression de fichiers"));
    premiers[0] = QStringLiteral("&Supprimer");
    premiers[1] = QStringLiteral("&Tout supprimer");
  }
  if (etat.ModeCopie == 1) {
    setWindowTitle(QStringLiteral("Copie de fichiers"));
    premiers[0] = QStringLiteral("&Remplacer");
    premiers[1] = QStringLiteral("&Tout remplacer");
  }
  const QString textes[] = {premiers[0], premiers[1], QStringLiteral("Sauter"), QStringLiteral("&Annuler")};
  // Buttons are named Command1 to Command4, and the number k each one writes to `Reponse` is its
  // position.
  for (int k = 1; k <= 4; ++k) {
    const QByteArray nom = QStringLiteral("Command%1").arg(k).toLatin1();
    QPushButton* b = Bouton(nom.constData(), textes[k - 1], cadre);
    lb->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, k] {
      ctx_.etat.Reponse = static_cast<std::int16_t>(k);
      accept();
    });
  }
  auto* haut = new QHBoxLayout;
  haut->addWidget(image, 0, Qt::AlignTop);
  haut->addWidget(label1, 1);
  auto* page = new QVBoxLayout(this);
  page->addLayout(haut);
  page->addWidget(cadre);
  setFixedSize(sizeHint());
}

void VbCopyM::reject() {
  // Escape and the close box answer 4, the same as "&Annuler", so a caller never reads a stale
  // `Reponse`.
  ctx_.etat.Reponse = 4;
  QDialog::reject();
}

PlEcr::PlEcr(const QPixmap& image, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("PlEcr"));
  QPalette fond = palette();
  // The background takes the application's text colour, so the picture stands out from an ordinary
  // window; `setAutoFillBackground` is what makes that colour painted.
  fond.setColor(QPalette::Window, QApplication::palette().color(QPalette::WindowText));
  setPalette(fond);
  setAutoFillBackground(true);
  picture1_ = new QLabel(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setPixmap(image);
  // The label keeps the picture's natural size and has no layout, so `CentreImage` places it by
  // hand.
  picture1_->resize(image.size());
  picture1_->installEventFilter(this);
  setWindowState(Qt::WindowMaximized);
}

void PlEcr::CentreImage() {
  // Half the free space on each side: a 1920 × 1080 window with an 800 × 600 picture puts it at
  // (560, 240); a picture larger than the window gets negative offsets and is cut equally on both
  // sides.
  picture1_->move(width() / 2 - picture1_->width() / 2, height() / 2 - picture1_->height() / 2);
}

void PlEcr::resizeEvent(QResizeEvent* evenement) {
  QDialog::resizeEvent(evenement);
  CentreImage();
}

// A press on the background closes the view; a press on the picture reaches the filter below
// instead.
void PlEcr::mousePressEvent(QMouseEvent* evenement) {
  evenement->accept();
  accept();
}

bool PlEcr::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == picture1_ && evenement->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

}  // namespace quelor
