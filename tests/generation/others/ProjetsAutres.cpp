/*
 * Builds the GE FANUC 20TA and MATRA projects that the generation tests use, and runs a generation
 * on them. Each project starts from Projet, which pairs a machine configuration with a tree
 * project. ConfigGE and ConfigMatra each build that configuration from default codes. Cycles are
 * then made by small builders and added through Ajoute, which appends the cycle number to the
 * machining order and the cycle to the list in the same call. TousLesTypes makes one cycle per
 * type and hands each to a dialect rule before adding it, while the Cas and Variantes functions
 * add chosen cycles one by one. Genere writes the project to disk, fills an EntreeGeneration from
 * it and calls GenereProgramme.
 */
#include "generation/others/ProjetsAutres.h"

#include <string>

#include "machine/CodesDefaut.h"

namespace quelor::test {
namespace {

// The third field is true for cycles given contour points and false in SansContour, whose point
// list is empty; the fourth is true in both.
CycleProjet AvecContour(CycleCourant c, std::vector<PointContour> points) {
  return {std::move(c), std::move(points), true, true};
}

CycleProjet SansContour(CycleCourant c) { return {std::move(c), {}, false, true}; }

// Cycles and order start empty, and the tree project's configuration file name is replaced by the
// dialect's.
ProjetGeneration Projet(const ConfigMachine& config, int typeCN, const std::string& fichierConfig) {
  ProjetGeneration p{config, ProjetArbre(typeCN), {}, {}};
  p.projet.FichierConfig = fichierConfig;
  return p;
}

// The order records NumCycle in call order, so the sequence of Ajoute calls is the machining
// order, whatever numbers the cycles carry.
void Ajoute(ProjetGeneration& p, CycleProjet c) {
  p.ordre.push_back(c.cycle.NumCycle);
  p.cycles.push_back(std::move(c));
}

// The cycle numbers are not the machining order: position k gets cycle (7k + 19) mod 24 + 1, so
// the first is cycle 3.
int Numero(int position) { return (position * 7 + 19) % 24 + 1; }

// Cycles met in several projects.
CycleCourant Filetage(int numero, int outil) {
  // An outside thread (type 1) of pitch 1.5 from X24 Z5 to X20 Z-20, with the feed per turn equal
  // to the pitch; depth and pass count are left to each caller.
  CycleCourant c = CycleDe(2, numero, outil, "filetage");
  c.XApproche = 24;
  c.ZApproche = 5;
  c.ModeVitesse = "N";
  c.NRotation = 800;
  c.XFin = 20;
  c.ZFin = -20;
  c.PasFiletage = 1.5f;
  c.AvanceTour = 1.5f;
  c.TypeFiletage = 1;
  c.Angle1 = 0;
  c.Angle2 = 30;
  c.LongueurSortie = 1;
  c.NbFilets = 1;
  return c;
}

CycleCourant Percage(int type, int numero, int outil) {
  // Approaches on the axis at Z2 with a tool of diameter 10; end Z, peck depth and last pass are
  // left to each caller.
  CycleCourant c = CycleDe(type, numero, outil, "foret");
  c.XApproche = 0;
  c.ZApproche = 2;
  c.ModeVitesse = "N";
  c.DiamOutil = 10;
  return c;
}

CycleCourant Taraudage(int numero, int outil) {
  // Tapping starts and retracts at Z5, with a depth of -20 and a feed of 1.5 per turn.
  CycleCourant c = CycleDe(10, numero, outil, "taraud M10");
  c.XApproche = 0;
  c.ZApproche = 5;
  c.ZRetrait = 5;
  c.ModeVitesse = "N";
  c.NRotation = 300;
  c.AvanceTour = 1.5f;
  c.Profondeur = -20;
  c.DiamOutil = 10;
  return c;
}

CycleCourant Butee(int numero, int outil) {
  CycleCourant c = CycleDe(11, numero, outil, "butee");
  c.XApproche = 0;
  c.ZApproche = 10;
  c.XPremierPoint = 0;
  c.ZPremierPoint = 2;
  return c;
}

CycleProjet EbaucheAxiale(int type, int numero, int outil) {
  // Used for the paraxial, pocket and form roughings (types 1, 12 and 13): from X52 in passes of
  // 1, with allowances of 0.5 in X and 0.25 in Z, on a line, an 'H' arc of radius 5 and a line.
  CycleCourant c = CycleDe(type, numero, outil, "ebauche");
  c.XApproche = 52;
  c.AvanceTour = 0.3f;
  c.PriseCorrection = "O";
  c.TypeEbauche = "A";
  c.SurepaisseurX = 0.5f;
  c.SurepaisseurZ = 0.25f;
  c.SurepaisseurFinition = 0.3f;
  c.ProfondeurPasse = 1;
  return AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'H'), Ligne(50, -25)});
}

