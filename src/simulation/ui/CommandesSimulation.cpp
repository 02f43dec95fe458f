/*
 * Registers the main window's two simulation commands and builds the kind dialog they open. Each
 * command stores its mode in the shared state (1 for the fixed view, 2 for the animated one) and
 * runs FrmCxSim modally. A radio button writes the chosen kind, 1 to 3, into TypeSimu as soon as
 * it is checked. OK runs the machining order and saves the project. It opens the Sarout window
 * only when the order holds cycles and was not cancelled. Annulation carries a cancel back to
 * these functions, and each path that reads it sets it back to 0.
 */
#include "simulation/ui/CommandesSimulation.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/ui/OrdonneCycles.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"
#include "project/FichierProjet.h"
#include "simulation/ui/Sarout.h"

namespace quelor {

FrmCxSim::FrmCxSim(Contexte& ctx, const QString& titre)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QStringLiteral("frmcxsim"));
  setWindowTitle(QStringLiteral("Simulation d'usinage"));
  setModal(true);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

  auto* label1 = new QLabel(titre, this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setAlignment(Qt::AlignCenter);
  label1->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true, true));
  auto* cadre = new QGroupBox(QStringLiteral("Choix du type de simulation"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  auto* lc = new QVBoxLayout(cadre);
  const char* const textes[] = {"Simulation pour tour CN avec tourelle arrière",
                                "Simulation pour tour CN avec tourelle avant",
                                "Simulation en fraisage pour tour CN avec axe C"};
  for (int n = 1; n <= 3; ++n) {
    auto* o = new QRadioButton(QString::fromUtf8(textes[n - 1]), cadre);
    o->setObjectName(QStringLiteral("Option%1").arg(n));
    // toggled fires for the button turned off as well as the one turned on, and only the checked
    // one writes, so TypeSimu always holds the checked option's number, counted from 1.
    connect(o, &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) ctx_.etat.simu.TypeSimu = static_cast<std::int16_t>(n);
    });
    options_[static_cast<std::size_t>(n - 1)] = o;
    lc->addWidget(o);
  }
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler->setObjectName(QStringLiteral("Command2"));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  for (QPushButton* b : {ok, annuler}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    boutons->addWidget(b);
  }
  auto* page = new QVBoxLayout(this);
  page->addWidget(label1);
  page->addWidget(cadre);
  page->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, &FrmCxSim::OK);
  connect(annuler, &QPushButton::clicked, this, [this] {
    reject();
    // Set after reject so that Simulation, which returns once the dialog closes, sees the cancel
    // and clears it.
    ctx_.etat.Annulation = 1;
  });
  setFixedSize(sizeHint());
  CentreFeuille(*this);

  // The load.
  ctx_.etat.Abandon = 0;
  // The rear turret is the default, whatever the state held from an earlier run; checking the
  // first button below agrees with it.
  ctx_.etat.simu.TypeSimu = 1;
  options_[0]->setChecked(true);
}

void FrmCxSim::OK() {
  EtatPartage& etat = ctx_.etat;
  OrdonneCycles(ctx_);
  // Saved whatever the order dialog's outcome.
  SauveProjet(etat, ctx_.plateforme);
  etat.Abandon = 0;
  // With no cycle in the order there is nothing to simulate, so the dialog only closes, and any
  // cancel left by the order dialog is cleared.
  if (etat.projet.NbCyclesOrdre == 0) {
    etat.Annulation = 0;
    accept();
    return;
  }
  // The kind dialog closes before the simulation window opens, so it is not left modal beneath it.
  accept();
  // A cancel set by the order dialog stops here and is cleared, so the next command starts with
  // Annulation at 0.
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  if (etat.projet.NbCyclesOrdre > 0) {
    Sarout fenetre(ctx_);
    ctx_.plateforme.Executer(fenetre);
  }
}

namespace {

// The command of mode 1 (fixed) or 2 (animated), once its guard has passed.
void Simulation(Contexte& ctx, int mode) {
  EtatPartage& etat = ctx.etat;
  etat.ModeSimu = static_cast<std::int16_t>(mode);
  FrmCxSim dialogue(ctx, mode == 1 ? QStringLiteral("Simulation des trajectoires et contours")
                                   : QStringLiteral("Simulation animée avec image des outils"));
  ctx.plateforme.Executer(dialogue);
  // Annuler leaves Annulation at 1; it is cleared so the next command starts afresh.
  if (etat.Annulation == 1) etat.Annulation = 0;
}

}  // namespace

void EnregistreCommandesSimulation(FenetrePrincipale& feuille) {
  feuille.DefinitActionPrincipale("simu_cnt", [](Contexte& ctx) { Simulation(ctx, 1); });
  feuille.DefinitActionPrincipale("simu_ani", [](Contexte& ctx) { Simulation(ctx, 2); });
}

}  // namespace quelor
