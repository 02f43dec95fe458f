/*
 * Builds the SIEMENS 820T and FAGOR Conventional Plus test projects: a machine configuration made
 * from default code set 4 or 5 with some codes changed, plus a list of cycles made by small
 * helpers. Every helper that fills a project appends through Ajoute, so `ordre` lists the cycle
 * numbers in insertion order, and those numbers can differ from the position. GenereAvec writes a
 * project under a given control type, reads the project file back into a fresh EtatPartage and
 * runs the generator with a fixed date.
 */
#include "generation/others/ProjetsSiemensFagor.h"

#include "base/Procedures.h"
#include "generation/Generation.h"
#include "machine/CodesDefaut.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "support/Dossier.h"

namespace quelor::test {
namespace {

// Pairs a cycle with its contour points and sets both flags true; SansContour differs only in
// passing no points and setting the first flag false.
CycleProjet AvecContour(CycleCourant c, std::vector<PointContour> points) {
  return {std::move(c), std::move(points), true, true};
}

CycleProjet SansContour(CycleCourant c) { return {std::move(c), {}, false, true}; }

// Starts from ProjetArbre for the given control type and changes only the configuration file name.
Projet ProjetDe(int typeCN, const std::string& config) {
  Projet p = ProjetArbre(typeCN);
  p.FichierConfig = config;
  return p;
}

// NumCycle is read before `c` is moved into the list, so `ordre` gets the cycle's own number and
// not its index. ExempleSiemens adds cycle 3 before 1, so there `ordre` begins 3, 1, 5.
void Ajoute(ProjetGeneration& p, CycleProjet c) {
  p.ordre.push_back(c.cycle.NumCycle);
  p.cycles.push_back(std::move(c));
}

// Two overlapping speed ranges: M41 50 to 1000, M42 1000 to 4000.
void DeuxGammes(ConfigMachine& c) {
  // The two ranges share 1000, so a speed of exactly 1000 falls in both.
  c.MGamme1 = "M41";
  c.GammeMini1 = 50;
  c.GammeMaxi1 = 1000;
  c.MGamme2 = "M42";
  c.GammeMini2 = 1000;
  c.GammeMaxi2 = 4000;
}

// A roughing with stock of 0.5 on X and 0.25 on Z, 2 per pass and 0.3 per turn; callers change
// only what their case needs.
CycleCourant Ebauche(int type, int numero, int outil, const std::string& typeEbauche) {
  CycleCourant c = CycleDe(type, numero, outil, "EBAUCHE");
  c.TypeEbauche = typeEbauche;
  c.SurepaisseurX = 0.5f;
  c.SurepaisseurZ = 0.25f;
  c.ProfondeurPasse = 2;
  c.AvanceTour = 0.3f;
  return c;
}

// A contour with a clockwise arc, a counter-clockwise one of negative radius and lines.
std::vector<PointContour> ContourArbre() {
  return {Ligne(20, -20), Arc(30, -25, 5, 'H'), Arc(40, -30, -5, 'T'), Ligne(50, -30)};
}

// A typeFiletage of 1 gives an outside thread approached at diameter 24, above the end diameter
// 20; any other value gives an inside thread approached at 16. The pitch and the feed per turn are
// both 1.5.
CycleCourant Filetage(int numero, int outil, int typeFiletage, float profondeur, int passes) {
  CycleCourant c = CycleDe(2, numero, outil, typeFiletage == 1 ? "FILET EXT" : "FILET INT");
  c.XApproche = typeFiletage == 1 ? 24.f : 16.f;
  c.ZApproche = 5;
  c.ModeVitesse = "N";
  c.NRotation = 800;
  c.XFin = 20;
  c.ZFin = -30;
  c.PasFiletage = 1.5f;
  c.AvanceTour = 1.5f;
  c.Angle1 = 60;
  c.Angle2 = 29;
  c.TypeFiletage = static_cast<std::int16_t>(typeFiletage);
  c.LongueurSortie = 2;
  c.Profondeur = profondeur;
  c.DernierePasse = 0.05f;
  c.NbFilets = 1;
  c.NbPasses = static_cast<std::int16_t>(passes);
  return c;
}

// The approach at diameter 52 and the bottom at 40.5 put the bottom below the approach, which
// VariantesSiemens reverses. Z runs from -10 to -14.25 in steps of 2 with an insert 3 wide.
CycleCourant Gorge(int numero, int outil) {
  CycleCourant c = CycleDe(4, numero, outil, "GORGE");
  c.XApproche = 52;
  c.ZApproche = -10;
  c.XRetrait = 100;
  c.ZRetrait = -10;
  c.DiamFondGorge = 40.5f;
  c.ZFinGorge = -14.25f;
  c.PasZ = 2;
  c.TempoFinGorge = 0.5f;
  c.Angle1 = 0;
  c.LargeurPlaquette = 3;
  c.AvanceTour = 0.08f;
  return c;
}

// Drills on the axis (X 0) to Z -21 in pecks of 5 with a last pass of 2, with a dwell of 0.2 on
// infeed and 0.5 on retract.
CycleCourant Percage(int type, int numero, int outil) {
  CycleCourant c = CycleDe(type, numero, outil, "FORET D10");
  c.XApproche = 0;
  c.ModeVitesse = "N";
  c.ZFin = -21;
  c.DernierePasse = 2;
  c.Profondeur = 5;
  c.TempoPenetration = 0.2f;
  c.TempoRetrait = 0.5f;
  c.DiamOutil = 10;
  return c;
}

// A feed of 1.5 per turn at 300 turns, with the approach at Z 5 and a depth of -20.
CycleCourant Taraudage(int numero, int outil) {
  CycleCourant c = CycleDe(10, numero, outil, "TARAUD M10");
  c.XApproche = 0;
  c.ZApproche = 5;
  c.ZRetrait = 5;
  c.ModeVitesse = "N";
  c.NRotation = 300;
  c.AvanceTour = 1.5f;
  c.Profondeur = -20;
  return c;
}

CycleCourant Butee(int numero, int outil) {
  CycleCourant c = CycleDe(11, numero, outil, "BUTEE");
  c.XApproche = 0;
  c.ZApproche = 10;
  c.XPremierPoint = 0;
  // 5.0005 lies halfway between 5.000 and 5.001.
  c.ZPremierPoint = 5.0005f;
  c.ModeVitesse = "N";
  return c;
}

// Cycles numbered apart from the machining order: 1 to 16, 20 to 23 and 30 to 33.
ProjetGeneration TousLesTypes(const ConfigMachine& config, int typeCN, const std::string& fichierConfig) {
  // Each of the 24 types gets its own tool, 1 to 24, in array order.
  ProjetGeneration p{config, ProjetDe(typeCN, fichierConfig), {}, {}};
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 30, 31, 32, 33};
  int k = 0;
  for (int type : types) {
    // 7 and 24 share no factor, so k from 0 to 23 gives each number 1 to 24 once, for example 1,
    // 8, 15, 22, 5.
    const int numero = (k * 7) % 24 + 1;
    const int outil = ++k;
    // Cases that end in `continue` append their own cycle; those that `break` (3, 9, 14 and
    // default) fall through to the append after the switch.
    CycleCourant c = CycleDe(type, numero, outil, "OUTIL " + std::to_string(outil));
    switch (type) {
      case 1: {
        // Replaces the whole default cycle, so this one is named EBAUCHE and not OUTIL 1.
        c = Ebauche(1, numero, outil, "A");
        c.CommentaireOperation = "Ebauche (face)";
        c.PriseCorrection = "O";
        c.TypeCorrection = "D";
        Ajoute(p, AvecContour(c, ContourArbre()));
        continue;
      }
      case 2: Ajoute(p, SansContour(Filetage(numero, outil, 1, 1.2f, 4))); continue;
      case 3:
        c.TypeEbauche = "A";
        c.ProfondeurPasse = 1;
        break;
      case 4: Ajoute(p, SansContour(Gorge(numero, outil))); continue;
      case 5:
      case 6: Ajoute(p, SansContour(Percage(type, numero, outil))); continue;
      case 7:
        c.PriseCorrection = "O";
        c.TypeCorrection = "G";
        c.AvanceTour = 0.1f;
        c.NRotation = 30;  // below the first range: raised to its minimum
        Ajoute(p, AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'T'), Ligne(50, -25)}));
        continue;
      case 8:
        c.XPremierPoint = 30;
        c.NRotation = 5000;  // in no range: the code of the cycle before
        Ajoute(p, AvecContour(c, {Ligne(30, -5), Arc(40, -10, 5, 'H'), Arc(50, -15, 5, 'T'), Ligne(60, -15)}));
        continue;
      case 9:
        c.XApproche = 0;
        c.Profondeur = -3;
        c.TypeAvance = "M";
        c.AvanceMinute = 80;
        break;
      case 10: Ajoute(p, SansContour(Taraudage(numero, outil))); continue;
      case 11: Ajoute(p, SansContour(Butee(numero, outil))); continue;
      case 12:
        c.XPremierPoint = 40;
        c.TypeEbauche = "A";
        c.SurepaisseurFinition = 0.3f;
        Ajoute(p, AvecContour(c, {Ligne(40, -10), Ligne(20, -30)}));
        continue;
      case 13:
        c = Ebauche(13, numero, outil, "A");
        c.XApproche = 60;
        c.XPremierPoint = 40;
        c.ZPremierPoint = 1.0625f;  // a tie at thousandths: to the even neighbour
        Ajoute(p, AvecContour(c, {Ligne(40, -10), Ligne(50, -20)}));
        continue;
      case 14:
        c.XPremierPoint = 30;
        c.ZPremierPoint = -1;
        c.XRetraitTireBarre = 30;
        c.ZRetraitTireBarre = 40;
        c.ModeVitesse = "N";
        break;
      default:  // 15, 16 and the driven-tool holes
        c.XFin = 30;
        c.ZFin = -10;
        c.Profondeur = 3;
        c.DiamOutil = 5;
        break;
    }
    // Reached only by types 3, 9 and 14 and the default types, each with the plain CycleDe cycle
    // and the fields set in its case.
    Ajoute(p, SansContour(c));
  }
  return p;
}

}  // namespace