// One cycle of each of 24 types (1 to 16, 20 to 23, 30 to 33: a project holds 24 cycles), the
// dialect's own values set by `Regle`.
template <typename Regle>
ProjetGeneration TousLesTypes(ProjetGeneration p, Regle regle) {
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 30, 31, 32, 33};
  int k = 0;
  for (int type : types) {
    ++k;
    // Numero(k) for k from 1 to 24 gives each number from 1 to 24 once, since 7 and 24 have no
    // common factor: k 1 gives 3 and k 2 gives 10, so no two cycles share a number.
    const int numero = Numero(k);
    // Each cycle takes tool k and no contour by default; the switch then sets the type's values,
    // replacing the whole entry for the roughings and for types 7 and 8, which need points.
    CycleProjet c = SansContour(CycleDe(type, numero, k, "outil " + std::to_string(k)));
    switch (type) {
      case 1:
      case 12:
      case 13: c = EbaucheAxiale(type, numero, k); break;
      case 2: c.cycle = Filetage(numero, k); break;
      case 4:
        c.cycle.DiamFondGorge = 30;
        c.cycle.ZFinGorge = -20;
        c.cycle.PasZ = 2;
        c.cycle.AvanceTour = 0.1f;
        break;
      case 5:
      case 6: c.cycle = Percage(type, numero, k); break;
      case 7:
        c.cycle.PriseCorrection = "O";
        c.cycle.TypeCorrection = "G";
        c.cycle.AvanceTour = 0.1f;
        // Built from c.cycle, so the correction and feed just set are kept.
        c = AvecContour(c.cycle, {Ligne(20, -20), Arc(30, -25, 5, 'T'), Ligne(50, -25)});
        break;
      case 8:
        c.cycle.XPremierPoint = 30;
        c = AvecContour(c.cycle, {Ligne(30, -5), Arc(40, -10, 5, 'H'), Arc(50, -15, 5, 'T'), Ligne(60, -15)});
        break;
      case 9:
        c.cycle.XApproche = 0;
        c.cycle.Profondeur = -3;
        c.cycle.DiamOutil = 6;
        break;
      case 10: c.cycle = Taraudage(numero, k); break;
      case 11: c.cycle = Butee(numero, k); break;
      case 14:
        c.cycle.XRetraitTireBarre = 0;
        c.cycle.ZRetraitTireBarre = 40;
        break;
      default:  // tailstock, driven tools
        // Types 3, 15, 16, 20 to 23 and 30 to 33 land here.
        c.cycle.XFin = 30;
        c.cycle.ZFin = -10;
        c.cycle.Profondeur = 3;
        c.cycle.DiamOutil = 5;
        break;
    }
    // The rule runs last, so a dialect value overrides the type default, and the rule may also
    // replace the contour.
    regle(c);
    Ajoute(p, std::move(c));
  }
  return p;
}

}  // namespace

// Starts from the Fanuc codes, with M06 for tool change, no origin offset G code and no first init
// line. Range 1 tops out at 2000 and range 2 (M42) runs from 1000 to 4000, so a speed of 5000
// falls in neither.
ConfigMachine ConfigGE() {
  ConfigMachine c = ConfigFanuc();
  c.MChangeOutil = "M06";
  c.GDecalageOrigine.clear();
  c.LigneInit1.clear();
  c.LigneInit2 = "G40 M9";
  c.GammeMaxi1 = 2000;
  c.MGamme2 = "M42";
  c.GammeMini2 = 1000;
  c.GammeMaxi2 = 4000;
  return c;
}

ConfigMachine ConfigMatra() {
  // Default codes (AppliqueCodesDefaut with 1), then G73 for form roughing, G68 for transverse
  // roughing and G84 for tapping, as the MATRA tests expect.
  ConfigMachine c;
  AppliqueCodesDefaut(c, 1);
  c.GEbaucheForme = "G73";
  c.GEbaucheTransversale = "G68";
  c.GTaraudage = "G84";
  return c;
}

