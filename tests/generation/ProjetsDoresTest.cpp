// The project folders of the golden programs, made with the program's own writers. Run
//   tests_core --gtest_also_run_disabled_tests --gtest_filter='ProjetsDores.*'
// to write them again into tests/fixtures/generation (the expected files stay as they are).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/Dossier.h"
#include "support/ProjetsGeneration.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

using test::Arc;
using test::CycleDe;
using test::CycleProjet;
using test::Ligne;
using test::ProjetGeneration;

// Only projet/ is cleared, so attendu/ and its expected files stay; EcritProjet then puts the
// configuration at the case root and the project folder below it.
void Ecrit(const ProjetGeneration& p, const std::string& controleur, const std::string& cas) {
  const fs::path racine = fs::path(test::Fixture("generation")) / controleur / cas;
  fs::remove_all(racine / "projet");
  fs::create_directories(racine);
  // Files a case keeps from an earlier run (an old program) are written by the case itself.
  test::EcritProjet(p, racine.string() + "/");
}

// Both trues write the contour file and the parameter file; callers pass the points in profile
// order.
CycleProjet AvecContour(CycleCourant c, std::vector<PointContour> points) {
  return {std::move(c), std::move(points), true, true};
}

// The example of the FANUC 0T-1T: one axial paraxial roughing.
CycleProjet EbaucheExemple(int numero) {
  CycleCourant c = CycleDe(1, numero, 1, "EBAUCHE");
  c.NRotation = 1224;
  c.AvanceTour = 0.3f;
  // Feed per minute is feed per revolution times speed: 0.3 × 1224 = 367.2.
  c.AvanceMinute = 367.2f;
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  c.TypeEbauche = "A";
  c.SurepaisseurX = 0.5f;
  c.SurepaisseurZ = 0.25f;
  c.ProfondeurPasse = 2;
  return AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'H'), Ligne(50, -25)});
}

ProjetGeneration Exemple(int typeCN = 4) {
  // The braces fill the configuration, project, cycles and order in that order; the order lists
  // cycle numbers, here just 1.
  ProjetGeneration p{test::ConfigFanuc(), test::ProjetArbre(typeCN), {EbaucheExemple(1)}, {1}};
  return p;
}

