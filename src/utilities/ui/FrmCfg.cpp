/*
 * Edits the program settings in place through a nine-tab modal dialog, with helper dialogs for the
 * DXF folder and for a toolbar's buttons, and stores bar layouts in QSettings. The FrmCfg
 * constructor loads ctx_.etat.reglages into the controls and takes a copy in copie_. Only then
 * does it connect the controls, which write each change straight back to the settings. OK hands
 * the remaining fields to ValideConfiguration along with that copy, while Annuler, Escape or the
 * close box restore the copy and reapply the bars.
 */
#include "utilities/ui/FrmCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "base/Cp1252.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/ui/Champs.h"
#include "base/ui/Onglets.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"
#include "utilities/Configuration.h"
#include "utilities/RapportImprimante.h"
#include "utilities/ui/ListesFichiers.h"

namespace quelor {
namespace {

// What the settings files could not read back is refused where it is typed.
void ChampRelisible(ChampTexte& champ) {
  champ.DefinitTexteLibre(true);
  champ.DefinitRefuses(QStringLiteral(","));
  champ.DefinitCouleur(kVertClair);
}

// Etiquette and Cadre set an object name only when one is given; nullptr leaves it unset.
QLabel* Etiquette(const QString& texte, QWidget* parent, const char* nom = nullptr) {
  auto* l = new QLabel(texte, parent);
  if (nom) l->setObjectName(QString::fromLatin1(nom));
  return l;
}

QGroupBox* Cadre(const QString& titre, QWidget* parent, const char* nom = nullptr) {
  auto* c = new QGroupBox(titre, parent);
  if (nom) c->setObjectName(QString::fromLatin1(nom));
  return c;
}

// The properties of the run's printer, in the codes of the printer driver interface. Qt gives no
// port, zoom, page number or print quality.
ProprietesImprimante ProprietesDe(QPrinter& imprimante) {
  ProprietesImprimante p;
  // With no installed printer and no output file, the default-constructed properties are returned
  // untouched.
  const bool aucune = QPrinterInfo::availablePrinters().isEmpty() && imprimante.outputFileName().isEmpty();
  if (aucune) return p;
  if (!imprimante.printerName().isEmpty()) {
    p.peripherique = S(imprimante.printerName());
    const QPrinterInfo info = QPrinterInfo::printerInfo(imprimante.printerName());
    if (!info.isNull() && !info.makeAndModel().isEmpty()) p.gestionnaire = S(info.makeAndModel());
  }
  const QPageLayout page = imprimante.pageLayout();
  // Codes: orientation 2 for landscape, else 1; colour 2 for colour, else 1; duplex 1 none, 2 long
  // side, 3 short side, any other mode 0.
  p.orientation = page.orientation() == QPageLayout::Landscape ? 2 : 1;
  p.couleur = imprimante.colorMode() == QPrinter::Color ? 2 : 1;
  switch (imprimante.duplex()) {
    case QPrinter::DuplexNone: p.rectoVerso = 1; break;
    case QPrinter::DuplexLongSide: p.rectoVerso = 2; break;
    case QPrinter::DuplexShortSide: p.rectoVerso = 3; break;
    default: p.rectoVerso = 0; break;
  }
  const QPrinter::PaperSource source = imprimante.paperSource();
  // Cassette is mapped to 14; every other source becomes its enumerator value plus one, so OnlyOne
  // gives 1.
  p.alimentation = source == QPrinter::Cassette ? 14 : static_cast<int>(source) + 1;
  // A custom page size becomes 256; any other size gives its Windows paper code.
  p.format = page.pageSize().id() == QPageSize::Custom ? 256 : page.pageSize().windowsId();
  return p;
}

}  // namespace

// Both bar functions use the same store, group Quelor32 and key NomValeurBarre(barre), so a layout
// saved for bar 2 comes back only to bar 2.
void SauveBarre(FenetrePrincipale& feuille, int barre) {
  QSettings magasin(QStringLiteral("Quelor"), QStringLiteral("1"));
  magasin.beginGroup(QStringLiteral("Quelor32"));
  magasin.setValue(NomValeurBarre(barre), feuille.DispositionBarre(barre));
}

void RestaureBarre(FenetrePrincipale& feuille, int barre) {
  QSettings magasin(QStringLiteral("Quelor"), QStringLiteral("1"));
  magasin.beginGroup(QStringLiteral("Quelor32"));
  const QStringList cles = magasin.value(NomValeurBarre(barre)).toStringList();
  // Nothing stored reads as an empty list, which leaves the bar as it is.
  if (!cles.isEmpty()) feuille.DisposeBarre(barre, cles);
}

FrmCfg::FrmCfg(Contexte& ctx, FenetrePrincipale& feuille)
    : DialogueUtilitaire(ctx, "frmcfg", QStringLiteral("Configuration générale")), feuille_(feuille) {
  // Nine tabs in rows of three: on one line their titles would not show.
  onglets_ = new OngletsEnRangees(3, this);
  onglets_->setObjectName(QStringLiteral("SSTab1"));
  // Tabs are added in display order; texte_[1], [2], [3] and [5] are created inside OngletDossier,
  // texte_[4] inside OngletEditeur.
  onglets_->Ajoute(OngletDossier("Répertoire d'installation de Quelor", texte_[1], "Text1"),
                   QStringLiteral("Installation"));
  QWidget* dxf = OngletDossier("Répertoire de recherche des fichiers .DXF", texte_[2], "Text2");
  QPushButton* parcourirDXF = Bouton("Command4", QStringLiteral("Parcourir..."), dxf);
  // OngletDossier's tab has a vertical layout, so the browse button lands under its field.
  dxf->layout()->addWidget(parcourirDXF);
  onglets_->Ajoute(dxf, QStringLiteral("Fichiers DXF"));
  onglets_->Ajoute(OngletSimulation(), QStringLiteral("Simulation animée"));
  QWidget* images = OngletDossier("Programme de gestion des images", texte_[3], "Text3");
  QPushButton* parcourirImages = Bouton("Command3", QStringLiteral("&Parcourir..."), images);
  images->layout()->addWidget(parcourirImages);
  onglets_->Ajoute(images, QStringLiteral("Gestion des images"));
  onglets_->Ajoute(OngletEditeur(), QStringLiteral("Editeur CN"));
  QWidget* cao = OngletDossier("Logiciel de C.A.O.", texte_[5], "Text5");
  QPushButton* parcourirCAO = Bouton("Command6", QStringLiteral("&Parcourir..."), cao);
  cao->layout()->addWidget(parcourirCAO);
  onglets_->Ajoute(cao, QStringLiteral("Logiciel C.A.O."));
  onglets_->Ajoute(OngletSimulationFixe(), QStringLiteral("Simulation fixe"));
  onglets_->Ajoute(OngletAffichage(), QStringLiteral("Affichage"));
  onglets_->Ajoute(OngletImprimante(), QStringLiteral("Imprimante"));
  // The program's own boxes are shown, not typed in: only their browse buttons change them.
  for (ChampTexte* t : {texte_[3], texte_[5]}) t->setReadOnly(true);

  QPushButton* ok = Bouton("Command1", QStringLiteral("&OK"));
  QPushButton* annuler = Bouton("Command2", QStringLiteral("&Annuler"));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  boutons->addStretch();
  auto* page = new QVBoxLayout(this);
  page->addWidget(onglets_);
  page->addLayout(boutons);

  // The load, in its order.
  Reglages& r = ctx_.etat.reglages;
  // Each slider is set and then read back: setValue clamps to the slider range, so a stored speed
  // of 0 becomes 1 in both the slider and the settings.
  slider1_->setValue(r.VitesseSimu);
  r.VitesseSimu = static_cast<std::int16_t>(slider1_->value());
  // The step in mm is taken as hundredths and bounded to 1..500: a stored 7.0 gives 700, clamped
  // to 500, read back as 5.0 mm; a stored 0 is clamped to 1, read back as 0.01 mm.
  slider2_->setValue(static_cast<int>(std::clamp(ArrondiPair(static_cast<double>(r.PasSimu) * 100), 1.0, 500.0)));
  r.PasSimu = static_cast<float>(slider2_->value()) / 100.0f;
  EcritPas();
  texte_[1]->setText(Q(r.RepInstallation));
  texte_[2]->setText(Q(r.RepDXF));
  texte_[3]->setText(Q(r.ProgImages));
  texte_[4]->setText(Q(r.EditeurExterne));
  // The CAO program is shown as its folder and program name joined, the same form Parcourir writes
  // back.
  texte_[5]->setText(Q(r.RepCAO + r.ProgCAO));
  // A stored value other than 1 or 0 leaves both buttons of the pair unchecked.
  options_[1]->setChecked(r.DessinerOutils == 1);
  options_[2]->setChecked(r.DessinerOutils == 0);
  options_[7]->setChecked(r.TrajectoiresOutils == 1);
  options_[8]->setChecked(r.TrajectoiresOutils == 0);
  const std::int16_t barres[] = {r.BarreOutils, r.BarreCyclesTour, r.BarreCyclesOT};
  // A bar's box is checked and the bar shown only when its flag is exactly 1.
  for (int b = 1; b <= 3; ++b) {
    cases_[b]->setChecked(barres[b - 1] == 1);
    feuille_.Barre(b)->setVisible(barres[b - 1] == 1);
  }
  (r.PetitesIcones != 0 ? options_[4] : options_[3])->setChecked(true);
  (r.PetitesIconesCycles != 0 ? options_[6] : options_[5])->setChecked(true);
  // The copy is taken after the sliders have rewritten their values, so Annuler restores the
  // clamped values, not the ones first stored.
  copie_ = r;
  // Only a name the editor settings file can hold is offered.
  for (const QString& famille : QFontDatabase::families())
    if (TexteRelisible(S(famille)) && TenuEnCp1252(S(famille))) combo1_->addItem(famille);
  // An empty font name falls back to Courier New; setEditText shows a name even when the filtered
  // list lacks it.
  combo1_->setEditText(r.PoliceEditeur.empty() ? QStringLiteral("Courier New") : Q(r.PoliceEditeur));
  cases_[4]->setChecked(r.EditeurIntegre == 1);
  cases_[5]->setChecked(r.EditeurPleinEcran == 1);
  feuille_.AppliqueBarres();
  Imprimante();

  // Live edits: the settings follow the controls at once.
  connect(texte_[1], &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.etat.reglages.RepInstallation = S(t); });
  connect(texte_[2], &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.etat.reglages.RepDXF = S(t); });
  connect(texte_[4], &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.etat.reglages.EditeurExterne = S(t); });
  connect(slider1_, &QSlider::valueChanged, this,
          [this](int v) { ctx_.etat.reglages.VitesseSimu = static_cast<std::int16_t>(v); });
  connect(slider2_, &QSlider::valueChanged, this, [this](int v) {
    ctx_.etat.reglages.PasSimu = static_cast<float>(v) / 100.0f;
    EcritPas();
  });
  // toggled also fires for the button leaving the pair; only the button being chosen writes its
  // value. Icon-size options also redraw the bars.
  const auto option = [this](int n, std::int16_t Reglages::*champ, std::int16_t valeur, bool barres) {
    connect(options_[n], &QRadioButton::toggled, this, [this, champ, valeur, barres](bool choisi) {
      if (!choisi) return;
      ctx_.etat.reglages.*champ = valeur;
      if (barres) feuille_.AppliqueBarres();
    });
  };
  option(1, &Reglages::DessinerOutils, 1, false);
  option(2, &Reglages::DessinerOutils, 0, false);
  option(7, &Reglages::TrajectoiresOutils, 1, false);
  option(8, &Reglages::TrajectoiresOutils, 0, false);
  // Options 3 and 5 are Grandes and write 0; options 4 and 6 are Petites and write 1.
  option(3, &Reglages::PetitesIcones, 0, true);
  option(4, &Reglages::PetitesIcones, 1, true);
  option(5, &Reglages::PetitesIconesCycles, 0, true);
  option(6, &Reglages::PetitesIconesCycles, 1, true);
  // Index b - 1 matches cases_[b] and feuille_.Barre(b), the same order as in the load.
  std::int16_t Reglages::*const drapeaux[] = {&Reglages::BarreOutils, &Reglages::BarreCyclesTour, &Reglages::BarreCyclesOT};
  for (int b = 1; b <= 3; ++b) {
    connect(cases_[b], &QCheckBox::toggled, this, [this, b, champ = drapeaux[b - 1]](bool coche) {
      ctx_.etat.reglages.*champ = coche ? 1 : 0;
      feuille_.Barre(b)->setVisible(coche);
    });
  }
  connect(parcourirDXF, &QPushButton::clicked, this, [this] {
    // The DXF box writes its choice into texte_[2] and falls back to the folder the dialog opened
    // with when the path is unreadable.
    CxDxf choix(ctx_, *texte_[2], copie_.RepDXF);
    CentreFeuille(choix);
    ctx_.plateforme.Executer(choix);
  });
  connect(parcourirImages, &QPushButton::clicked, this, [this] { Parcourir(4); });
  connect(parcourirCAO, &QPushButton::clicked, this, [this] { Parcourir(6); });
  connect(ok, &QPushButton::clicked, this, &FrmCfg::OK);
  connect(annuler, &QPushButton::clicked, this, &FrmCfg::reject);

  setFixedSize(sizeHint());
  CentreFeuille(*this);
}