// Four cycles numbered 1 to 4 in order: a form roughing with its contour, an outside thread of 4
// passes, a peck drilling to Z-20 with pecks of 6 and a last pass of 2, and a stop.
ProjetGeneration CasGE(int typeCN) {
  ProjetGeneration p = Projet(ConfigGE(), typeCN, "GE20TA.FCT");
  {
    CycleCourant c = CycleDe(13, 1, 1, "Ebauche");
    c.XApproche = 50;
    c.XPremierPoint = 30;
    c.NRotation = 900;
    c.AvanceTour = 0.3f;
    c.PriseCorrection = "O";
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 1;
    c.SurepaisseurX = 0.5f;
    c.SurepaisseurZ = 0.25f;
    Ajoute(p, AvecContour(c, {Ligne(30, -20), Arc(40, -25, 5, 'H'), Ligne(50, -25)}));
  }
  {
    CycleCourant c = Filetage(2, 3);
    c.XFin = 20;
    c.Profondeur = 1;
    c.NbPasses = 4;
    c.DernierePasse = 0;
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Percage(5, 3, 4);
    c.ZFin = -20;
    c.Profondeur = 6;
    c.DernierePasse = 2;
    Ajoute(p, SansContour(c));
  }
  Ajoute(p, SansContour(Butee(4, 5)));
  return p;
}

ProjetGeneration TousLesTypesGE(int typeCN) {
  ProjetGeneration p = Projet(ConfigGE(), typeCN, "GE20TA.FCT");
  // The all-types GE run has no machine origin G code.
  p.config.GOrigineMachine.clear();
  return TousLesTypes(p, [](CycleProjet& c) {
    CycleCourant& y = c.cycle;
    switch (y.TypeCycle) {
      case 1: y.CommentaireOperation = "Ebauche (face)"; break;
      case 2:
        y.Profondeur = 1.5f;
        y.NbPasses = 6;
        y.DernierePasse = 0.05f;
        y.PasFiletage = 2.5f;
        break;
      case 5:
        y.ZFin = -21;
        y.DernierePasse = 2;
        y.Profondeur = 5;
        y.TempoPenetration = 0.3f;
        y.TempoRetrait = 0.5f;
        y.NRotation = 30;  // raised to range 1
        break;
      case 6:
        y.ZFin = -15;
        y.DernierePasse = 1;
        y.Profondeur = 4;
        y.TempoPenetration = 0.2f;
        y.NRotation = 5000;  // in no range: range 1 stays
        break;
      case 11: y.ModeVitesse = "V"; break;
      case 13:
        // Inside work: the approach is inside the first point.
        y.XApproche = 20;
        y.XPremierPoint = 40;
        y.ProfondeurPasse = 2.5f;
        y.TypeCorrection = "G";
        c.contour = {Ligne(40, -10), Ligne(30, -15), Arc(24, -18, 3, 'T')};
        break;
      default: break;
    }
  });
}