// One cycle of every type a project can hold next to the others: 1 to 16, 20 to 23, 30 to 33.
ProjetGeneration TousLesTypes(int typeCN = 4) {
  ProjetGeneration p{test::ConfigFanuc(), test::ProjetArbre(typeCN), {}, {}};
  // There are 24 types, as many as the cycle numbers a project can hold.
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 30, 31, 32, 33};
  int k = 0;
  for (int type : types) {
    // The cycle numbers are not the machining order.
    const int numero = (k * 7) % 24 + 1;
    ++k;
    p.ordre.push_back(numero);
    // Because k is already incremented, the third argument and the tool name count 1 to 24 in
    // machining order.
    CycleCourant c = CycleDe(type, numero, k, "OUTIL " + std::to_string(k));
    switch (type) {
      case 1: {
        // The roughing reuses the example under this cycle's number; continue skips the push at
        // the loop's end, as in every case that brings its own contour.
        CycleProjet e = EbaucheExemple(numero);
        e.cycle.CommentaireOperation = "Ebauche (face)";
        p.cycles.push_back(e);
        continue;
      }
      case 2:
        c.XApproche = 24;
        c.ZApproche = 5;
        c.ModeVitesse = "N";
        c.NRotation = 800;
        c.XFin = 20;
        c.ZFin = -30;
        c.PasFiletage = 2.5f;
        c.AvanceTour = 2.5f;
        c.Angle1 = 60;
        c.Angle2 = 60;
        c.TypeFiletage = 1;
        c.LongueurSortie = 1;
        c.Profondeur = 1.5f;
        c.DernierePasse = 0.05f;
        c.NbFilets = 1;
        c.NbPasses = 6;
        break;
      case 3:
        c.TypeEbauche = "A";
        c.SurepaisseurX = 0.5f;
        c.SurepaisseurZ = 0.2f;
        c.ProfondeurPasse = 1;
        break;
      case 4:
        c.DiamFondGorge = 30;
        c.ZFinGorge = -20;
        c.PasZ = 2;
        c.AvanceTour = 0.1f;
        break;
      case 5:
        c.XApproche = 0;
        c.ModeVitesse = "N";
        c.ZFin = -21;
        c.DernierePasse = 2;
        c.Profondeur = 5;
        c.TempoRetrait = 0.5f;
        c.DiamOutil = 10;
        break;
      case 6:
        c.XApproche = 0;
        c.ModeVitesse = "N";
        c.ZFin = -15;
        c.DernierePasse = 1;
        c.Profondeur = 4;
        c.TempoPenetration = 0.2f;
        c.DiamOutil = 8;
        break;
      case 7:
        c.PriseCorrection = "O";
        c.TypeCorrection = "G";
        c.AvanceTour = 0.1f;
        p.cycles.push_back(AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'T'), Ligne(50, -25)}));
        continue;
      case 8:
        c.XPremierPoint = 30;
        p.cycles.push_back(
            AvecContour(c, {Ligne(30, -5), Arc(40, -10, 5, 'H'), Arc(50, -15, 5, 'T'), Ligne(60, -15)}));
        continue;
      case 9:
        c.XApproche = 0;
        c.Profondeur = -3;
        c.DiamOutil = 6;
        break;
      case 10:
        c.XApproche = 0;
        c.ZApproche = 5;
        c.ZRetrait = 5;
        c.ModeVitesse = "N";
        c.NRotation = 300;
        c.AvanceTour = 1.5f;
        c.Profondeur = -20;
        c.DiamOutil = 10;
        break;
      case 11:
        c.XApproche = 0;
        c.ZApproche = 10;
        c.XPremierPoint = 0;
        c.ZPremierPoint = 5;
        c.ModeVitesse = "N";
        break;
      case 12:
        c.XPremierPoint = 40;
        c.PriseCorrection = "O";
        c.TypeEbauche = "A";
        c.SurepaisseurFinition = 0.3f;
        c.ProfondeurPasse = 1.5f;
        p.cycles.push_back(AvecContour(c, {Ligne(40, -10), Ligne(30, -15), Ligne(20, -30)}));
        continue;
      case 13:
        c.PriseCorrection = "O";
        c.TypeCorrection = "G";
        c.TypeEbauche = "R";
        c.SurepaisseurX = 0.4f;
        c.SurepaisseurZ = 0.2f;
        c.ProfondeurPasse = 2.5f;
        p.cycles.push_back(AvecContour(c, {Ligne(40, 0), Ligne(50, -10)}));
        continue;
      case 14:
        c.XRetraitTireBarre = 0;
        c.ZRetraitTireBarre = 40;
        break;
      default:  // 15, 16, and the driven-tool holes
        c.XFin = 30;
        c.ZFin = -10;
        c.Profondeur = 3;
        c.DiamOutil = 5;
        break;
    }
    // Cycles reaching this point get a parameter file but no contour file.
    p.cycles.push_back({c, {}, false, true});
  }
  return p;
}

// The branches a default FANUC configuration does not take, and the milling types.
ProjetGeneration Variantes(int typeCN = 4) {
  ProjetGeneration p{test::ConfigFanuc(), test::ProjetArbre(typeCN), {}, {}};
  // Each change below clears or alters a setting so the generator takes a branch the default FANUC
  // settings leave aside.
  ConfigMachine& cfg = p.config;
  cfg.GTaraudage.clear();
  cfg.GOrigineMachine.clear();
  cfg.ZChangeOutil = 0;
  cfg.MGamme1.clear();
  cfg.LigneInit2 = "G18";
  cfg.DepartArrosage = 2;
  cfg.MChangeOutil = "M06";
  cfg.Question2 = "Reference de la piece usinee";
  // An empty program comment, program number 7 and an answer to the third question change the
  // program's header.
  p.projet.CommentaireProg.clear();
  p.projet.NumProg = 7;
  p.projet.ReponseQuestion3 = "Acier (C45)";
  int n = 0;
  // Each cycle takes the next number through ++n and joins the order at once, so here numbers and
  // machining order agree.
  const auto ajoute = [&](CycleProjet c) {
    p.ordre.push_back(c.cycle.NumCycle);
    p.cycles.push_back(std::move(c));
  };
  {
    CycleCourant c = CycleDe(10, ++n, 12, "TARAUD M10");
    c.XApproche = 0;
    c.ZApproche = 5;
    c.ZRetrait = 5;
    c.SensRotation = "T";
    c.ModeVitesse = "N";
    c.NRotation = 300;
    c.AvanceTour = 1.5f;
    c.Profondeur = -20;
    ajoute({c, {}, false, true});
  }
  {
    CycleCourant c = CycleDe(2, ++n, 3, "FILETAGE INT");
    c.XApproche = 26;
    c.ZApproche = 5;
    c.XFin = 30;
    c.ZFin = -25;
    c.PasFiletage = 2;
    c.TypeFiletage = 2;
    c.LongueurSortie = 0.5f;
    c.Angle2 = 0;
    c.Profondeur = 1.227f;
    c.DernierePasse = 0;
    c.NbPasses = 8;
    ajoute({c, {}, false, true});
  }
  {
    CycleCourant c = CycleDe(13, ++n, 4, "FORME");
    c.TypeAvance = "M";
    c.AvanceMinute = 150;
    c.TypeEbauche = "A";
    c.SurepaisseurX = 0.5f;
    c.SurepaisseurZ = 0.25f;
    c.ProfondeurPasse = 1;
    // 40.0625 and -10.1875 are sixteenths and so held exactly by a float; their digits need four
    // decimals.
    c.XPremierPoint = 40.0625f;
    c.ZPremierPoint = -10.1875f;
    ajoute(AvecContour(c, {Ligne(30, -5), Ligne(20, 0)}));
  }
  {
    CycleCourant c = CycleDe(1, ++n, 5, "EBAUCHE RADIALE");
    c.PriseCorrection = "O";
    c.TypeEbauche = "R";
    c.SurepaisseurX = 0.5f;
    c.SurepaisseurZ = 0.25f;
    c.ProfondeurPasse = 2;
    c.XPremierPoint = 60;
    ajoute(AvecContour(c, {Ligne(40, 0), Ligne(40, -10), Ligne(20, -10)}));
  }
  for (int type : {40, 41, 42}) {
    CycleCourant c = CycleDe(type, ++n, 6, "FRAISE");
    c.DiamOutil = 8;
    ajoute({c, {}, false, true});
  }
  {
    CycleCourant c = CycleDe(11, ++n, 7, "BUTEE");
    c.ZPremierPoint = 5;
    c.ModeVitesse = "N";
    ajoute({c, {}, false, true});
  }
  {
    CycleCourant c = CycleDe(5, ++n, 8, "FORET");
    c.XApproche = 0;
    c.ZFin = -1;
    c.DernierePasse = 0.5f;
    c.Profondeur = 5;
    c.TempoPenetration = 1;
    ajoute({c, {}, false, true});
  }
  return p;
}

