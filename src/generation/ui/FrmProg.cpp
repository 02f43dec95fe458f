/*
 * Builds and runs the program-generation dialog. Every text field and controller option writes
 * into the shared project state on each change, so the state mirrors the dialog, and Remplit, by
 * setting the fields, also writes them back. The buttons hand the state to other modules:
 * GenereLeProgramme for the generation, and ChoixConfigMachine and ModifieNomProg for the
 * configuration and the name. PrepareGeneration orders the cycles first. It opens the dialog only
 * when the order has cycles and no cancellation is pending, after computing the program name and,
 * for a project never generated, the Z offset.
 */
#include "generation/ui/FrmProg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Cp1252.h"
#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Icones.h"
#include "base/ui/Plateforme.h"
#include "cycles/ui/OrdonneCycles.h"
#include "generation/Controleurs.h"
#include "generation/Generation.h"
#include "machine/GestionConfig.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"
#include "project/ConfigProjet.h"
#include "project/FichierProjet.h"

namespace quelor {
namespace {

// A read-only value display: a sunken panel with a light cyan background.
QLabel* Valeur(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, kCyanClair);
  l->setPalette(p);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

// The options in their two columns, by number.
constexpr int kColonneGauche[] = {1, 2, 3, 7, 9, 10};
// Row r places option kColonneGauche[r] beside kColonneDroite[r]; between them the two arrays name
// each of 1 to 12 once.
constexpr int kColonneDroite[] = {4, 5, 11, 6, 8, 12};

}  // namespace

FrmProg::FrmProg(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmprog"), QStringLiteral("Paramètres pour la génération du programme")) {
  EtatPartage& etat = ctx_.etat;
  auto* grille = new QGridLayout;
  // Adds a right-aligned caption in column 0 of the given row.
  const auto etiquette = [&](int ligne, const QString& texte) {
    grille->addWidget(Etiquette(QString(), texte, Qt::AlignRight), ligne, 0);
  };

  etiquette(0, QStringLiteral("Machine :"));
  etiquette2_ = Valeur(this, QStringLiteral("Etiquette2"));
  grille->addWidget(etiquette2_, 0, 1);
  etiquette(1, QStringLiteral("Nom du programme :"));
  label2_ = Valeur(this, QStringLiteral("Label2"));
  grille->addWidget(label2_, 1, 1);
  QPushButton* commande3 = Bouton(QStringLiteral("Commande3"), QStringLiteral("&Choisir une configuration machine"),
                                  QStringLiteral("Choisir une autre configuration machine"));
  QPushButton* command1 = Bouton(QStringLiteral("Command1"), QStringLiteral("&Modifier le nom du programme"),
                                 QStringLiteral("Affecter un autre nom au programme"));
  grille->addWidget(commande3, 0, 2, 1, 2);
  grille->addWidget(command1, 1, 2, 1, 2);

  const QString libelles[] = {QStringLiteral("Numéro du programme (1-9999)  :"),
                              QStringLiteral("Commentaire ligne N° de programme :"),
                              QStringLiteral("Valeur du Décalage programmé en Z :")};
  textes_[0] = Champ(QStringLiteral("Texte2"), 4, kChiffres);
  textes_[1] = Champ(QStringLiteral("Texte3"), 0, QString());
  textes_[2] = Champ(QStringLiteral("Texte4"), 9, kDecimalSigne);
  for (int i = 0; i < 3; ++i) {
    etiquette(2 + i, libelles[i]);
    grille->addWidget(textes_[i], 2 + i, 1);
  }
  QPushButton* command3 = Bouton(QStringLiteral("Command3"), QStringLiteral("..."),
                                 QStringLiteral("Appliquer le nom du programme"));
  command2_ = Bouton(QStringLiteral("Command2"), QStringLiteral("..."), QStringLiteral("Appliquer le code matière"));
  // Five question rows start at grid row 5: captions Etiquette7 to Etiquette11 in column 0,
  // answers Texte5 to Texte9 (textes_[3] to textes_[7]) in column 1. Remplit sets the captions.
  for (int k = 0; k < 5; ++k) {
    questions_[k] = Etiquette(QStringLiteral("Etiquette%1").arg(7 + k), QString(), Qt::AlignRight);
    grille->addWidget(questions_[k], 5 + k, 0);
    textes_[3 + k] = Champ(QStringLiteral("Texte%1").arg(5 + k), 0, QString());
    grille->addWidget(textes_[3 + k], 5 + k, 1);
  }
  // The name button sits beside the first answer and the material button beside the third, the
  // fields their clicks fill.
  grille->addWidget(command3, 5, 2);
  grille->addWidget(command2_, 7, 2);
  grille->setColumnMinimumWidth(1, 260);

  QPushButton* commande1 = Bouton(QStringLiteral("Commande1"), QStringLiteral("&Générer le programme"),
                                  QStringLiteral("Génère le programme avec le post processeur choisi"));
  commande1->setIcon(QIcon(ImageBarre(1, 5, 32)));
  commande1->setIconSize(QSize(32, 32));
  QPushButton* commande2 = Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"),
                                  QStringLiteral("Ferme la fenêtre de génération du programme"));
  for (QPushButton* b : {commande1, commande2}) b->setMinimumHeight(48);
  auto* grands = new QHBoxLayout;
  grands->addWidget(commande1);
  grands->addWidget(commande2);