ProjetGeneration VariantesGE(int typeCN) {
  ProjetGeneration p = Projet(ConfigGE(), typeCN, "GE20TA.FCT");
  // Varies the GE configuration: a G50 offset, with the init line moved to the first slot, tool
  // change at X0, a range 1 code made only of blanks, no coolant stop code and a second question.
  // The program takes number 7 and has no comment.
  ConfigMachine& cfg = p.config;
  cfg.GDecalageOrigine = "G50";
  cfg.LigneInit1 = "G40 M5 M9";
  cfg.LigneInit2.clear();
  cfg.XChangeOutil = 0;
  cfg.MGamme1 = "  ";
  cfg.MArretArrosage.clear();
  cfg.DepartArrosage = 2;
  cfg.Question2 = "Reference de la piece usinee";
  p.projet.CommentaireProg.clear();
  p.projet.NumProg = 7;
  p.projet.ReponseQuestion3 = "Acier (c45)";
  // Cycle numbers are taken with ++n as each cycle is built, so they follow the machining order
  // from 1.
  int n = 0;
  {
    // Radial: 2.5 passes of 1 make 2 (ties to even), then the last pass.
    CycleCourant c = CycleDe(13, ++n, 1, "dresseur");
    c.XApproche = 64;
    c.ZApproche = 2;
    c.XPremierPoint = 64;
    c.ZPremierPoint = -0.5f;
    c.PriseCorrection = "O";
    c.TypeEbauche = "R";
    c.ProfondeurPasse = 1;
    c.SurepaisseurX = 0.4f;
    c.SurepaisseurZ = 0.2f;
    Ajoute(p, AvecContour(c, {Ligne(40, -0.5f), Ligne(40, -10), Arc(30, -15, 5, 'T')}));
  }
  {
    // Radial with the approach behind the first point: no pass, the last pass alone.
    CycleCourant c = CycleDe(13, ++n, 1, "dresseur");
    c.XApproche = 64;
    c.ZApproche = -5;
    c.XPremierPoint = 64;
    c.ZPremierPoint = 0;
    c.TypeEbauche = "R";
    c.ProfondeurPasse = 2;
    c.SurepaisseurX = 0.4f;
    c.SurepaisseurZ = 0.2f;
    Ajoute(p, AvecContour(c, {Ligne(40, 0)}));
  }
  {
    CycleCourant c = Filetage(++n, 3);
    c.XApproche = 12;
    // An inside thread (type 2) from X12 to X16.
    c.TypeFiletage = 2;
    c.XFin = 16;
    c.Profondeur = 1;
    c.NbPasses = 4;
    c.DernierePasse = 0.1f;
    Ajoute(p, SansContour(c));
  }
  {
    // 2.5 pecks of 8 make 2: to -6 and -18.
    CycleCourant c = Percage(5, ++n, 4);
    c.ZFin = -20;
    c.Profondeur = 8;
    c.DernierePasse = 2;
    c.TempoPenetration = 1;
    Ajoute(p, SansContour(c));
  }
  {
    // Half a peck to drill: no peck.
    CycleCourant c = Percage(6, ++n, 4);
    c.ZFin = -1;
    c.DernierePasse = 0.5f;
    c.Profondeur = 5;
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Taraudage(++n, 6);
    c.SensRotation = "T";
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = CycleDe(9, ++n, 7, "pointe");
    c.XApproche = 0;
    // A feed per minute of 80 instead of a feed per turn.
    c.TypeAvance = "M";
    c.AvanceMinute = 80;
    c.Profondeur = -2.5f;
    Ajoute(p, SansContour(c));
  }
  {
    // Marks other than "L" are arcs; a direction other than "T" is clockwise.
    CycleCourant c = CycleDe(7, ++n, 8, "finition");
    c.Lubrification = "N";
    PointContour blanc = Arc(40, -30, 10, ' ');
    blanc.LigneArc = ' ';
    Ajoute(p, AvecContour(c, {Ligne(20, -10), Arc(30, -15, 5, 0), blanc}));
  }
  Ajoute(p, SansContour(Butee(++n, 9)));
  Ajoute(p, SansContour(CycleDe(15, ++n, 10, "contre-pointe")));
  // Types 40 to 42 all use tool 11, each under its own cycle number.
  for (int type : {40, 41, 42}) Ajoute(p, SansContour(CycleDe(type, ++n, 11, "fraise")));
  return p;
}

ProjetGeneration TousLesTypesMatra() {
  // The paraxial roughing comes first: cycle 3, profile 1.
  return TousLesTypes(Projet(ConfigMatra(), 9, "MATRA.FCT"), [](CycleProjet& c) {
    CycleCourant& y = c.cycle;
    switch (y.TypeCycle) {
      case 2:
        y.Profondeur = 0.92f;
        y.NbPasses = 5;
        break;
      case 5:
        y.ZFin = -21;
        y.Profondeur = 5;
        y.DernierePasse = 2;
        break;
      case 6:
        y.ZFin = -15;
        y.DernierePasse = 1;
        y.Profondeur = 4;
        y.TempoPenetration = 0.2f;
        y.TempoRetrait = 0.5f;
        y.NRotation = 30;  // raised to range 1
        break;
      case 7: y.NRotation = 5000; break;  // in no range: range 1 stays
      case 12:
        // A contour that runs toward the axis: the X allowance turns negative.
        y.XPremierPoint = 40;
        c.contour = {Ligne(40, -10), Ligne(30, -15), Ligne(20, -30)};
        break;
      default: break;
    }
  });
}