// Default code set 4 with the canned cycles given as L calls (L95, L97, L93, L98, L99). The
// transverse and form roughing codes, the first speed range and the machine origin are cleared.
// The tool change point is X 150 Z 300.
ConfigMachine ConfigSiemens() {
  ConfigMachine c;
  AppliqueCodesDefaut(c, 4);
  c.MChangeOutil = "M06";
  c.MValidPotentiometres = "M48";
  c.MInhibPotentiometres = "M49";
  c.MGamme1.clear();
  c.GOrigineMachine.clear();
  c.GLimiteBroche = "G92";
  c.GAvanceMinute = "G94";
  c.GAvanceTour = "G95";
  c.GDecalageOrigine = "G54";
  c.GEbaucheParaxiale = "L95";
  c.GEbaucheTransversale.clear();
  c.GEbaucheForme.clear();
  c.GFiletage = "L97";
  c.GDefoncage = "L93";
  c.GPercageDebourrage = "L98";
  c.GPercageBrisCopeaux = "L99";
  c.LigneInit1 = "G40 G90";
  c.XChangeOutil = 150;
  c.ZChangeOutil = 300;
  return c;
}

// Default code set 5 plus tailstock and chuck M codes, and G81 with G80 as its cancel.
ConfigMachine ConfigFagor() {
  ConfigMachine c;
  AppliqueCodesDefaut(c, 5);
  c.MAvanceContrePointe = "M21";
  c.MReculContrePointe = "M20";
  c.MSerrageMandrin = "M10";
  c.MDesserrageMandrin = "M11";
  c.GPointage = "G81";
  c.GAnnulCycle = "G80";
  return c;
}