// Creates the tab and assigns the new field through the reference, so the caller's texte_ slot is
// set when this returns; the minimum width of 5000 twips is 333 pixels.
QWidget* FrmCfg::OngletDossier(const char* etiquette, ChampTexte*& champ, const char* nomChamp) {
  auto* onglet = new QWidget;
  auto* l = new QVBoxLayout(onglet);
  l->addWidget(Etiquette(QString::fromUtf8(etiquette), onglet));
  champ = new ChampTexte(onglet);
  champ->setObjectName(QString::fromLatin1(nomChamp));
  ChampRelisible(*champ);
  champ->setMinimumWidth(Pixels(5000));
  l->addWidget(champ);
  return onglet;
}

// Slider 2 counts hundredths of a millimetre, so 1 is 0,01 mm and 500 is 5 mm; on slider 1 the low
// end is labelled Rapide.
QWidget* FrmCfg::OngletSimulation() {
  auto* onglet = new QWidget;
  auto* g = new QGridLayout(onglet);
  slider1_ = new QSlider(Qt::Horizontal, onglet);
  slider1_->setObjectName(QStringLiteral("Slider1"));
  slider1_->setRange(1, 10000);
  slider2_ = new QSlider(Qt::Horizontal, onglet);
  slider2_->setObjectName(QStringLiteral("Slider2"));
  slider2_->setRange(1, 500);
  label9_ = Etiquette(QString(), onglet, "Label9");
  g->addWidget(Etiquette(QStringLiteral("Vitesse de simulation"), onglet), 0, 0, 1, 3);
  g->addWidget(Etiquette(QStringLiteral("Rapide"), onglet), 1, 0);
  g->addWidget(slider1_, 1, 1);
  g->addWidget(Etiquette(QStringLiteral("Lent"), onglet), 1, 2);
  g->addWidget(Etiquette(QStringLiteral("Pas de simulation en mm"), onglet), 2, 0, 1, 3);
  g->addWidget(Etiquette(QStringLiteral("0,01 mm"), onglet), 3, 0);
  g->addWidget(slider2_, 3, 1);
  g->addWidget(Etiquette(QStringLiteral("5 mm"), onglet), 3, 2);
  g->addWidget(label9_, 4, 1, Qt::AlignCenter);
  return onglet;
}