ProjetGeneration VariantesMatra() {
  // Varies the MATRA configuration: no tapping G code, no machine origin code, no range 1 code, no
  // coolant stop code, and G18 as the second init line.
  ProjetGeneration p = Projet(ConfigMatra(), 9, "MATRA.FCT");
  ConfigMachine& cfg = p.config;
  cfg.GTaraudage.clear();
  cfg.GOrigineMachine.clear();
  cfg.MGamme1.clear();
  cfg.MArretArrosage.clear();
  cfg.LigneInit2 = "G18";
  cfg.DepartArrosage = 2;
  int n = 0;
  {
    // Radial paraxial roughing keeps its allowances as stored.
    CycleProjet c = EbaucheAxiale(1, ++n, 1);
    // The first three roughings take corrector numbers 0, 9 and 12.
    c.cycle.NumCorrecteur = 0;
    c.cycle.TypeEbauche = "R";
    c.cycle.SurepaisseurZ = -0.25f;
    c.contour = {Ligne(20, -20), Ligne(10, -25)};
    Ajoute(p, c);
  }
  {
    // A pocket roughing between two paraxial ones: P2, and profile 3 after it.
    CycleProjet c = EbaucheAxiale(12, ++n, 2);
    c.cycle.NumCorrecteur = 9;
    Ajoute(p, c);
  }
  {
    CycleProjet c = EbaucheAxiale(1, ++n, 3);
    c.cycle.NumCorrecteur = 12;
    c.cycle.ZPremierPoint = -30;  // the contour ends at a greater Z: negative W
    Ajoute(p, c);
  }
  {
    // Radial form roughing starts its profile with a Z move.
    CycleProjet c = EbaucheAxiale(13, ++n, 4);
    c.cycle.TypeEbauche = "R";
    Ajoute(p, c);
  }
  {
    CycleCourant c = Filetage(++n, 5);
    // An inside thread of pitch 1.75 from X12 to X16, with a pass count of 0.
    c.TypeFiletage = 2;
    c.XApproche = 12;
    c.XFin = 16;
    c.PasFiletage = 1.75f;
    c.Profondeur = 1.07f;
    c.NbPasses = 0;
    c.Angle1 = 2.5f;
    Ajoute(p, SansContour(c));
  }
  {
    // A groove down to diameter 30 and Z-20, in Z steps of 2.5.
    CycleCourant c = CycleDe(4, ++n, 6, "gorge");
    c.DiamFondGorge = 30;
    c.ZFinGorge = -20;
    c.PasZ = 2.5f;
    c.AvanceTour = 0.15f;
    Ajoute(p, SansContour(c));
  }
  {
    // Half a peck to drill: no peck, and the final feed block carries the feed.
    CycleCourant c = Percage(6, ++n, 7);
    c.ZFin = -1;
    c.DernierePasse = 0.5f;
    c.Profondeur = 5;
    c.TempoRetrait = 1;
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Taraudage(++n, 8);
    c.SensRotation = "T";
    Ajoute(p, SansContour(c));
  }
  {
    // Fifty points and no end mark: all fifty are written.
    CycleCourant c = CycleDe(7, ++n, 9, "finition");
    c.PriseCorrection = "O";
    std::vector<PointContour> points;
    // Point i is a line to X 20 + i/2 and Z -i, running from X20.5 Z-1 to X45 Z-50.
    for (int i = 1; i <= 50; ++i) points.push_back(Ligne(20 + static_cast<float>(i) * 0.5f, -static_cast<float>(i)));
    Ajoute(p, AvecContour(c, points));
  }
  {
    CycleCourant c = CycleDe(8, ++n, 10, "manuel");
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    // A single arc with a blank mark and no line before it.
    Ajoute(p, AvecContour(c, {Arc(30, -5, 5, ' ')}));
  }
  Ajoute(p, SansContour(Butee(++n, 11)));
  Ajoute(p, SansContour(CycleDe(3, ++n, 12, "poche")));
  Ajoute(p, SansContour(CycleDe(42, ++n, 13, "fraise")));
  return p;
}

// racine is joined to "projet/" by plain concatenation, so it must end with a path separator.
IssueGeneration Genere(const ProjetGeneration& p, const DescriptionControleur& controleur, const std::string& racine,
                       Hote& hote) {
  EcritProjet(p, racine);
  EntreeGeneration e;
  e.repProjet = racine + "projet/";
  e.projet = p.projet;
  e.projet.FichierProg = "ARBRE.ISO";
  e.projet.NbCyclesOrdre = static_cast<std::int16_t>(p.ordre.size());
  // The order is stored from index 1: position k+1 gets the k-th number of p.ordre, and
  // NbCyclesOrdre holds the count as std::int16_t.
  for (std::size_t k = 0; k < p.ordre.size(); ++k) e.ordre[k + 1] = static_cast<std::int16_t>(p.ordre[k]);
  e.config = p.config;
  // A fixed date, so every run is stamped the same.
  e.date = "13.12.2024";
  return GenereProgramme(controleur, e, hote);
}

}  // namespace quelor::test
