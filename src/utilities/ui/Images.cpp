/*
 * Lists the images of one folder, previews the chosen one at full size in a scroll area, and
 * deletes it, opens it in another program or sets up the printer. `FrmBmp` keeps the loaded
 * `QImage` and the chosen name, and `ImpImg` reads them through `TailleTwips`, `NomChoisi` and
 * `Image`. `ImpImg` writes the print size and margins into the shared `LargeurImp`, `HauteurImp`,
 * `MargeHauteImp` and `MargeGaucheImp` as the boxes change, then turns them into a millimetre
 * rectangle drawn by `DessineImage`. Printing is offered only while a picture is loaded.
 */
#include "utilities/ui/Images.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Impression.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"
#include "utilities/ImpressionImage.h"

namespace quelor {
namespace {

// The "no choice" text of `label3_`; `Choisit` compares against it to decide whether the buttons
// come on.
const QString kAucun = QStringLiteral("Aucun séléctionné");

// A millimetre box: three digits can be typed, a longer value the program fills in stays whole.
void Remplit(ChampTexte& champ, double valeur) { champ.setText(Q(TexteNombre(valeur))); }

}  // namespace

// The dialog lives on the stack and the call returns only once it is closed.
void AfficheImages(Contexte& ctx, const std::string& dossier) {
  FrmBmp images(ctx, dossier);
  ctx.plateforme.Executer(images);
}

// The rectangle is in millimetres and every side is scaled alike: at 600 dpi, `unitesParMm` is
// about 23.62, so an x of 10 mm becomes about 236 device units.
void DessineImage(QPainter& peintre, const QImage& image, const RectangleMm& r, double unitesParMm) {
  peintre.drawImage(QRectF(r.x * unitesParMm, r.y * unitesParMm, r.largeur * unitesParMm, r.hauteur * unitesParMm),
                    image);
}

FrmBmp::FrmBmp(Contexte& ctx, const std::string& dossier)
    : DialogueUtilitaire(ctx, "frmbmp", QStringLiteral("Visualisation - Impression des images")), dossier_(dossier) {
  auto* label1 = new QLabel(QStringLiteral("Sélection des fichiers"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  file1_ = new QListWidget(this);
  file1_->setObjectName(QStringLiteral("File1"));
  auto* label2 = new QLabel(QStringLiteral("Fichier séléctionné"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setAlignment(Qt::AlignCenter);
  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setAlignment(Qt::AlignCenter);
  label3_->setFrameShape(QFrame::Box);
  QPalette cyan = label3_->palette();
  cyan.setColor(QPalette::Window, kCyanClair);
  label3_->setPalette(cyan);
  label3_->setAutoFillBackground(true);
  imprimer_ = Bouton("Command2", QStringLiteral("&Imprimer l'image sélectionnée"));
  supprimer_ = Bouton("Command5", QStringLiteral("&Supprimer l'image sélectionnée"));
  retoucher_ = Bouton("Command3", QStringLiteral("&Logiciel de retouche des images..."));
  QPushButton* imprimante = Bouton("Command4", QStringLiteral("&Configuration de l'imprimante"));
  QPushButton* quitter = Bouton("Command1", QStringLiteral("&Quitter"));
  auto* label4 = new QLabel(this);
  label4->setObjectName(QStringLiteral("Label4"));
  label4->setAlignment(Qt::AlignCenter);
  // The picture label has no parent here; `setWidget` makes it the scroll area's child.
  picture1_ = new QLabel;
  picture1_->setObjectName(QStringLiteral("Picture1"));
  auto* defilement = new QScrollArea(this);
  defilement->setWidget(picture1_);

  auto* gauche = new QVBoxLayout;
  gauche->addWidget(label1);
  gauche->addWidget(file1_, 1);
  gauche->addWidget(label2);
  gauche->addWidget(label3_);
  for (QPushButton* b : {imprimer_, supprimer_, retoucher_, imprimante, quitter}) gauche->addWidget(b);
  auto* droite = new QVBoxLayout;
  droite->addWidget(label4);
  droite->addWidget(defilement, 1);
  auto* page = new QHBoxLayout(this);
  page->addLayout(gauche);
  page->addLayout(droite, 1);

  // The load.
  AucunChoix();
  label4->setText(Q(ctx_.etat.projet.RepProjet + ctx_.etat.projet.FichierProjet));
  for (const std::string& nom : ImagesBmp(dossier_)) file1_->addItem(Q(nom));

  // A click or the arrow keys choose; the focus alone chooses nothing.
  connect(file1_, &QListWidget::itemSelectionChanged, this, [this] {
    // Only the first selected item counts, and an empty selection, as after the list is cleared,
    // leaves the current choice alone.
    const QList<QListWidgetItem*> choisis = file1_->selectedItems();
    if (!choisis.isEmpty()) Choisit(choisis.front()->text());
  });
  connect(imprimer_, &QPushButton::clicked, this, [this] {
    // The print dialog reads the image and name from this dialog, so it must not outlive it; it is
    // a local run modally.
    ImpImg impression(ctx_, *this);
    ctx_.plateforme.Executer(impression);
  });
  connect(supprimer_, &QPushButton::clicked, this, &FrmBmp::Supprimer);
  connect(retoucher_, &QPushButton::clicked, this, &FrmBmp::Retoucher);
  connect(imprimante, &QPushButton::clicked, this, &FrmBmp::ConfigurerImprimante);
  connect(quitter, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(Pixels(9585), Pixels(6735));
  CentreFeuille(*this);
}

// The image's pixel size goes to twips at the label's logical DPI on each axis, the size the
// picture has on screen.
QSizeF FrmBmp::TailleTwips() const {
  return {TwipsDePixels(image_.width(), picture1_->logicalDpiX()),
          TwipsDePixels(image_.height(), picture1_->logicalDpiY())};
}

QString FrmBmp::NomChoisi() const { return label3_->text(); }

void FrmBmp::AucunChoix() {
  label3_->setText(kAucun);
  for (QPushButton* b : {imprimer_, retoucher_, supprimer_}) b->setEnabled(false);
  image_ = QImage();
  // Shrinking the label to 0 × 0 leaves the scroll area nothing to scroll.
  picture1_->clear();
  picture1_->resize(0, 0);
}

void FrmBmp::Choisit(const QString& nom) {
  label3_->setText(nom);
  // The buttons come on before loading; a failed load then turns off printing only, so a file that
  // cannot be shown can still be retouched or deleted.
  if (nom != kAucun)
    for (QPushButton* b : {imprimer_, retoucher_, supprimer_}) b->setEnabled(true);
  image_ = QImage();
  picture1_->clear();
  if (!image_.load(Q(AjouteBackslash(dossier_)) + nom)) {
    // The image is emptied again so a partial load leaves nothing that `TailleTwips` or printing
    // could use.
    image_ = QImage();
    picture1_->resize(0, 0);
    imprimer_->setEnabled(false);
    ctx_.plateforme.Message("Format d'image incorrect", "Erreur", Icone::Critique);
    return;
  }
  picture1_->setPixmap(QPixmap::fromImage(image_));
  picture1_->resize(image_.size());
}

void FrmBmp::Supprimer() {
  const QString nom = label3_->text();
  // The question's default button is the second (index 1), and any answer other than `kRepOui`
  // cancels.
  if (ctx_.plateforme.Message("Confirmer la suppression du fichier " + S(nom), "Suppression d'un fichier graphique",
                              Icone::Question, Boutons::OuiNon, 1) != kRepOui)
    return;
  std::error_code ec;
  // The `error_code` form reports failure instead of throwing; a file that is already gone sets no
  // error, and the list is simply rebuilt.
  std::filesystem::remove(std::filesystem::path(AjouteBackslash(dossier_) + S(nom)), ec);
  if (ec) {
    ctx_.plateforme.Message("Le fichier " + S(nom) + " n'a pas pu être supprimé !", "Erreur", Icone::Critique);
    return;
  }
  AucunChoix();
  // While the list is cleared and refilled its selection signal is blocked, so no item is chosen
  // by the rebuild itself.
  const QSignalBlocker bloque(file1_);
  file1_->clear();
  for (const std::string& n : ImagesBmp(dossier_)) file1_->addItem(Q(n));
}

void FrmBmp::Retoucher() {
  // The chosen file goes to the platform's default handler; a false return only shows a message.
  if (!ctx_.plateforme.OuvrirDocument(Q(AjouteBackslash(dossier_)) + label3_->text()))
    ctx_.plateforme.Message("Programme de gestion d'image non trouvé ! Ouverture avec logiciel à défaut !", "Erreur",
                            Icone::Critique);
}

void FrmBmp::ConfigurerImprimante() {
  Plateforme& plateforme = ctx_.plateforme;
  // The status text names the task while the printer dialog is open and goes back to `kTexteRepos`
  // afterwards.
  plateforme.Statut("Configuration de l'imprimante");
  QPrinter& imprimante = plateforme.Imprimante();
  int copies = 1;
  // An error shows only when the dialog is accepted but the printer it leaves is not valid.
  if (plateforme.ChoixImprimante(imprimante, copies) && !imprimante.isValid())
    plateforme.Message("Erreur imprimante !", "Erreur", Icone::Critique);
  plateforme.Statut(kTexteRepos);
}

ImpImg::ImpImg(Contexte& ctx, const FrmBmp& images)
    : DialogueUtilitaire(ctx, "ImpIMG", QStringLiteral("Impression d''une image graphique")), images_(images) {
  auto* label1 = new QLabel(this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setAlignment(Qt::AlignCenter);
  auto* cadre1 = new QGroupBox(QStringLiteral("Dimension de l'impression"), this);
  auto* l1 = new QVBoxLayout(cadre1);
  const char* const legendes[] = {"Echelle 1 : 1  (Affichage)", "Echelle 1 : 2  (Affichage)",
                                  "Dimensions personnalisées"};
  for (int k = 0; k < 3; ++k) {
    options_[k] = new QRadioButton(QString::fromUtf8(legendes[k]), cadre1);
    options_[k]->setObjectName(QStringLiteral("Option%1").arg(k + 1));
    l1->addWidget(options_[k]);
  }
  frame2_ = new QGroupBox(QStringLiteral("Dimensions personnalisées en mm"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* cadre3 = new QGroupBox(QStringLiteral("Position de départ de l'impression en mm"), this);
  auto* anneau = new AnneauFocus(this);
  for (int k = 0; k < 4; ++k) {
    // The first two boxes (width, height) sit in the custom-size frame, the last two (top and left
    // margins) in the position frame.
    textes_[k] = new ChampTexte(k < 2 ? static_cast<QWidget*>(frame2_) : cadre3);
    textes_[k]->setObjectName(QStringLiteral("Text%1").arg(k + 1));
    if (k < 2) {
      // Whole millimetres: "10,5" is the nearest whole millimetre, never 105, and shows as such
      // once the box is left.
      textes_[k]->DefinitCaracteres(kChiffres);
      textes_[k]->DefinitSeparateur(SeparateurEntier::Arrondi);
      textes_[k]->setMaxLength(3);
    } else {
      textes_[k]->DefinitCaracteres(kDecimal);  // a margin prints where it reads: 10.5 mm
    }
    textes_[k]->DefinitCouleur(kVertClair);
    textes_[k]->setFixedWidth(Pixels(735));
    anneau->Ajoute(textes_[k]);
  }
  check1_ = new QCheckBox(QStringLiteral("Respecter les proportions (L/H)"), frame2_);
  check1_->setObjectName(QStringLiteral("Check1"));
  auto* g2 = new QGridLayout(frame2_);
  g2->addWidget(new QLabel(QStringLiteral("Largeur en mm :"), frame2_), 0, 0);
  g2->addWidget(textes_[0], 0, 1);
  g2->addWidget(new QLabel(QStringLiteral("Hauteur en mm :"), frame2_), 1, 0);
  g2->addWidget(textes_[1], 1, 1);
  g2->addWidget(check1_, 2, 0, 1, 2);
  auto* g3 = new QGridLayout(cadre3);
  g3->addWidget(new QLabel(QStringLiteral("Marge haute de la feuille :"), cadre3), 0, 0);
  g3->addWidget(textes_[2], 0, 1);
  g3->addWidget(new QLabel(QStringLiteral("Marge gauche de la feuille :"), cadre3), 1, 0);
  g3->addWidget(textes_[3], 1, 1);
  QPushButton* ok = Bouton("Command1", QStringLiteral("&OK"));
  QPushButton* annuler = Bouton("Command2", QStringLiteral("&Annuler"));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  boutons->addStretch();
  // The custom-size frame keeps its space while hidden, so the fixed size taken from `sizeHint`
  // already makes room for it and the dialog does not grow when the third option shows it.
  QSizePolicy garde = frame2_->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  frame2_->setSizePolicy(garde);
  auto* page = new QVBoxLayout(this);
  page->addWidget(label1);
  page->addWidget(cadre1);
  page->addWidget(frame2_);
  page->addWidget(cadre3);
  page->addLayout(boutons);

  options_[0]->setChecked(true);
  check1_->setChecked(true);
  connect(textes_[0], &QLineEdit::textChanged, this, &ImpImg::Largeur);
  // The boxes write straight into shared state: the sizes as whole numbers from `EntierTexte`, the
  // margins as the text typed.
  connect(textes_[1], &QLineEdit::textChanged, this,
          [this](const QString& t) { ctx_.etat.HauteurImp = EntierTexte(S(t)); });
  connect(textes_[2], &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.etat.MargeHauteImp = S(t); });
  connect(textes_[3], &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.etat.MargeGaucheImp = S(t); });
  // `clicked` fires only on a user click, not on `setChecked(true)` above, so the load sets the
  // first size itself below.
  connect(options_[0], &QRadioButton::clicked, this, [this] { Echelle(1); });
  connect(options_[1], &QRadioButton::clicked, this, [this] { Echelle(2); });
  connect(options_[2], &QRadioButton::clicked, this, [this] { frame2_->show(); });
  connect(ok, &QPushButton::clicked, this, &ImpImg::Imprimer);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

  // The load: the displayed size, its proportion, the kept margins.
  EtatPartage& etat = ctx_.etat;
  const QSizeF twips = images_.TailleTwips();
  etat.LargeurImp = MmAffichage(twips.width());
  etat.HauteurImp = MmAffichage(twips.height());
  // The proportion is width over height as shown: 200 mm by 100 mm gives 2.0. It is taken once
  // here, and `Echelle` does not change it.
  etat.ProportionImp = static_cast<float>(etat.LargeurImp / etat.HauteurImp);
  frame2_->hide();
  label1->setText(QStringLiteral("Confirmer l'impression du fichier \n") + images_.NomChoisi());
  // The kept margins are read into locals before any box is filled, because each margin box's
  // handler writes its text back into these same fields.
  const std::string margeHaute = etat.MargeHauteImp, margeGauche = etat.MargeGaucheImp;
  // With the proportion box already checked and connected, this fill runs `Largeur`, which may set
  // a proportional height; the next line then puts in the measured height.
  Remplit(*textes_[0], etat.LargeurImp);
  Remplit(*textes_[1], etat.HauteurImp);
  textes_[2]->setText(Q(margeHaute));
  textes_[3]->setText(Q(margeGauche));
  setFixedSize(sizeHint());
  CentreFeuille(*this);
}

// A divisor of 1 gives the displayed size, 2 gives half of it; the custom frame is hidden because
// the boxes now follow the scale.
void ImpImg::Echelle(int diviseur) {
  EtatPartage& etat = ctx_.etat;
  frame2_->hide();
  const QSizeF twips = images_.TailleTwips();
  etat.LargeurImp = MmAffichage(twips.width(), diviseur);
  etat.HauteurImp = MmAffichage(twips.height(), diviseur);
  // The width goes first: with the proportion kept, the height shown is the one the width gives.
  Remplit(*textes_[0], etat.LargeurImp);
  Remplit(*textes_[1], etat.HauteurImp);
}

void ImpImg::Largeur(const QString& texte) {
  EtatPartage& etat = ctx_.etat;
  // `LargeurImp` follows the typed width even when the proportion is off; the height is then left
  // as it is.
  etat.LargeurImp = EntierTexte(S(texte));
  if (!check1_->isChecked()) return;
  // An empty result from `HauteurProportionnelle` leaves the height box and `HauteurImp`
  // unchanged.
  if (const auto hauteur = HauteurProportionnelle(etat.LargeurImp, etat.ProportionImp)) {
    etat.HauteurImp = *hauteur;
    // Filling the height box also runs its own handler, which reads the same whole number back
    // into `HauteurImp`.
    Remplit(*textes_[1], *hauteur);
  }
}

void ImpImg::Imprimer() {
  EtatPartage& etat = ctx_.etat;
  // "&OK" by its access key leaves the focus in a size box: it shows the size printed all the same.
  textes_[0]->MontreEntierArrondi();
  textes_[1]->MontreEntierArrondi();
  QPrinter& imprimante = ctx_.plateforme.Imprimante();
  // No printer dialog comes first here: a file chosen for an earlier print is replaced only on the
  // question that dialog asks, and the user is told where the image went.
  const QString fichier = imprimante.outputFileName();  // empty on a device
  // If the user declines replacing the output file, the whole print dialog closes as cancelled.
  if (!fichier.isEmpty() && !RemplacementAccepte(ctx_.plateforme, fichier)) {
    reject();
    return;
  }
  QPainter peintre;
  // Drawing happens only after `DebuteImpression` succeeds, and the outcome of `TermineImpression`
  // decides whether the print counts as done.
  bool reussi = DebuteImpression(peintre, imprimante);
  if (reussi) {
    DessineImage(peintre, images_.Image(),
                 RectangleImpression(etat.LargeurImp, etat.HauteurImp, etat.MargeHauteImp, etat.MargeGaucheImp),
                 imprimante.resolution() / 25.4);
    reussi = TermineImpression(peintre, imprimante);
  }
  if (!reussi) {
    ctx_.plateforme.Message("Erreur sur l'imprimante", "Erreur", Icone::Critique);
    reject();
    return;
  }
  // A print sent to a file names that file, since nothing comes out of a printer.
  if (!fichier.isEmpty())
    ctx_.plateforme.Message("Fichier " + S(images_.NomChoisi()) + " imprimé dans le fichier : " + S(fichier),
                            "Avertissement", Icone::Information);
  accept();
}

}  // namespace quelor