QWidget* FrmCfg::OngletEditeur() {
  auto* onglet = new QWidget;
  auto* l = new QVBoxLayout(onglet);
  QGroupBox* cadre = Cadre(QStringLiteral("Editeur de programme Commande Numérique "), onglet, "Frame1");
  auto* lc = new QGridLayout(cadre);
  lc->addWidget(Etiquette(QStringLiteral("Editeur externe"), cadre), 0, 0, 1, 2);
  texte_[4] = new ChampTexte(cadre);
  texte_[4]->setObjectName(QStringLiteral("Text4"));
  ChampRelisible(*texte_[4]);
  texte_[4]->setMinimumWidth(Pixels(4500));
  QPushButton* parcourir = Bouton("Command5", QStringLiteral("..."), cadre);
  parcourir->setToolTip(QStringLiteral("Parcourir..."));
  connect(parcourir, &QPushButton::clicked, this, [this] { Parcourir(5); });
  lc->addWidget(texte_[4], 1, 0);
  lc->addWidget(parcourir, 1, 1);
  l->addWidget(cadre);
  cases_[4] = new QCheckBox(QStringLiteral("Utiliser l'éditeur intégré"), onglet);
  cases_[4]->setObjectName(QStringLiteral("Check4"));
  l->addWidget(cases_[4]);
  auto* police = new QHBoxLayout;
  police->addWidget(Etiquette(QStringLiteral("Police :"), onglet));
  combo1_ = new QComboBox(onglet);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  // Editable without insertion: a typed name stays in the box and is not added to the list.
  combo1_->setEditable(true);
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  auto* saisie = new ChampTexte(combo1_);
  ChampRelisible(*saisie);
  saisie->DefinitCouleur(kCyanClair);
  // The combo's line edit is replaced by a ChampTexte so font names get the same comma refusal as
  // the other fields.
  combo1_->setLineEdit(saisie);
  police->addWidget(combo1_, 1);
  l->addLayout(police);
  cases_[5] = new QCheckBox(QStringLiteral("Fenêtre éditeur en plein écran au chargement"), onglet);
  cases_[5]->setObjectName(QStringLiteral("Check5"));
  l->addWidget(cases_[5]);
  l->addStretch();
  return onglet;
}

