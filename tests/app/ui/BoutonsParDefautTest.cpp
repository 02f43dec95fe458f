// No dialog has a default button that its form does not give it: Qt makes every push button of a
// dialog an automatic default, which would let Enter in a box or on an option press a button.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "app/ui/Feuille1.h"
#include "contour/ui/FrmDxf.h"
#include "contour/ui/SaisieContour.h"
#include "cycles/ui/AidePoints.h"
#include "cycles/ui/FrmCxOut.h"
#include "cycles/ui/GestionCycles.h"
#include "cycles/ui/OrdonneCycles.h"
#include "cycles/ui/SaisieButee.h"
#include "cycles/ui/SaisieDefoncagePercage.h"
#include "cycles/ui/SaisieEbauche.h"
#include "cycles/ui/SaisieFiletage.h"
#include "cycles/ui/SaisieFraisage.h"
#include "cycles/ui/SaisieParametres.h"
#include "cycles/ui/SaisiePoche.h"
#include "editor/ui/FrmRecherche.h"
#include "editor/ui/FrmShow.h"
#include "generation/ui/FrmProg.h"
#include "machine/ui/ChaineConfig.h"
#include "materials/ui/FrmMateriaux.h"
#include "modele/EtatPartage.h"
#include "simulation/ui/CommandesSimulation.h"
#include "simulation/ui/Sarout.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"
#include "utilities/ui/FrmAbout.h"
#include "utilities/ui/FrmCfg.h"
#include "utilities/ui/FrmCopy.h"
#include "utilities/ui/Images.h"