// The cycles are numbered 3, 1, 5, 2, 4, 6, 7, 8 in insertion order. The two threads differ only
// in being outside or inside, each 0.92 deep in 6 passes.
ProjetGeneration ExempleSiemens() {
  ProjetGeneration p{ConfigSiemens(), ProjetDe(10, "SIEMENS.FCT"), {}, {}};
  p.config.LigneInit2 = "G71";
  {
    CycleCourant c = Ebauche(1, 3, 1, "A");
    c.CommentaireOperation = "Ebauche exterieure";
    Ajoute(p, AvecContour(c, ContourArbre()));
  }
  Ajoute(p, SansContour(Filetage(1, 2, 1, 0.92f, 6)));
  {
    CycleCourant c = Ebauche(13, 5, 3, "A");
    c.XApproche = 30;
    c.XPremierPoint = 40;
    c.ZPremierPoint = 0;
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    Ajoute(p, AvecContour(c, {Ligne(40, -15), Ligne(32, -25)}));
  }
  Ajoute(p, SansContour(Filetage(2, 4, 2, 0.92f, 6)));
  Ajoute(p, SansContour(Gorge(4, 5)));
  const struct {
    int type, numero;
  } refuses[] = {{12, 6}, {3, 7}, {21, 8}};
  for (const auto& r : refuses) {
    CycleCourant c = CycleDe(r.type, r.numero, 6, "REFUSE");
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 1;
    Ajoute(p, SansContour(c));
  }
  return p;
}