QWidget* FrmCfg::OngletSimulationFixe() {
  auto* onglet = new QWidget;
  auto* l = new QVBoxLayout(onglet);
  const auto paire = [&](const QString& titre, int n, const char* oui, const char* non) {
    QGroupBox* cadre = Cadre(titre, onglet);
    auto* lc = new QVBoxLayout(cadre);
    // Each pair makes options n and n + 1, named Option<k>, so the two calls fill 1, 2, 7 and 8.
    for (const auto& [k, texte] : {std::pair{n, oui}, std::pair{n + 1, non}}) {
      options_[k] = new QRadioButton(QString::fromUtf8(texte), cadre);
      options_[k]->setObjectName(QStringLiteral("Option%1").arg(k));
      lc->addWidget(options_[k]);
    }
    l->addWidget(cadre);
  };
  paire(QStringLiteral("Images des outils"), 1, "Dessiner les outils au point d'approche",
        "Ne pas dessiner les outils au point d'approche");
  paire(QStringLiteral("Trajectoires outils approche et dégagement"), 7, "Afficher les trajectoires des outils",
        "Ne pas afficher les trajectoires des outils");
  l->addStretch();
  return onglet;
}

QWidget* FrmCfg::OngletAffichage() {
  auto* onglet = new QWidget;
  auto* g = new QGridLayout(onglet);
  const char* const legendes[] = {"Barre d'outils", "Cycles de tournage", "Cycles outils tournants"};
  const char* const modifier[] = {"&Modifier", "Modifier", "Modifier"};
  const auto icones = [&](int n) {
    QGroupBox* cadre = Cadre(QStringLiteral("Icônes"), onglet);
    auto* lc = new QHBoxLayout(cadre);
    options_[n] = new QRadioButton(QStringLiteral("Grandes"), cadre);
    options_[n + 1] = new QRadioButton(QStringLiteral("Petites"), cadre);
    for (int k : {n, n + 1}) {
      options_[k]->setObjectName(QStringLiteral("Option%1").arg(k));
      lc->addWidget(options_[k]);
    }
    return cadre;
  };
  int ligne = 0;
  for (int b = 1; b <= 3; ++b) {
    // Rows: bar 1 at 0, its icon sizes at 1, this label at 2, bars 2 and 3 at 3 and 4, cycle icon
    // sizes at 5, stretch at 6.
    if (b == 2) g->addWidget(Etiquette(QStringLiteral("Commandes directes"), onglet), ligne++, 0, 1, 4);
    cases_[b] = new QCheckBox(QString::fromUtf8(legendes[b - 1]), onglet);
    cases_[b]->setObjectName(QStringLiteral("Check%1").arg(b));
    // Names follow b: Modifier is Command8 to 10, Sauver Command11, 13, 15 and Restaurer
    // Command12, 14, 16; the QByteArrays keep the Latin-1 bytes alive through the Bouton calls.
    const QByteArray nomModifier = QStringLiteral("Command%1").arg(7 + b).toLatin1();
    const QByteArray nomSauver = QStringLiteral("Command%1").arg(9 + 2 * b).toLatin1();
    const QByteArray nomRestaurer = QStringLiteral("Command%1").arg(10 + 2 * b).toLatin1();
    QPushButton* m = Bouton(nomModifier.constData(), QString::fromUtf8(modifier[b - 1]), onglet);
    QPushButton* s = Bouton(nomSauver.constData(), QStringLiteral("&Sauver"), onglet);
    QPushButton* r = Bouton(nomRestaurer.constData(), QStringLiteral("&Restaurer"), onglet);
    connect(m, &QPushButton::clicked, this, [this, b] {
      PersonnaliseBarre dialogue(ctx_, feuille_, b);
      CentreFeuille(dialogue);
      ctx_.plateforme.Executer(dialogue);
    });
    connect(s, &QPushButton::clicked, this, [this, b] { SauveBarre(feuille_, b); });
    connect(r, &QPushButton::clicked, this, [this, b] { RestaureBarre(feuille_, b); });
    g->addWidget(cases_[b], ligne, 0);
    g->addWidget(m, ligne, 1);
    g->addWidget(s, ligne, 2);
    g->addWidget(r, ligne, 3);
    ++ligne;
    if (b == 1) g->addWidget(icones(3), ligne++, 0, 1, 4);
  }
  g->addWidget(icones(5), ligne++, 0, 1, 4);
  g->setRowStretch(ligne, 1);
  return onglet;
}