  QGroupBox* cadre1 = Cadre(QStringLiteral("Cadre1"), QStringLiteral("Choix du post-processeur"));
  auto* colonnes = new QGridLayout(cadre1);
  // One option per described controller, stored at typeCN - 1. A toggle writes TypeCN only when
  // the option becomes checked, so the option unchecked at the same time writes nothing.
  for (const DescriptionControleur& d : Controleurs()) {
    const int n = d.typeCN;
    options_[n - 1] = Option(cadre1, QStringLiteral("Option%1").arg(n), Q(d.legende));
    connect(options_[n - 1], &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) ctx_.etat.projet.TypeCN = static_cast<std::int16_t>(n);
    });
  }
  for (int r = 0; r < 6; ++r) {
    colonnes->addWidget(options_[kColonneGauche[r] - 1], r, 0);
    colonnes->addWidget(options_[kColonneDroite[r] - 1], r, 1);
  }

  auto* page = new QVBoxLayout(this);
  page->addLayout(grille);
  page->addLayout(grands);
  page->addWidget(cadre1);

  auto* anneau = new AnneauFocus(this);
  for (ChampTexte* t : textes_) anneau->Ajoute(t);

  // Every change goes to the shared state at once.
  connect(textes_[0], &QLineEdit::textChanged, this, [this](const QString& t) {
    ctx_.etat.projet.NumProg = ValeurTexte(S(t));
    TestNumProg();
    textes_[0]->CorrigeSaisie(SansBlancsDebut(textes_[0]->text()));
  });
  connect(textes_[1], &QLineEdit::textChanged, this,
          [this](const QString& t) { ctx_.etat.projet.CommentaireProg = S(t); });
  connect(textes_[2], &QLineEdit::textChanged, this, [this](const QString& t) {
    ctx_.etat.projet.DecalageZ = ValeurSimple(t);
    textes_[2]->CorrigeSaisie(SansBlancsDebut(t));
  });
  // Each answer handler keeps a pointer to its field of the shared project and writes the text
  // there directly.
  std::string* reponses[] = {&etat.projet.ReponseQuestion1, &etat.projet.ReponseQuestion2,
                             &etat.projet.ReponseQuestion3, &etat.projet.ReponseQuestion4,
                             &etat.projet.ReponseQuestion5};
  for (int k = 0; k < 5; ++k)
    connect(textes_[3 + k], &QLineEdit::textChanged, this, [r = reponses[k]](const QString& t) { *r = S(t); });

  connect(commande1, &QPushButton::clicked, this, &FrmProg::Genere);
  connect(commande2, &QPushButton::clicked, this, &QDialog::reject);
  connect(commande3, &QPushButton::clicked, this, &FrmProg::ChoisitConfig);
  connect(command1, &QPushButton::clicked, this, &FrmProg::RenommeProgramme);
  // Copies the displayed program name into the first answer, whose handler then stores it.
  connect(command3, &QPushButton::clicked, this, [this] { textes_[3]->setText(label2_->text()); });
  connect(command2_, &QPushButton::clicked, this, [this] {
    const std::string& matiere = ctx_.etat.matiere.MatDesignation;
    if (!matiere.empty()) textes_[5]->setText(Q(matiere));
  });
  FixeTaille(0, 0);

  // The load.
  label2_->setText(Q(etat.projet.NomProg));
  // Checking the option fires its toggled handler, so an unknown type also becomes 1 in the shared
  // state: TypeCN 0 selects option 1 and stores 1.
  const int type = etat.projet.TypeCN;
  options_[(type >= 2 && type <= 12 ? type : 1) - 1]->setChecked(true);
  command2_->setEnabled(!etat.matiere.MatDesignation.empty());
  if (!etat.projet.FichierProg.empty())
    ctx_.plateforme.Message("Attention le programme " + etat.projet.FichierProg + " existe !", "Avertissement",
                            Icone::Information);
}