// ConfigSiemens clears the first range, so the two ranges are added back here for the speed cases
// 7 and 8 of TousLesTypes.
ProjetGeneration TousLesTypesSiemens() {
  ConfigMachine c = ConfigSiemens();
  DeuxGammes(c);
  c.GOrigineMachine = "G75";
  c.DepartArrosage = 1;
  return TousLesTypes(c, 10, "SIEMENS.FCT");
}

// Clears the tool change point, several M codes, the program comment and the spindle feedback
// codes, so the generator takes its branches for absent values. Numbers follow insertion through
// `++n`, starting at 1.
ProjetGeneration VariantesSiemens() {
  ProjetGeneration p{ConfigSiemens(), ProjetDe(10, "SIEMENS.FCT"), {}, {}};
  ConfigMachine& cfg = p.config;
  cfg.XChangeOutil = 0;
  cfg.ZChangeOutil = 0;
  cfg.DepartArrosage = 2;
  cfg.MInhibPotentiometres.clear();
  cfg.MValidPotentiometres.clear();
  cfg.MArretOptionnel.clear();
  cfg.MArretArrosage.clear();
  cfg.MChangeOutil.clear();
  cfg.Question2 = "Reference de la piece usinee";
  p.projet.CommentaireProg.clear();
  p.projet.NumProg = 7;
  p.projet.ReponseQuestion3 = "Acier (C45)";
  int n = 0;
  {
    CycleCourant c = Ebauche(1, ++n, 1, "R");
    c.PriseCorrection = "O";
    c.TypeCorrection = "D";
    c.TypeAvance = "M";
    c.AvanceMinute = 150;
    Ajoute(p, AvecContour(c, {Ligne(40, 0), Ligne(40, -10), Ligne(20, -10)}));
  }
  {
    // The approach on the first point's diameter: as inside.
    CycleCourant c = Ebauche(1, ++n, 2, "A");
    c.XApproche = 20;
    Ajoute(p, AvecContour(c, {Ligne(30, -10)}));
  }
  {
    CycleCourant c = Ebauche(13, ++n, 3, "R");
    c.XApproche = 30;
    // 40.0625 is a tie at thousandths, like the first point of type 13 in TousLesTypes.
    c.XPremierPoint = 40.0625f;
    Ajoute(p, AvecContour(c, {Ligne(40, -10), Ligne(30, -20)}));
  }
  {
    // Neither axial nor radial: no code.
    CycleCourant c = Ebauche(1, ++n, 4, "");
    Ajoute(p, AvecContour(c, {Ligne(30, -10)}));
  }
  {
    CycleCourant c = CycleDe(7, ++n, 5, "FINITION");
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    c.CommentaireOperation = "Finition (cote 20h7)";
    // The arc directions are a blank and a lower case letter, and the last point has a blank kind
    // but carries a radius of 2.5.
    PointContour sansSens = Arc(30, -25, 5, ' ');
    PointContour minuscule = Arc(40, -30, 5, 't');
    PointContour blanc = Ligne(50, -35);
    blanc.LigneArc = ' ';
    blanc.Rayon = 2.5f;
    Ajoute(p, AvecContour(c, {Ligne(20, -20), sansSens, minuscule, blanc}));
  }
  {
    CycleCourant c = CycleDe(8, ++n, 6, "");
    c.XPremierPoint = 30;
    c.PriseCorrection = "O";
    c.TypeCorrection = "D";
    Ajoute(p, AvecContour(c, {Ligne(30, -5), Arc(40, -10, 5, 'T')}));
  }
  {
    CycleCourant c = Taraudage(++n, 7);
    c.SensRotation = "T";
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Percage(6, ++n, 8);
    c.TypeAvance = "M";
    c.AvanceMinute = 60;
    Ajoute(p, SansContour(c));
  }
  Ajoute(p, SansContour(Butee(++n, 9)));
  {
    // Bottom diameter above the approach: the depth stays positive.
    CycleCourant c = Gorge(++n, 10);
    c.XApproche = 30;
    c.DiamFondGorge = 34;
    c.ZRetrait = -20;
    Ajoute(p, SansContour(c));
  }
  // The milling types 40 to 42, which TousLesTypes leaves out.
  for (int type : {40, 41, 42}) {
    CycleCourant c = CycleDe(type, ++n, 11, "FRAISE");
    c.DiamOutil = 8;
    Ajoute(p, SansContour(c));
  }
  Ajoute(p, SansContour(CycleDe(16, ++n, 12, "CONTRE POINTE")));
  return p;
}