QWidget* FrmCfg::OngletImprimante() {
  auto* onglet = new QWidget;
  auto* l = new QVBoxLayout(onglet);
  label14_ = Etiquette(QString(), onglet, "Label14");
  // 4215 by 2175 twips give 281 by 145 pixels for the printer report.
  label14_->setMinimumSize(Pixels(4215), Pixels(2175));
  label14_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->addWidget(label14_);
  QPushButton* configurer = Bouton("Command7", QStringLiteral("&Configurer"), onglet);
  connect(configurer, &QPushButton::clicked, this, &FrmCfg::Configurer);
  l->addWidget(configurer, 0, Qt::AlignLeft);
  l->addStretch();
  return onglet;
}

void FrmCfg::EcritPas() { label9_->setText(Q(TextePasSimu(ctx_.etat.reglages.PasSimu))); }

void FrmCfg::Imprimante() {
  // The report is built from the platform's printer as it is now, so it changes after each
  // Configurer.
  label14_->setText(TexteAffiche(RapportImprimante(ProprietesDe(ctx_.plateforme.Imprimante()))));
}

void FrmCfg::Configurer() {
  Plateforme& plateforme = ctx_.plateforme;
  plateforme.Statut("Configuration de l'imprimante");
  QPrinter& imprimante = plateforme.Imprimante();
  int copies = 1;
  // An accepted choice that leaves the printer invalid shows the error and returns before the
  // report and the status are refreshed; when ChoixImprimante returns false the report is
  // refreshed anyway.
  if (plateforme.ChoixImprimante(imprimante, copies) && !imprimante.isValid()) {
    plateforme.Message("Erreur imprimante !", "Erreur", Icone::Critique);
    return;
  }
  Imprimante();
  plateforme.Statut(kTexteRepos);
}