namespace quelor {
namespace {

// One dialog to check: the object name the scripted platform must see first, the call that opens
// that dialog from a fresh context, and the expected default buttons. Only frmparam, frmAbout and
// Sarout expect one.
struct Famille {
  const char* dialogue;
  std::function<void(Contexte&)> ouvre;
  const char* parDefaut;  // the one default button its form gives, or ""
};

// Each dialog is opened and its push buttons are inspected. A default button must be the one its
// form names, and no other button may be an automatic default.
TEST(BoutonsParDefaut, AucunQueLeFormulaireNeDonne) {
  // Functions that take only a Contexte& are listed as they are. Dialogs that need more arguments,
  // or that the test builds itself and runs through plateforme.Executer, use a lambda. Sarout sets
  // ModeSimu and TypeSimu to 1 before it is built.
  const Famille familles[] = {
      {"frmparam", [](Contexte& c) { SaisieParametres(c, 1); }, "Commande3"},
      {"frmcyceb", SaisieEbauche, ""},
      {"frmebp", SaisieEbauchePoche, ""},
      {"frmpoche", SaisiePoche, ""},
      {"frmdefon", SaisieDefoncage, ""},
      {"frmper", SaisiePercage, ""},
      {"frmper2", SaisiePercage2, ""},
      {"frmfilet1", SaisieFiletage1, ""},
      {"frmfilet2", SaisieFiletage, ""},
      {"frmFrAx", SaisieFraisageAxial, ""},
      {"frmangl", SaisieAngleOrigine, ""},
      {"frmbute", SaisieButee, ""},
      {"frmchoixcnt", ChoixTypeContour, ""},
      {"frmbrut", ChoixTypeBrut, ""},
      {"frmcnt", [](Contexte& c) { SaisieContour(c, "fini", ".PTF"); }, ""},
      {"frmdxf", [](Contexte& c) { FrmDxf vue(c); c.plateforme.Executer(vue); }, ""},
      {"frmdefFCT", ChoixJeuDefaut, ""},
      {"frmoutM", [](Contexte& c) { MontrePageConfig(c, PageConfig::M, "TOUR"); }, ""},
      {"frmoutG", [](Contexte& c) { MontrePageConfig(c, PageConfig::G, "TOUR"); }, ""},
      {"frmoutD", [](Contexte& c) { MontrePageConfig(c, PageConfig::D, "TOUR"); }, ""},
      {"frmcyc", GestionCycles, ""},
      {"frmord", OrdonneCycles, ""},
      {"HelpPt", AideSurLesPoints, ""},
      {"frmcfg", [](Contexte& c) { Feuille1 f(c.etat, c.plateforme); FrmCfg d(c, f); c.plateforme.Executer(d); }, ""},
      {"frmCopy", [](Contexte& c) { FrmCopy d(c); c.plateforme.Executer(d); }, ""},
      {"frmbmp", [](Contexte& c) { AfficheImages(c, c.etat.projet.RepProjet); }, ""},
      {"frmAbout", [](Contexte& c) { FrmAbout d(c); c.plateforme.Executer(d); }, "cmdAbout"},
      {"frmprog", [](Contexte& c) { FrmProg d(c); c.plateforme.Executer(d); }, ""},
      {"frmMateriaux", [](Contexte& c) { FrmMateriaux d(c); c.plateforme.Executer(d); }, ""},
      {"frmShow", [](Contexte& c) { FrmShow d(c); c.plateforme.Executer(d); }, ""},
      {"frmFindTexte", [](Contexte& c) { FrmRecherche d(nullptr, false, {}); c.plateforme.Executer(d); }, ""},
      {"frmReplace", [](Contexte& c) { FrmRecherche d(nullptr, true, {}); c.plateforme.Executer(d); }, ""},
      {"frmcxsim", [](Contexte& c) { FrmCxSim d(c, QStringLiteral("Simulation")); c.plateforme.Executer(d); }, ""},
      {"frmcxOUT", [](Contexte& c) { FrmCxOut d(c); c.plateforme.Executer(d); }, ""},
      {"Sarout", [](Contexte& c) { c.etat.ModeSimu = 1; c.etat.simu.TypeSimu = 1; Sarout d(c); c.plateforme.Executer(d); },
       "Command3"},
  };
  // One temporary folder serves as the project directory for every entry. The state and the
  // platform are rebuilt for each entry, so nothing set by one dialog carries over to the next.
  test::DossierTemporaire dossier;
  for (const Famille& f : familles) {
    SCOPED_TRACE(f.dialogue);
    EtatPartage etat;
    // Cycle 1 of type 1, the project folder and the DXF fixture give every listed dialog what it
    // needs to open; frmdxf reads exemple_r12.dxf from the fixture folder.
    etat.projet.RepProjet = dossier.Chemin();
    etat.cycle.NumCycle = 1;
    etat.cycle.TypeCycle = 1;
    etat.CheminDXF = test::Fixture("dxf/");
    etat.FichierDXF = "exemple_r12.dxf";
    test::PlateformeScriptee p;
    Contexte ctx{etat, p};
    QStringList parDefaut, automatiques;
    // The scripted platform is handed this inspector, and it receives the dialog being run. A
    // button that is both default and auto-default is counted only as default, so automatiques
    // lists only the buttons that would become default when they take focus.
    p.dialogues.push_back([&](QDialog& d) {
      for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->isDefault()) parDefaut << b->objectName();
        if (b->autoDefault() && !b->isDefault()) automatiques << b->objectName();
      }
    });
    // This opens the dialog through its usual entry point, so the buttons checked are the ones the
    // program really shows.
    f.ouvre(ctx);
    // ASSERT here returns from the whole test, so the entries after a dialog that never opened are
    // not checked.
    ASSERT_FALSE(p.dialoguesVus.empty());
    // Only the first dialog seen is compared by name. It must be the one the entry stands for.
    EXPECT_EQ(p.dialoguesVus.front().toStdString(), f.dialogue);
    // The names are joined with spaces in findChildren order, so an entry expecting no default
    // compares against the empty string.
    EXPECT_EQ(parDefaut.join(QLatin1Char(' ')).toStdString(), f.parDefaut);
    EXPECT_EQ(automatiques.join(QLatin1Char(' ')).toStdString(), "");
  }
}

}  // namespace
}  // namespace quelor