// A cycle whose contour file is gone, after a complete one; an earlier program is in the folder.
ProjetGeneration ContourManquant(int typeCN = 4) {
  // The example stays as cycle 1; cycle 2 is a finishing without a contour file, and FichierProg
  // names the earlier program DISABLED_Ecrit writes after the project.
  ProjetGeneration p = Exemple(typeCN);
  CycleCourant c = CycleDe(7, 2, 2, "FINITION");
  p.cycles.push_back({c, {}, false, true});
  p.ordre.push_back(2);
  p.projet.FichierProg = "ARBRE.ISO";
  return p;
}

// A drilling cycle whose peck depth is 0.
ProjetGeneration PeckNul() {
  // Exemple defaults to type 4, the FANUC 0T-1T.
  ProjetGeneration p = Exemple();
  CycleCourant c = CycleDe(5, 2, 2, "FORET");
  c.ZFin = -20;
  c.Profondeur = 0;
  p.cycles.push_back({c, {}, false, true});
  p.ordre.push_back(2);
  return p;
}

// Returns the first cycle of that type by reference into p.cycles, so edits land in the project; a
// missing type throws, failing the writing test instead of writing a wrong case.
CycleCourant& CycleDuType(ProjetGeneration& p, int type) {
  for (CycleProjet& c : p.cycles)
    if (c.cycle.TypeCycle == type) return c.cycle;
  throw std::logic_error("pas de cycle de ce type");
}

// The FANUC 10T-11T-15T's own examples: the threading and grooving blocks, and correctors that
// differ from the tool number on the approach.
ProjetGeneration TousLesTypes10T() {
  // Type 5 is the FANUC 10T-11T-15T in the controller table.
  ProjetGeneration p = TousLesTypes(5);
  CycleDuType(p, 2).Angle2 = 0;
  CycleCourant& gorge = CycleDuType(p, 4);
  gorge.DiamFondGorge = 20;
  gorge.ZFinGorge = -15;
  gorge.PasZ = 3;
  gorge.AvanceTour = 0.05f;
  CycleDuType(p, 7).NumCorrecteur = 0;
  CycleDuType(p, 11).NumCorrecteur = 31;
  return p;
}