// onglet 4 picks the image program, 5 the external editor and any other value the CAO program;
// only the editor box opens in the folder of the current editor.
void FrmCfg::Parcourir(int onglet) {
  Reglages& r = ctx_.etat.reglages;
  DialogueFichier d;
  d.nomFichier = "";
  d.filtre = kFiltreProgrammes;
  d.indexFiltre = 1;
  switch (onglet) {
    case 4: d.titre = "Choix du logiciel de traitement d'image"; break;
    case 5:
      d.titre = "Choix du l'editeur de programmes CN";
      d.dossierInitial = DossierDe(r.EditeurExterne);
      break;
    default: d.titre = "Choix du logiciel de C.A.O."; break;
  }
  std::string chemin = ctx_.plateforme.ChoixFichier(d);
  // An unreadable path is reported and then treated like an empty choice.
  if (!chemin.empty() && !TexteRelisible(chemin)) {
    ctx_.plateforme.Message("Chemin non valable : " + chemin, "Erreur", Icone::Critique);
    chemin.clear();
  }
  switch (onglet) {
    case 4:
      // An empty choice restores the value the dialog opened with, not the last one browsed.
      r.ProgImages = chemin.empty() ? copie_.ProgImages : chemin;
      texte_[3]->setText(Q(r.ProgImages));
      break;
    case 5:
      r.EditeurExterne = chemin.empty() ? copie_.EditeurExterne : chemin;
      texte_[4]->setText(Q(r.EditeurExterne));
      break;
    default:
      if (chemin.empty()) {
        r.RepCAO = copie_.RepCAO;
        r.ProgCAO = copie_.ProgCAO;
      } else {
        // SepareProgramme splits the path into folder and program, which are joined again for
        // display.
        std::tie(r.RepCAO, r.ProgCAO) = SepareProgramme(chemin);
      }
      texte_[5]->setText(Q(r.RepCAO + r.ProgCAO));
      break;
  }
}