// The finishing cycle is flagged as having no contour and gets no points; FichierProg names the
// program that the golden test writes beforehand into the folder.
ProjetGeneration ContourManquantSiemens() {
  ProjetGeneration p{ConfigSiemens(), ProjetDe(10, "SIEMENS.FCT"), {}, {}};
  Ajoute(p, AvecContour(Ebauche(1, 1, 1, "A"), ContourArbre()));
  Ajoute(p, SansContour(CycleDe(7, 2, 2, "FINITION")));
  p.projet.FichierProg = "ARBRE.ISO";
  return p;
}

// A roughing flagged as having a contour but given an empty point list, after a drilling that has
// none.
ProjetGeneration EbaucheVideSiemens() {
  ProjetGeneration p{ConfigSiemens(), ProjetDe(10, "SIEMENS.FCT"), {}, {}};
  Ajoute(p, SansContour(Percage(5, 1, 1)));
  Ajoute(p, AvecContour(Ebauche(13, 2, 2, "A"), {}));
  return p;
}

ProjetGeneration PercageFagor() {
  ProjetGeneration p{ConfigFagor(), ProjetDe(7, "FAGOR.FCT"), {}, {}};
  // With no first initialisation line, the header holds only what the other codes give.
  p.config.LigneInit1.clear();
  p.projet.CommentaireProg = "ESSAI";
  CycleCourant c = Percage(5, 1, 5);
  c.CommentaireOperation = "Percage D10";
  c.NRotation = 1000;
  Ajoute(p, SansContour(c));
  return p;
}

ProjetGeneration EbaucheFagor() {
  ProjetGeneration p{ConfigFagor(), ProjetDe(7, "FAGOR.FCT"), {}, {}};
  p.projet.CommentaireProg = "ESSAI";
  // The largest four-digit program number.
  p.projet.NumProg = 9999;
  CycleCourant c = Ebauche(1, 1, 1, "A");
  c.CommentaireOperation = "Ebauche";
  c.ModeVitesse = "N";
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  Ajoute(p, AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'H'), Ligne(50, -25)}));
  return p;
}

ProjetGeneration TousLesTypesFagor() { return TousLesTypes(ConfigFagor(), 7, "FAGOR.FCT"); }