// The GE FANUC 21i-T's own examples, with the drilling and tailstock codes the FANUC default set
// leaves to the user.
ProjetGeneration TousLesTypes21iT() {
  // Type 12 is the GE FANUC 21i-T in the controller table.
  ProjetGeneration p = TousLesTypes(12);
  p.config.GPercageBrisCopeaux = "G74";
  p.config.GAnnulCycle = "G80";
  p.config.MAvanceContrePointe = "M21";
  p.config.MReculContrePointe = "M22";
  CycleCourant& filetage = CycleDuType(p, 2);
  filetage.Profondeur = 0.613f;
  filetage.NbPasses = 5;
  filetage.PasFiletage = 2;
  CycleDuType(p, 4).DiamFondGorge = 40;
  CycleDuType(p, 4).PasZ = 2.5f;
  CycleCourant& foret = CycleDuType(p, 6);
  foret.ZFin = -20;
  foret.DernierePasse = 1.5f;
  CycleCourant& forme = CycleDuType(p, 13);
  forme.XApproche = 50;
  forme.XPremierPoint = 30;
  forme.ProfondeurPasse = 2;
  CycleDuType(p, 8).NumCorrecteur = 28;
  return p;
}

// The radial variant of the example: the profile runs back from the last point, along the arc
// turned the other way.
ProjetGeneration ExempleRadial21iT() {
  ProjetGeneration p = Exemple(12);
  // Only the kind of roughing changes; the contour and numbers stay those of the example.
  p.cycles[0].cycle.TypeEbauche = "R";
  return p;
}

// A threading cycle of no pass.
ProjetGeneration PassesNulles(int typeCN) {
  ProjetGeneration p = Exemple(typeCN);
  CycleCourant c = CycleDe(2, 2, 2, "FILETAGE");
  c.XFin = 20;
  c.ZFin = -30;
  c.PasFiletage = 2;
  c.Profondeur = 1.227f;
  // Zero passes is the stop this case records.
  c.NbPasses = 0;
  p.cycles.push_back({c, {}, false, true});
  p.ordre.push_back(2);
  return p;
}

// A form roughing whose depth of cut is 0: its number of passes has no value.
ProjetGeneration ProfondeurPasseNulle() {
  ProjetGeneration p = Exemple(12);
  CycleCourant c = CycleDe(13, 2, 2, "FORME");
  c.TypeEbauche = "A";
  c.ProfondeurPasse = 0;
  p.cycles.push_back(AvecContour(c, {Ligne(30, -5), Ligne(40, -10)}));
  p.ordre.push_back(2);
  return p;
}

// Types 11, 5 and 12 are the FANUC 0TD, 10T-11T-15T and GE FANUC 21i-T in the controller table;
// each call writes one case folder under its controller's folder.
TEST(ProjetsDores, DISABLED_EcritAutresFanuc) {
  Ecrit(Exemple(11), "fanuc-0td", "exemple");
  Ecrit(TousLesTypes(11), "fanuc-0td", "tous-les-types");
  Ecrit(ContourManquant(11), "fanuc-0td", "arret-contour-manquant");
  // Written after Ecrit, which clears projet/, so the earlier program survives into the case.
  test::Ecrit(test::Fixture("generation/fanuc-0td/arret-contour-manquant/projet/ARBRE.ISO"),
              "O100(ARBRE)\r\n(programme d'avant)\r\nM30\r\n%\r\n");
  Ecrit(Exemple(5), "fanuc-10t-11t-15t", "exemple");
  Ecrit(TousLesTypes10T(), "fanuc-10t-11t-15t", "tous-les-types");
  Ecrit(Variantes(5), "fanuc-10t-11t-15t", "variantes");
  Ecrit(PassesNulles(5), "fanuc-10t-11t-15t", "arret-passes-nulles");
  Ecrit(Exemple(12), "gefanuc-21i-t", "exemple");
  Ecrit(ExempleRadial21iT(), "gefanuc-21i-t", "exemple-radial");
  Ecrit(TousLesTypes21iT(), "gefanuc-21i-t", "tous-les-types");
  Ecrit(Variantes(12), "gefanuc-21i-t", "variantes");
  Ecrit(PassesNulles(12), "gefanuc-21i-t", "arret-passes-nulles");
  Ecrit(ProfondeurPasseNulle(), "gefanuc-21i-t", "arret-profondeur-passe-nulle");
}

TEST(ProjetsDores, DISABLED_Ecrit) {
  // The default type 4 is the FANUC 0T-1T.
  Ecrit(Exemple(), "fanuc-0t-1t", "exemple");
  Ecrit(TousLesTypes(), "fanuc-0t-1t", "tous-les-types");
  Ecrit(Variantes(), "fanuc-0t-1t", "variantes");
  Ecrit(ContourManquant(), "fanuc-0t-1t", "arret-contour-manquant");
  test::Ecrit(test::Fixture("generation/fanuc-0t-1t/arret-contour-manquant/projet/ARBRE.ISO"),
              "O100(ARBRE)\r\n(programme d'avant)\r\nM30\r\n%\r\n");
  Ecrit(PeckNul(), "fanuc-0t-1t", "arret-profondeur-nulle");
}

}  // namespace
}  // namespace quelor
