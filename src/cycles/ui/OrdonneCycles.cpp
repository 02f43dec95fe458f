/*
 * Runs the machining order window. OrdonneCycles skips the window when a cancel is pending,
 * clearing it. Otherwise it prepares the order in the shared state and shows FrmOrd. The grid's
 * first column shows each row's order text from TexteOrdre. Selecting, deselecting and
 * double-clicking change the shared order, then rewrite only that row's cell through MontreLigne.
 * "&Valider" stores the order and closes the window, and a failure to store leaves Annulation at
 * 1. "&Annuler" sets Annulation to 1 for the caller.
 */
#include "cycles/ui/OrdonneCycles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "cycles/OrdreUsinage.h"
#include "cycles/ui/DialogueCycle.h"
#include "cycles/ui/GrilleCycles.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

const char* const kAide =
    "SELECTION - DESELECTION D'UN CYCLE\r"
    "Sélection d'un cycle d'usinage :\r"
    "Cliquer sur la ligne au cycle désiré, puis cliquer sur le bouton  < Sélectionner >\r"
    "La sélection est possible avec un double clic sur la ligne du cycle.\r"
    "Déselection d'un cycle d'usinage :\r"
    "Valider la ligne du cycle dans la grille puis appuyer sur le bouton < Désélectionner >.\r"
    "La désélection d'un cycle est aussi possible avec un double clic de la souris.";

class FrmOrd : public DialogueCycle {
 public:
  explicit FrmOrd(Contexte& ctx);

 private:
  // Returns a 1-based row, or 0 when the grid has no current cell.
  int Ligne() const { return grille_->currentRow() + 1; }
  // The row's "Ordre" cell from the model, made current and highlighted.
  void MontreLigne(int ligne);
  void Selectionne();
  void Deselectionne();
  void DoubleClic(int ligne);
  void ToutDeselectionner();
  void Valide();
  void Annule();

  QTableWidget* grille_;
};

FrmOrd::FrmOrd(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmord"), QStringLiteral("Ordonnancement des opérations d'usinage")) {
  const EtatPartage& etat = ctx.etat;
  auto* fond = new QVBoxLayout(this);
  fond->addWidget(Etiquette(QStringLiteral("Etiquette1"),
                            QStringLiteral("Ordonner les cycles par ordre d'exécution des usinages"), Qt::AlignHCenter));

  static constexpr ColonneGrille kColonnes[] = {{"Ordre", 700, true},
                                                {"N°Cyc", 700, true},
                                                {"Opérations d'usinage", 3800, false},
                                                {"N°Out", 700, true},
                                                {"N°Cor", 700, true}};
  // The header height is 500 twips, twice that of the management grid.
  grille_ = GrilleCycles(this, kColonnes, 500);
  grille_->setObjectName(QStringLiteral("Grille1"));
  const ListeCyclesProjet& l = etat.liste;
  for (int i = 1; i <= 24; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Whether a row holds a cycle comes from LigneAvecCycle. The order cell is filled on every
    // row, with or without a cycle.
    const bool cycle = LigneAvecCycle(etat, i);
    const QString textes[] = {
        Q(TexteOrdre(etat, i)),
        cycle ? TexteValeur(static_cast<int>(l.ListeNumCycle[k])) : QString(),
        cycle ? Q(TrimGauche(l.ListeDesignation[k])) : QString(),
        cycle ? TexteValeur(static_cast<int>(l.ListeNumOutil[k])) : QString(),
        cycle ? TexteValeur(static_cast<int>(l.ListeNumCorrecteur[k])) : QString(),
    };
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(textes[c]);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setTextAlignment((kColonnes[c].centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      grille_->setItem(i - 1, c, item);
    }
  }
  fond->addWidget(grille_, 0, Qt::AlignHCenter);

  auto* boutons = new QHBoxLayout;
  QPushButton* valider = Bouton(QStringLiteral("Commande1"), QStringLiteral("&Valider"),
                                QStringLiteral("Valide l'ordre des opérations d'usinage"));
  QPushButton* selectionner = Bouton(QStringLiteral("Commande4"), QStringLiteral("&Sélectionner"),
                                     QStringLiteral("Sélection d'un cycle (Idem Double clic)"));
  QPushButton* deselectionner = Bouton(QStringLiteral("Commande5"), QStringLiteral("&Désélectionner"),
                                       QStringLiteral("Désélection d'un cycle (Idem Double clic)"));
  QPushButton* tout = Bouton(QStringLiteral("Command1"), QStringLiteral("Tout désélectionner"),
                             QStringLiteral("Déselectionne tous les cycles"));
  QPushButton* annuler = Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"), QStringLiteral("Ferme la fenêtre"));
  QPushButton* aide = Bouton(QStringLiteral("Commande3"), QStringLiteral("Aid&e"),
                             QStringLiteral("Aide sur la sélection des opérations"));
  for (QPushButton* b : {valider, selectionner, deselectionner, tout, annuler, aide}) boutons->addWidget(b);
  fond->addLayout(boutons);

  connect(valider, &QPushButton::clicked, this, &FrmOrd::Valide);
  connect(selectionner, &QPushButton::clicked, this, &FrmOrd::Selectionne);
  connect(deselectionner, &QPushButton::clicked, this, &FrmOrd::Deselectionne);
  connect(tout, &QPushButton::clicked, this, &FrmOrd::ToutDeselectionner);
  connect(annuler, &QPushButton::clicked, this, &FrmOrd::Annule);
  connect(aide, &QPushButton::clicked, this, [this] {
    ctx_.plateforme.Message(kAide, "Aide sur la séléction des cycles", Icone::Information);
  });
  // The grid's 0-based row becomes the 1-based row the shared order uses.
  connect(grille_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int) { DoubleClic(ligne + 1); });

  FixeTaille(0, 0);
  // Called after FixeTaille, this makes row 1's order cell current when the window opens.
  MontreLigne(1);
}