// The two ranges, G53 as machine origin, no tool change point, no G81 and no tailstock advance
// code. Numbers follow insertion through `++n`.
ProjetGeneration VariantesFagor() {
  ProjetGeneration p{ConfigFagor(), ProjetDe(7, "FAGOR.FCT"), {}, {}};
  ConfigMachine& cfg = p.config;
  DeuxGammes(cfg);
  cfg.GOrigineMachine = "G53";
  cfg.XChangeOutil = 0;
  cfg.ZChangeOutil = 0;
  cfg.LigneInit2.clear();
  cfg.GPointage.clear();
  cfg.DepartArrosage = 2;
  cfg.MAvanceContrePointe.clear();
  cfg.Question2 = "Reference de la piece usinee";
  p.projet.CommentaireProg.clear();
  p.projet.NumProg = 7;
  int n = 0;
  {
    CycleCourant c = Filetage(++n, 5, 2, 1.2f, 4);
    // An inside thread on tool 5 with an empty tool name.
    c.NomOutil.clear();
    c.NRotation = 1500;
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Ebauche(13, ++n, 2, "A");
    c.XApproche = 40;
    c.XPremierPoint = 60;
    c.NRotation = 5000;  // in no range: M42 of the cycle before
    Ajoute(p, AvecContour(c, {Ligne(50, -10), Arc(40, -20, 10, 'T')}));
  }
  Ajoute(p, SansContour(CycleDe(15, ++n, 3, "CONTRE POINTE")));
  {
    CycleCourant c = Ebauche(13, ++n, 4, "R");
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    Ajoute(p, AvecContour(c, {Ligne(40, 0), Ligne(40, -10), Ligne(20, -10)}));
  }
  {
    CycleCourant c = Ebauche(1, ++n, 5, "R");
    c.TypeAvance = "M";
    c.AvanceMinute = 150;
    Ajoute(p, AvecContour(c, {Ligne(40, 0), Ligne(40, -10)}));
  }
  {
    CycleCourant c = CycleDe(7, ++n, 6, "FINITION");
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    Ajoute(p, AvecContour(c, {Ligne(20, -20), Arc(30, -25, 5, 'h'), Ligne(50, -25)}));
  }
  {
    CycleCourant c = CycleDe(9, ++n, 7, "POINTE");
    c.XApproche = 0;
    c.Profondeur = -3;
    Ajoute(p, SansContour(c));
  }
  {
    CycleCourant c = Gorge(++n, 8);
    // No dwell at the groove bottom, unlike the 0.5 that Gorge sets.
    c.TempoFinGorge = 0;
    Ajoute(p, SansContour(c));
  }
  for (int type : {40, 41, 42}) {
    CycleCourant c = CycleDe(type, ++n, 9, "FRAISE");
    c.DiamOutil = 8;
    Ajoute(p, SansContour(c));
  }
  Ajoute(p, SansContour(CycleDe(16, ++n, 10, "CONTRE POINTE")));
  return p;
}

// The thread of the second cycle has 0 passes; FichierProg names the program that the golden test
// writes into the folder first.
ProjetGeneration PassesNullesFagor() {
  ProjetGeneration p{ConfigFagor(), ProjetDe(7, "FAGOR.FCT"), {}, {}};
  Ajoute(p, AvecContour(Ebauche(1, 1, 1, "A"), ContourArbre()));
  Ajoute(p, SansContour(Filetage(2, 2, 1, 1.2f, 0)));
  p.projet.FichierProg = "ARBRE.ISO";
  return p;
}

ProjetGeneration FinitionVideFagor() {
  ProjetGeneration p{ConfigFagor(), ProjetDe(7, "FAGOR.FCT"), {}, {}};
  // A finishing flagged as having a contour but given no points.
  Ajoute(p, AvecContour(CycleDe(7, 1, 1, "FINITION"), {}));
  return p;
}

IssueGeneration GenereAvec(const ProjetGeneration& p, int typeCN, const std::string& racine, Hote& hote) {
  // Works on a copy, so the caller's project keeps its own TypeCN.
  ProjetGeneration q = p;
  q.projet.TypeCN = static_cast<std::int16_t>(typeCN);
  // The project is written and then read back with LitFichierProjet, so the generator sees the
  // fields as the project file stores them. The folder is `racine` followed by "projet/", where
  // EcritProjet puts it.
  EcritProjet(q, racine);
  EtatPartage etat;
  etat.reglages.RepInstallation = racine;
  etat.projet.RepProjet = AjouteBackslash(racine) + "projet/";
  etat.projet.FichierProjet = q.projet.FichierProjet;
  LitFichierProjet(Lit(etat.projet.RepProjet + q.projet.FichierProjet), etat.projet);
  etat.projet.ProjetEnMemoire = 1;
  etat.projet.NomProg = NomProgInitial(etat.projet);
  // A fixed date makes the output comparable with the golden files from one run to the next.
  return GenereLeProgramme(etat, hote, "13.12.2024");
}

}  // namespace quelor::test