// The answers are copied before the loop, and each setText then writes its answer back through its
// handler. Setting the number field runs TestNumProg, so a stored number outside 1 to 9999, such
// as 0, raises the error message as the dialog fills.
void FrmProg::Remplit() {
  const EtatPartage& etat = ctx_.etat;
  const Projet& p = etat.projet;
  etiquette2_->setText(Q(Majuscules(p.FichierConfig)));
  label2_->setText(Q(p.NomProg));
  textes_[0]->setText(Q(TexteNombre(p.NumProg)));
  textes_[1]->setText(Q(p.CommentaireProg));
  textes_[2]->setText(Q(TexteNombre(p.DecalageZ)));
  const std::string* questions[] = {&etat.config.Question1, &etat.config.Question2, &etat.config.Question3,
                                    &etat.config.Question4, &etat.config.Question5};
  const std::string reponses[] = {p.ReponseQuestion1, p.ReponseQuestion2, p.ReponseQuestion3, p.ReponseQuestion4,
                                  p.ReponseQuestion5};
  for (int k = 0; k < 5; ++k) {
    questions_[k]->setText(Q(*questions[k] + " :"));
    textes_[3 + k]->setText(Q(reponses[k]));
  }
}

// numero is a reference into the shared project, so the range check and the correction both act on
// the stored value. Out of range, the message is shown, NumProgCorrige recomputes the number from
// the field's text, and RemplaceSaisie shows it again.
void FrmProg::TestNumProg() {
  double& numero = ctx_.etat.projet.NumProg;
  if (numero >= 1 && numero <= 9999) return;
  ctx_.plateforme.Message("Le numéro de programme doit-être compris entre 1 et 9999 !", "Erreur", Icone::Critique);
  numero = NumProgCorrige(S(textes_[0]->text()));
  textes_[0]->RemplaceSaisie(Q(TexteNombre(numero)));
}

// The wait cursor stays for the whole generation.
void FrmProg::Genere() {
  setCursor(Qt::WaitCursor);
  const IssueGeneration issue = GenereLeProgramme(ctx_.etat, ctx_.plateforme);
  unsetCursor();
  // On any failure the dialog stays, so that the user can choose another controller, name or
  // configuration, or cancel.
  if (issue == IssueGeneration::Complete) accept();
}

// The project is saved only when the chosen configuration file differs from the one before; the
// machine label is refreshed either way.
void FrmProg::ChoisitConfig() {
  EtatPartage& etat = ctx_.etat;
  const std::string avant = etat.projet.FichierConfig;
  ChoixConfigMachine(etat, ctx_.plateforme);
  if (etat.projet.FichierConfig != avant) SauveProjet(etat, ctx_.plateforme);
  etiquette2_->setText(Q(Majuscules(etat.projet.FichierConfig)));
}

// The current controller type goes to ModifieNomProg, and the label shows whatever name it leaves
// in the project.
void FrmProg::RenommeProgramme() {
  ModifieNomProg(ctx_.etat, ctx_.plateforme, ctx_.etat.projet.TypeCN);
  label2_->setText(Q(ctx_.etat.projet.NomProg));
}

// ErreurCycle is reset after the ordering on every call. With no cycle in the order, nothing
// opens. A pending Annulation of 1 is consumed (reset to 0), and nothing opens either. Otherwise
// the name is recomputed each time, and the Z offset becomes 100 only for a project not yet
// generated. Remplit runs before the dialog is centred and executed.
void PrepareGeneration(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  OrdonneCycles(ctx);
  etat.ErreurCycle = 0;
  if (etat.projet.NbCyclesOrdre == 0) return;
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  etat.projet.NomProg = NomProgInitial(etat.projet);
  if (etat.projet.ProgGenere == 0) etat.projet.DecalageZ = 100;
  FrmProg dialogue(ctx);
  dialogue.Remplit();
  CentreFeuille(dialogue);
  ctx.plateforme.Executer(dialogue);
}

// Binds the action gen_prog to PrepareGeneration.
void EnregistreCommandesGeneration(FenetrePrincipale& feuille) {
  feuille.DefinitActionPrincipale("gen_prog", PrepareGeneration);
}

}  // namespace quelor