// Only these fields go through validation; the others were written to the settings as they
// changed. The dialog stays open when validation fails.
void FrmCfg::OK() {
  ChoixConfiguration choix;
  choix.dossier = S(texte_[1]->text());
  choix.dossierDXF = S(texte_[2]->text());
  choix.editeurIntegre = cases_[4]->isChecked();
  choix.editeurPleinEcran = cases_[5]->isChecked();
  choix.police = S(combo1_->currentText());
  if (ValideConfiguration(ctx_.etat, ctx_.plateforme, copie_, choix)) accept();
}

void FrmCfg::reject() {
  // reject is overridden, so Escape and the close box also restore the copy and reapply the bars.
  RestaureCopie(ctx_.etat.reglages, copie_);
  feuille_.AppliqueBarres();
  QDialog::reject();
}

CxDxf::CxDxf(Contexte& ctx, ChampTexte& texte2, const std::string& ouverture)
    : DialogueUtilitaire(ctx, "cxdxf", QStringLiteral("Choix du répertoire de recherche des fichiers .DXF")) {
  dossiers_ = new ListeDossiers(this);
  dossiers_->setObjectName(QStringLiteral("Dir1"));
  // 3500 by 2500 twips give 233 by 167 pixels.
  dossiers_->setMinimumSize(Pixels(3500), Pixels(2500));
  lecteurs_ = new ListeLecteurs(this);
  lecteurs_->setObjectName(QStringLiteral("Drive1"));
  QPushButton* ok = Bouton("Command1", QStringLiteral("&OK"));
  ok->setToolTip(QStringLiteral("Valide le dossier"));
  QPushButton* annuler = Bouton("Command2", QStringLiteral("&Annuler"));
  annuler->setToolTip(QStringLiteral("Ferme la fenêtre"));
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* page = new QVBoxLayout(this);
  page->addWidget(dossiers_);
  page->addWidget(lecteurs_);
  page->addLayout(boutons);

  // A list that cannot go where it is sent keeps what it showed, without a message.
  dossiers_->DefinitChemin(QDir::currentPath());
  const QString dxf = Q(ctx_.etat.reglages.RepDXF);
  dossiers_->DefinitChemin(dxf);
  // The drive list follows the folder actually shown, which is the current directory when RepDXF
  // failed.
  lecteurs_->DefinitLecteur(ListeLecteurs::LecteurDe(dossiers_->Chemin()));
  connect(lecteurs_, &ListeLecteurs::LecteurChoisi, this, [this](const QString& racine) {
    // A drive that is not ready or cannot be entered sets the drive list back to the drive of the
    // folder still shown.
    if (!ListeLecteurs::Pret(racine) || !dossiers_->DefinitChemin(racine))
      lecteurs_->DefinitLecteur(ListeLecteurs::LecteurDe(dossiers_->Chemin()));
  });
  // texte2 is captured by reference, so the field must outlive this dialog; ouverture is captured
  // by copy.
  connect(ok, &QPushButton::clicked, this, [this, &texte2, ouverture] {
    std::string choisi = S(dossiers_->Chemin());
    if (!TexteRelisible(choisi)) {
      ctx_.plateforme.Message("Chemin non valable : " + choisi, "Erreur", Icone::Critique);
      // An unreadable folder is reported and replaced by ouverture, which is then stored and
      // shown.
      choisi = ouverture;
    }
    ctx_.etat.reglages.RepDXF = choisi;
    texte2.setText(Q(choisi));
    accept();
  });
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

// Edits one bar of the main window: every change builds the whole key list, hands it to the window
// and rebuilds both lists from the layout the window then reports.
PersonnaliseBarre::PersonnaliseBarre(Contexte& ctx, FenetrePrincipale& feuille, int barre)
    : DialogueUtilitaire(ctx, "PersonnaliseBarre", QStringLiteral("Personnaliser la barre d'outils")),
      feuille_(feuille),
      barre_(barre) {
  disponibles_ = new QListWidget(this);
  disponibles_->setObjectName(QStringLiteral("Disponibles"));
  presents_ = new QListWidget(this);
  presents_->setObjectName(QStringLiteral("Presents"));
  QPushButton* ajouter = Bouton("Ajouter", QStringLiteral("&Ajouter ->"));
  QPushButton* retirer = Bouton("Retirer", QStringLiteral("<- &Retirer"));
  QPushButton* monter = Bouton("Monter", QStringLiteral("&Monter"));
  QPushButton* descendre = Bouton("Descendre", QStringLiteral("&Descendre"));
  QPushButton* initial = Bouton("Reinitialiser", QStringLiteral("R&éinitialiser"));
  QPushButton* fermer = Bouton("Fermer", QStringLiteral("&Fermer"));
  auto* g = new QGridLayout(this);
  g->addWidget(Etiquette(QStringLiteral("Boutons disponibles :"), this), 0, 0);
  g->addWidget(Etiquette(QStringLiteral("Boutons de la barre d'outils :"), this), 0, 2);
  g->addWidget(disponibles_, 1, 0, 6, 1);
  g->addWidget(presents_, 1, 2, 6, 1);
  g->addWidget(ajouter, 1, 1);
  g->addWidget(retirer, 2, 1);
  g->addWidget(monter, 1, 3);
  g->addWidget(descendre, 2, 3);
  g->addWidget(initial, 3, 3);
  g->addWidget(fermer, 4, 3);

  const auto cles = [this] {
    QStringList l;
    // Keys come from each item's UserRole, in display order.
    for (int i = 0; i < presents_->count(); ++i) l << presents_->item(i)->data(Qt::UserRole).toString();
    return l;
  };
  connect(ajouter, &QPushButton::clicked, this, [this, cles] {
    QListWidgetItem* choisi = disponibles_->currentItem();
    if (!choisi) return;
    QStringList l = cles();
    // Inserts before the selected bar item, or at the end when none is selected.
    const int ou = presents_->currentRow() < 0 ? static_cast<int>(l.size()) : presents_->currentRow();
    l.insert(ou, choisi->data(Qt::UserRole).toString());
    Applique(l);
    // The selection is set after Applique, whose Remplit cleared the lists.
    presents_->setCurrentRow(ou);
  });
  connect(retirer, &QPushButton::clicked, this, [this, cles] {
    const int i = presents_->currentRow();
    if (i < 0) return;
    QStringList l = cles();
    l.removeAt(i);
    Applique(l);
  });
  const auto deplace = [this, cles](int pas) {
    const int i = presents_->currentRow();
    const int j = i + pas;
    // Moving past either end, or with no selection, does nothing.
    if (i < 0 || j < 0 || j >= presents_->count()) return;
    QStringList l = cles();
    l.swapItemsAt(i, j);
    Applique(l);
    presents_->setCurrentRow(j);
  };
  connect(monter, &QPushButton::clicked, this, [deplace] { deplace(-1); });
  connect(descendre, &QPushButton::clicked, this, [deplace] { deplace(1); });
  connect(initial, &QPushButton::clicked, this, [this] {
    QStringList l;
    // Reset lists every button key of the bar in its declared order.
    for (const BoutonBarre& b : feuille_.BoutonsBarre(barre_)) l << QString::fromUtf8(b.cle);
    Applique(l);
  });
  connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
  Remplit();
  setFixedSize(sizeHint());
}

void PersonnaliseBarre::Applique(const QStringList& cles) {
  // A bar keeps at least one button: a layout without any is refused.
  feuille_.DisposeBarre(barre_, cles);
  Remplit();
}

void PersonnaliseBarre::Remplit() {
  // Both lists are rebuilt from the layout the window reports, so a refused layout simply shows
  // unchanged.
  const QStringList presents = feuille_.DispositionBarre(barre_);
  const auto description = [this](const QString& cle) {
    // A separator key shows as Séparateur, a known key as its description and an unknown one as
    // the key itself.
    if (cle == QLatin1String("-")) return QStringLiteral("Séparateur");
    for (const BoutonBarre& b : feuille_.BoutonsBarre(barre_))
      if (cle == QString::fromUtf8(b.cle)) return QString::fromUtf8(b.description);
    return cle;
  };
  disponibles_->clear();
  presents_->clear();
  // The separator is always offered, so it can appear several times in a bar.
  auto* separateur = new QListWidgetItem(description(QStringLiteral("-")), disponibles_);
  separateur->setData(Qt::UserRole, QStringLiteral("-"));
  for (const BoutonBarre& b : feuille_.BoutonsBarre(barre_)) {
    const QString cle = QString::fromUtf8(b.cle);
    // Buttons without an image are never offered, and those already in the bar are left out.
    if (b.image == 0 || presents.contains(cle)) continue;
    auto* e = new QListWidgetItem(description(cle), disponibles_);
    e->setData(Qt::UserRole, cle);
  }
  for (const QString& cle : presents) {
    auto* e = new QListWidgetItem(description(cle), presents_);
    e->setData(Qt::UserRole, cle);
  }
}

}  // namespace quelor