void FrmOrd::MontreLigne(int ligne) {
  // Takes a row from 1 to 24, since those are the rows the constructor gave items. Only column 0
  // is rewritten.
  QTableWidgetItem* item = grille_->item(ligne - 1, 0);
  item->setText(Q(TexteOrdre(ctx_.etat, ligne)));
  grille_->setCurrentCell(ligne - 1, 0, QItemSelectionModel::ClearAndSelect);
}

void FrmOrd::Selectionne() {
  const int ligne = Ligne();
  if (ligne < 1) return;
  // Unlike DoubleClic, this has no LigneAvecCycle check: the current row is passed to
  // SelectionneLigne as it is.
  SelectionneLigne(ctx_.etat, ligne);
  MontreLigne(ligne);
}

void FrmOrd::Deselectionne() {
  const int ligne = Ligne();
  if (ligne < 1) return;
  DeselectionneLigne(ctx_.etat, ligne);
  MontreLigne(ligne);
}

void FrmOrd::DoubleClic(int ligne) {
  // A double click toggles the row: an OrdreLigne of 0 selects it, any other value deselects it.
  // Rows without a cycle are ignored.
  if (!LigneAvecCycle(ctx_.etat, ligne)) return;
  if (ctx_.etat.OrdreLigne[static_cast<std::size_t>(ligne)] == 0)
    SelectionneLigne(ctx_.etat, ligne);
  else
    DeselectionneLigne(ctx_.etat, ligne);
  MontreLigne(ligne);
}

void FrmOrd::ToutDeselectionner() {
  DeselectionneTout(ctx_.etat);
  // All 24 order cells are rewritten, since clearing the selection can change any of them. Row 1
  // is then made current.
  for (int i = 1; i <= 24; ++i) grille_->item(i - 1, 0)->setText(Q(TexteOrdre(ctx_.etat, i)));
  MontreLigne(1);
}

void FrmOrd::Valide() {
  // An order that was not stored must not be generated or simulated: a failure ends as a cancel.
  if (!EnregistreOrdre(ctx_.etat, ctx_.plateforme)) ctx_.etat.Annulation = 1;
  // The window closes with accept() whether or not the store succeeded; Annulation carries the
  // outcome.
  accept();
}

void FrmOrd::Annule() {
  ctx_.etat.Annulation = 1;
  reject();
}

}  // namespace

// A cancel left by the step before skips the window and is consumed here.
void OrdonneCycles(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  // PrepareOrdre must run before FrmOrd is built, because the constructor reads the order through
  // TexteOrdre.
  PrepareOrdre(etat, ctx.plateforme);
  FrmOrd dialogue(ctx);
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor
