// The project folders of the NUM golden programs, made with the program's own writers. Run
//   tests_core --gtest_also_run_disabled_tests --gtest_filter='ProjetsDoresNum.*'
// to write them again into tests/fixtures/generation (the expected files stay as they are).
#include <gtest/gtest.h>

#include <filesystem>

#include "machine/CodesDefaut.h"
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

constexpr int k760 = 1, k1060 = 2, kTPlus = 3;

const char* Dossier(int typeCN) {
  return typeCN == k760 ? "num-720-760" : typeCN == k1060 ? "num-1020-1060" : "num-tplus";
}

void Ecrit(const ProjetGeneration& p, const std::string& cas) {
  const fs::path racine = fs::path(test::Fixture("generation")) / Dossier(p.projet.TypeCN) / cas;
  fs::remove_all(racine / "projet");
  fs::create_directories(racine);
  test::EcritProjet(p, racine.string() + "/");
}

// The NUM default code set of the controller. The 720-760 set leaves the tailstock and chuck codes
// to the machine: these are the 1060's.
ConfigMachine ConfigNum(int typeCN) {
  ConfigMachine c;
  AppliqueCodesDefaut(c, typeCN);
  if (typeCN == k760) {
    c.MAvanceContrePointe = "M17";
    c.MReculContrePointe = "M18";
    c.MSerrageMandrin = "M26";
    c.MDesserrageMandrin = "M27";
  }
  return c;
}

ProjetGeneration ProjetNum(int typeCN) {
  ProjetGeneration p{ConfigNum(typeCN), test::ProjetArbre(typeCN), {}, {}};
  p.projet.FichierConfig = "NUM.FCT";
  return p;
}

void Ajoute(ProjetGeneration& p, CycleProjet c) {
  p.ordre.push_back(c.cycle.NumCycle);
  p.cycles.push_back(std::move(c));
}
void Ajoute(ProjetGeneration& p, const CycleCourant& c) { Ajoute(p, {c, {}, false, true}); }
void Ajoute(ProjetGeneration& p, const CycleCourant& c, std::vector<PointContour> contour) {
  Ajoute(p, {c, std::move(contour), true, true});
}

// A cycle with neither coolant nor constant cutting speed: four preamble blocks, then the approach.
CycleCourant CycleSimple(int type, int numero, int outil, const std::string& nomOutil) {
  CycleCourant c = CycleDe(type, numero, outil, nomOutil);
  c.Lubrification = "N";
  c.ModeVitesse = "N";
  return c;
}

// The NUM TPlus example of the frame: one driven-tool drilling, refused.
ProjetGeneration ExempleTPlus() {
  ProjetGeneration p = ProjetNum(kTPlus);
  p.projet.CommentaireProg = "ESSAI";
  CycleCourant c = CycleDe(21, 1, 5, "FORET D8");
  c.CommentaireOperation = "PERCAGE";
  c.XFin = 30;
  c.ZFin = -10;
  c.Profondeur = 3;
  Ajoute(p, c);
  return p;
}

const std::vector<PointContour> kProfil = {Ligne(20, -10), Arc(30, -15, 5, 'T'), Ligne(40, -15)};

// The finishing cycle of the preamble's example: range, coolant at the tool change, constant
// cutting speed, compensation on the right.
CycleCourant FinitionPreambule() {
  CycleCourant c = CycleDe(7, 1, 1, "FINITION");
  c.CommentaireOperation = "FINITION PROFIL";
  c.NRotation = 1200;
  c.AvanceTour = 0.1f;
  c.XApproche = 60;
  c.ZApproche = 2;
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  return c;
}

ProjetGeneration ExemplePreambule() {
  ProjetGeneration p = ProjetNum(k1060);
  p.config.VitesseBrocheMaxi = 3500;
  Ajoute(p, FinitionPreambule(), kProfil);
  return p;
}

ProjetGeneration ExempleButee() {
  ProjetGeneration p = ExemplePreambule();
  p.cycles.clear();
  p.ordre.clear();
  CycleCourant c = FinitionPreambule();
  c.TypeCycle = 11;
  c.Lubrification = "N";
  c.ModeVitesse = "N";
  Ajoute(p, c);
  return p;
}

// A contour cycle whose entry block follows N120: coolant at the tool change, constant rpm.
ProjetGeneration ExempleContour(int typeCN, int type, char cote, char sens) {
  ProjetGeneration p = ProjetNum(typeCN);
  CycleCourant c = CycleDe(type, 1, 1, "FINITION");
  c.ModeVitesse = "N";
  c.PriseCorrection = "O";
  c.TypeCorrection = std::string(1, cote);
  c.XRetrait = 50;
  c.ZRetrait = 5;
  Ajoute(p, c, {Ligne(20, -10), Arc(30, -15, 5, sens), Ligne(40, -15)});
  return p;
}

// A finishing contour file of 51 records (a copied file keeps them all): the profile is points 1
// to 50, and the far point 51 is never written.
ProjetGeneration Contour51Points() {
  ProjetGeneration p = ExempleContour(k1060, 7, 'D', 'T');
  std::vector<PointContour>& points = p.cycles[0].contour;
  points.clear();
  for (int k = 1; k <= 50; ++k) points.push_back(Ligne(static_cast<float>(20 + k), static_cast<float>(-k)));
  points.push_back(Ligne(200, -200));
  return p;
}

ProjetGeneration ExempleFiletage() {
  ProjetGeneration p = ProjetNum(k1060);
  CycleCourant c = CycleSimple(2, 1, 3, "FILETAGE");
  c.XFin = 18.16f;
  c.ZFin = -30;
  c.PasFiletage = 2.5f;
  c.TypeFiletage = 1;
  c.LongueurSortie = 2;
  c.Profondeur = 1.53f;
  c.DernierePasse = 0.05f;
  c.NbFilets = 1;
  c.NbPasses = 11;
  Ajoute(p, c);
  return p;
}

CycleCourant Gorge(int numero) {
  CycleCourant c = CycleSimple(4, numero, 4, "GORGE");
  c.DiamFondGorge = 20;
  c.CorrecteurFlanc2 = 11;
  c.ZFinGorge = -25;
  c.PasZ = 3;
  c.AvanceTour = 0.05f;
  c.TempoFinGorge = 0.5f;
  return c;
}

ProjetGeneration ExempleGorge(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  Ajoute(p, Gorge(1));
  return p;
}

// Constant cutting speed without coolant: the body follows N130.
ProjetGeneration ExemplePercage() {
  ProjetGeneration p = ProjetNum(k1060);
  CycleCourant c = CycleDe(5, 1, 6, "FORET D10");
  c.Lubrification = "N";
  c.XFin = 0;
  c.ZFin = -30;
  c.Profondeur = 5;
  c.DernierePasse = 1;
  c.AvanceTour = 0.1f;
  c.TempoPenetration = 0.5f;
  c.TempoRetrait = 1;
  Ajoute(p, c);
  return p;
}

CycleCourant Taraud(int numero) {
  CycleCourant c = CycleDe(10, numero, 8, "TARAUD M10");
  c.Lubrification = "N";
  c.XApproche = 0;
  c.ZApproche = 5;
  c.ZRetrait = 5;
  c.NRotation = 300;
  c.AvanceTour = 1.5f;
  c.Profondeur = -20;
  c.DiamOutil = 10;
  return c;
}

ProjetGeneration ExempleTaraudageManuel(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  p.config.GTaraudage.clear();
  Ajoute(p, Taraud(1));
  return p;
}

// Tailstock out, bar stop, bar puller, tailstock in.
void ButeeEtContrePointe(ProjetGeneration& p, int premier) {
  Ajoute(p, CycleDe(15, premier, 0, ""));
  CycleCourant butee = CycleSimple(11, premier + 1, 1, "Butee");
  butee.CommentaireOperation = "Mise piece en butee";
  butee.XApproche = 50;
  butee.ZApproche = 5;
  butee.XPremierPoint = 0;
  butee.ZPremierPoint = 1;
  butee.XRetrait = 50;
  butee.ZRetrait = 10;
  Ajoute(p, butee);
  CycleCourant tire = butee;
  tire.TypeCycle = 14;
  tire.NumCycle = static_cast<std::int16_t>(premier + 2);
  tire.NumOutil = tire.NumCorrecteur = 2;
  tire.NomOutil = "Tire barre";
  tire.CommentaireOperation = "Operation tire barre";
  tire.XPremierPoint = 30;
  tire.ZPremierPoint = -2;
  tire.XRetraitTireBarre = 30;
  tire.ZRetraitTireBarre = -52;
  Ajoute(p, tire);
  Ajoute(p, CycleDe(16, premier + 3, 0, ""));
}

ProjetGeneration ExempleButeeContrePointe(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  ButeeEtContrePointe(p, 1);
  return p;
}

// Ranges 1 (M41, 50-1000) and 2 (M42, 800-4000) overlap; speeds below, inside and above them.
ProjetGeneration Gammes() {
  ProjetGeneration p = ProjetNum(k1060);
  p.config.GammeMaxi1 = 1000;
  p.config.MGamme2 = "M42";
  p.config.GammeMini2 = 800;
  p.config.GammeMaxi2 = 4000;
  int n = 0;
  for (float vitesse : {5000.f, 30.f, 600.f, 900.f, 1000.f, 5000.f}) {
    CycleCourant c = CycleSimple(9, ++n, 2, "FORET A CENTRER");
    c.XApproche = 0;
    c.NRotation = vitesse;
    c.Profondeur = -3;
    Ajoute(p, c);
  }
  return p;
}

// Every type the controller takes or refuses, cycle numbers apart from the machining order.
ProjetGeneration TousLesTypes(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  std::vector<int> types = {2, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16};
  if (typeCN == k760) types.push_back(12);
  if (typeCN != k1060)
    for (int t : {20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42}) types.push_back(t);
  int k = 0;
  for (int type : types) {
    const int numero = (k * 7) % 24 + 1;
    ++k;
    CycleCourant c = CycleDe(type, numero, k, "OUTIL " + std::to_string(k));
    c.CommentaireOperation = "Operation " + std::to_string(k);
    switch (type) {
      case 2:
        c.XApproche = 24;
        c.ZApproche = 5;
        c.ModeVitesse = "N";
        c.NRotation = 800;
        c.XFin = 20;
        c.ZFin = -30;
        c.PasFiletage = 2.5f;
        c.Angle1 = 0;
        c.Angle2 = 30;
        c.TypeFiletage = 1;
        c.LongueurSortie = 1;
        c.Profondeur = 1.5f;
        c.DernierePasse = 0.05f;
        c.NbFilets = 2;
        c.NbPasses = 6;
        break;
      case 4:
        c = Gorge(numero);
        c.NumOutil = c.NumCorrecteur = static_cast<std::int16_t>(k);
        c.Angle1 = -15;
        break;
      case 5:
      case 6:
        c.XApproche = 0;
        c.ModeVitesse = "N";
        c.ZFin = -21;
        c.DernierePasse = 2;
        c.Profondeur = 5;
        c.TempoPenetration = type == 6 ? 0.2f : 0;
        c.TempoRetrait = 0.5f;
        c.DiamOutil = 10;
        break;
      case 7:
        c.PriseCorrection = "O";
        c.TypeCorrection = "G";
        c.AvanceTour = 0.1f;
        c.XPremierPoint = 12.3456f;  // written rounded to thousandths
        Ajoute(p, c, {Ligne(20, -20), Arc(30, -25, 5, 'T'), Ligne(50.0625f, -25)});
        continue;
      case 8:
        c.XPremierPoint = 30;
        Ajoute(p, c, {Ligne(30, -5), Arc(40, -10, 5, 'H'), Arc(50, -15, -5, 'T'), Ligne(60, -15)});
        continue;
      case 9:
        c.XApproche = 0;
        c.Profondeur = -3;
        break;
      case 10:
        c = Taraud(numero);
        c.NumOutil = c.NumCorrecteur = static_cast<std::int16_t>(k);
        break;
      case 11:
        c.XApproche = 0;
        c.ZApproche = 10;
        c.XPremierPoint = 0;
        c.ZPremierPoint = 5;
        c.ModeVitesse = "N";
        break;
      case 12:
        c.TypeEbauche = "A";
        c.SurepaisseurFinition = 0.3f;
        c.ProfondeurPasse = 1.5f;
        Ajoute(p, c, {Ligne(40, -10), Ligne(30, -15), Ligne(20, -30)});
        continue;
      case 14:
        c.XPremierPoint = 30;
        c.ZPremierPoint = -2;
        c.XRetraitTireBarre = 30;
        c.ZRetraitTireBarre = -52;
        break;
      default:  // 15, 16 and the driven-tool cycles
        c.XFin = 30;
        c.ZFin = -10;
        c.Profondeur = 3;
        c.DiamOutil = 5;
        break;
    }
    Ajoute(p, c);
  }
  return p;
}

// The branches the default configuration and cycles do not take.
ProjetGeneration Variantes(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  ConfigMachine& cfg = p.config;
  cfg.LigneInit2 = "G18";
  cfg.GOrigineMachine.clear();
  cfg.DepartArrosage = 2;
  cfg.MChangeOutil.clear();
  cfg.GAnnulCycle.clear();
  cfg.MArretOptionnel.clear();
  if (typeCN == kTPlus) {
    // No canned centring or tapping, no spindle range.
    cfg.GPointage.clear();
    cfg.GTaraudage.clear();
    cfg.MGamme1.clear();
  }
  cfg.Question2 = "Reference (piece)";
  p.projet.CommentaireProg.clear();
  p.projet.NumProg = 7;
  p.projet.ReponseQuestion3 = "Acier (C45)";
  int n = 0;
  {
    // Above every range in the first cycle: no range code yet.
    CycleCourant c = Taraud(++n);
    c.NRotation = 5000;
    c.SensRotation = "T";
    c.TypeAvance = "M";
    c.AvanceMinute = 450;
    Ajoute(p, c);
  }
  {
    CycleCourant c = CycleDe(9, ++n, 2, "");
    c.XApproche = 0;
    c.TypeAvance = "M";
    c.Profondeur = -3;
    Ajoute(p, c);
  }
  {
    CycleCourant c = CycleDe(7, ++n, 3, "FINITION (R0.4)");
    c.CommentaireOperation = "Profil (cote 20)";
    c.SensRotation = "h";
    c.PriseCorrection = "N";
    c.TypeCorrection = "G";
    PointContour minuscule = Ligne(50, -20);
    minuscule.LigneArc = 'l';  // only a capital L is a line
    Ajoute(p, c, {Ligne(20, -10), Arc(30, -15, 0, 'h'), Arc(40, -20, 5, ' '), minuscule});
  }
  {
    CycleCourant c = CycleDe(8, ++n, 4, "OUTIL");
    Ajoute(p, c, std::vector<PointContour>{});
  }
  {
    CycleCourant c = CycleSimple(11, ++n, 5, "BUTEE");
    c.Lubrification = "O";
    c.XPremierPoint = 12.3456f;
    c.ZPremierPoint = 0.0625f;
    Ajoute(p, c);
  }
  {
    CycleCourant c = Gorge(++n);
    c.PasZ = 0;
    Ajoute(p, c);
  }
  return p;
}

// A finishing cycle whose contour file is gone, after a complete cycle; an earlier program is there.
ProjetGeneration ContourManquant(int typeCN) {
  ProjetGeneration p = ExempleGorge(typeCN);
  Ajoute(p, CycleDe(7, 2, 2, "FINITION"));
  p.projet.FichierProg = "ARBRE.ISO";
  return p;
}

// A finishing contour of no point.
ProjetGeneration FinitionSansPoint(int typeCN) {
  ProjetGeneration p = ExempleGorge(typeCN);
  Ajoute(p, CycleDe(7, 2, 2, "FINITION"), std::vector<PointContour>{});
  return p;
}

// No spindle range on the 720-760: a bar stop goes through, the grooving cycle stops the run.
ProjetGeneration SansGamme() {
  ProjetGeneration p = ProjetNum(k760);
  p.config.MGamme1 = "  ";
  p.projet.FichierProg = "ARBRE.ISO";
  CycleCourant butee = CycleSimple(11, 1, 1, "BUTEE");
  Ajoute(p, butee);
  Ajoute(p, Gorge(2));
  return p;
}

// The roughing examples' contours: finished X20 Z0 to X40 Z-50 by a clockwise arc, raw stock
// around it.
const std::vector<PointContour> kFini = {Ligne(20, -20), Arc(40, -30, 10, 'H'), Ligne(40, -50)};
const std::vector<PointContour> kBrut = {Ligne(40, -50), Ligne(50, -50), Ligne(50, 0), Ligne(20, 0)};

// A roughing cycle whose body follows N120: coolant at the tool change, constant rpm,
// compensation on the right, first point X20 Z0.
CycleCourant Ebauche(int type, int numero, const std::string& sens) {
  CycleCourant c = CycleDe(type, numero, 1, "EBAUCHE");
  c.ModeVitesse = "N";
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  c.TypeEbauche = sens;
  c.SurepaisseurX = 0.5f;
  c.SurepaisseurZ = 0.25f;
  c.ProfondeurPasse = 1;
  c.AvanceTour = 0.3f;
  return c;
}

void AjouteParaxiale(ProjetGeneration& p, const CycleCourant& c) {
  CycleProjet cp{c, kFini, true, true};
  cp.brut = kBrut;
  cp.avecPTB = true;
  Ajoute(p, cp);
}

ProjetGeneration ExempleEbaucheParaxiale(const std::string& sens) {
  ProjetGeneration p = ProjetNum(k1060);
  AjouteParaxiale(p, Ebauche(1, 1, sens));
  return p;
}

CycleCourant EbauchePoche(int numero, const std::string& sens) {
  CycleCourant c = Ebauche(12, numero, sens);
  c.XApproche = 60;
  c.ZApproche = 2;
  c.SurepaisseurFinition = 0.25f;
  c.ProfondeurPasse = 2;
  c.Angle1 = -90;
  c.Angle2 = -135;
  c.AngleRemontee = -30;
  c.CopeauMini = 0.5f;
  c.GardePositionnement = 1;
  c.AvancePenetration = 0.1f;
  c.LimiteZone = 0;
  return c;
}

ProjetGeneration ExempleEbauchePoche() {
  ProjetGeneration p = ProjetNum(k1060);
  Ajoute(p, EbauchePoche(1, "A"), kFini);
  return p;
}

const std::vector<PointContour> kGorge = {Ligne(30, -10), Ligne(30, -20), Ligne(40, -25)};

CycleCourant GorgePoche(int numero, const std::string& sens) {
  CycleCourant c = Ebauche(3, numero, sens);
  c.XPremierPoint = 40;
  c.ZPremierPoint = -5;
  c.PriseCorrection = "N";
  c.AvanceTour = 0.2f;
  c.Angle1 = -150;
  c.GardePositionnement = 1;
  c.AvancePenetration = 0.1f;
  return c;
}

ProjetGeneration ExempleGorgePoche() {
  ProjetGeneration p = ProjetNum(k1060);
  Ajoute(p, GorgePoche(1, "A"), kGorge);
  return p;
}

// Form roughing along X, outside or bored from inside; constant cutting speed without coolant puts
// the body after N130.
CycleCourant FormeAxiale(int numero, bool interieur) {
  CycleCourant c = Ebauche(13, numero, "A");
  c.Lubrification = "N";
  c.ModeVitesse = "V";
  c.XApproche = interieur ? 18.f : 52.f;
  c.ZApproche = 2;
  c.XRetrait = interieur ? 16.f : 60.f;
  c.ZRetrait = 5;
  c.XPremierPoint = interieur ? 40.f : 20.f;
  c.TypeCorrection = interieur ? "G" : "D";
  c.SurepaisseurZ = 0.2f;
  c.ProfondeurPasse = 2;
  return c;
}

const std::vector<PointContour> kFormeExterieure = {Ligne(20, -15), Arc(40, -25, 10, 'T'), Ligne(50, -25)};
const std::vector<PointContour> kFormeInterieure = {Ligne(40, -10), Arc(30, -15, 5, 'H'), Ligne(24, -15)};

ProjetGeneration ExempleFormeAxiale(bool interieur) {
  ProjetGeneration p = ProjetNum(k1060);
  Ajoute(p, FormeAxiale(1, interieur), interieur ? kFormeInterieure : kFormeExterieure);
  return p;
}

// Form roughing along Z: approach X64 Z2, first point X60 Z0.
CycleCourant FormeRadiale(int numero) {
  CycleCourant c = Ebauche(13, numero, "R");
  c.XApproche = 64;
  c.ZApproche = 2;
  c.XRetrait = 100;
  c.ZRetrait = 10;
  c.XPremierPoint = 60;
  return c;
}

const std::vector<PointContour> kFormeRadiale = {Ligne(40, 0), Arc(30, -5, 5, 'T')};

ProjetGeneration ExempleFormeRadiale() {
  ProjetGeneration p = ProjetNum(k1060);
  Ajoute(p, FormeRadiale(1), kFormeRadiale);
  return p;
}

// The driven-tool examples: drilling at three C positions on the face, or two radial holes.
CycleCourant Trous(int type, int numero) {
  CycleCourant c = CycleDe(type, numero, 1, "Foret D=8");
  c.NRotation = 1500;
  c.TypeAvance = "M";
  c.AvanceMinute = 80;
  c.XApproche = type >= 30 ? 44.f : 40.f;
  c.ZApproche = type >= 30 ? -15.f : 2.f;
  c.XFin = 20;
  c.ZFin = -15;
  c.Profondeur = 4;
  c.DernierePasse = 1;
  return c;
}

ProjetGeneration ExempleTrous(bool radial) {
  ProjetGeneration p = ProjetNum(k1060);
  if (radial)
    Ajoute(p, Trous(31, 1), {Ligne(0, 20), Ligne(90, 18)});
  else
    Ajoute(p, Trous(21, 1), {Ligne(0, 40), Ligne(120, 40), Ligne(240, 40)});
  return p;
}

CycleCourant FraisageAxial(int numero) {
  CycleCourant c = CycleDe(40, numero, 5, "Fraise D=10");
  c.NRotation = 3000;
  c.TypeAvance = "M";
  c.AvanceMinute = 120;
  c.AngleOrigine = -30;
  c.DiamPiece = 50;
  c.AngleApproche = 12.5f;
  c.XApproche = 60;
  c.ZApproche = 2;
  c.Profondeur = -3;
  c.PriseCorrection = "O";
  c.TypeCorrection = "G";
  c.XPremierPoint = 15;
  c.ZPremierPoint = -10;
  c.XRetrait = 80;
  c.ZRetrait = 50;
  c.DiamOutil = 10;
  return c;
}

const std::vector<PointContour> kFraisage = {Ligne(15, 10), Arc(5, 20, 10, 'T'), Ligne(0, 20)};

ProjetGeneration ExempleFraisageAxial() {
  ProjetGeneration p = ProjetNum(k1060);
  Ajoute(p, FraisageAxial(1), kFraisage);
  return p;
}

// The axial milling with the coolant at the approach ends on N250; the straight and the helical
// slot follow it.
ProjetGeneration ExempleRainures() {
  ProjetGeneration p = ProjetNum(k1060);
  p.config.DepartArrosage = 2;
  Ajoute(p, FraisageAxial(1), kFraisage);
  CycleCourant droite = CycleDe(41, 2, 6, "Fraise D=6");
  droite.NRotation = 2500;
  droite.SensRotation = "T";
  droite.TypeAvance = "M";
  droite.AvanceMinute = 80;
  droite.AngleOrigine = 90;
  droite.XApproche = 50;
  droite.ZApproche = 5;
  droite.XPremierPoint = 34;
  droite.ZPremierPoint = 0;
  droite.XRetrait = 60;
  droite.ZRetrait = 10;
  droite.DiamOutil = 6;
  Ajoute(p, droite, {Ligne(34, -30), Arc(40, -33, 3, 'H'), Ligne(50, -33)});
  CycleCourant helice = droite;
  helice.TypeCycle = 42;
  helice.NumCycle = 3;
  helice.NumOutil = helice.NumCorrecteur = 7;
  helice.NomOutil = "Fraise D=4";
  helice.NRotation = 3000;
  helice.SensRotation = "H";
  helice.TypeAvance = "T";
  helice.AvanceTour = 0.05f;
  helice.Lubrification = "N";
  helice.AngleOrigine = 0;
  helice.DiamOutil = 4;
  Ajoute(p, helice, {Ligne(0, 0), Ligne(50, -20)});
  return p;
}

// Every roughing type in both directions, and the form roughing's other branches: bored from
// inside with the approach on the first point, a negative stock along Z, a direction that is
// neither "A" nor "R", fifty points, empty codes.
ProjetGeneration Ebauches(int typeCN) {
  ProjetGeneration p = ProjetNum(typeCN);
  p.config.GGorgePoche.clear();
  int n = 0;
  for (const char* sens : {"A", "R"}) {
    AjouteParaxiale(p, Ebauche(1, ++n, sens));
    Ajoute(p, GorgePoche(++n, sens), kGorge);
    Ajoute(p, EbauchePoche(++n, sens), kFini);
  }
  {
    // The raw stock starts on the finished contour's last point: no link block.
    CycleCourant c = Ebauche(1, ++n, "A");
    c.TypeCorrection = "G";
    CycleProjet cp{c, kFini, true, true};
    cp.brut = {Ligne(40, -50), Ligne(40, -50.5f), Arc(45, -52, 2, 'T')};
    cp.avecPTB = true;
    Ajoute(p, cp);
  }
  Ajoute(p, FormeAxiale(++n, false), kFormeExterieure);
  {
    CycleCourant c = FormeAxiale(++n, true);
    c.XApproche = c.XPremierPoint;  // inside, no stock: one pass at the allowance
    c.PriseCorrection = "N";
    c.SurepaisseurZ = 0.2504f;
    c.ProfondeurPasse = 0.5f;
    Ajoute(p, c, kFormeInterieure);
  }
  Ajoute(p, FormeRadiale(++n), kFormeRadiale);
  {
    CycleCourant c = FormeRadiale(++n);
    c.ZApproche = -2;  // below the first point
    c.TypeCorrection = "G";
    c.SurepaisseurZ = 0;
    c.ProfondeurPasse = 0.5f;
    std::vector<PointContour> cinquante;
    for (int i = 1; i <= 50; ++i)
      cinquante.push_back(i % 7 == 0 ? Arc(60 - 0.5f * i, -0.25f * i, 2, i % 2 ? 'T' : 'H')
                                     : Ligne(60 - 0.5f * i, -0.25f * i - 0.0625f));
    Ajoute(p, c, cinquante);
  }
  {
    CycleCourant c = FormeRadiale(++n);
    c.TypeEbauche = "a";  // no body
    Ajoute(p, c, kFormeRadiale);
  }
  return p;
}

// The driven-tool cycles of every kind, each with its own branches.
ProjetGeneration AxeC() {
  ProjetGeneration p = ProjetNum(k1060);
  p.config.GPointage.clear();
  p.config.GCylindrique.clear();
  int n = 0;
  for (int type : {20, 21, 22, 23, 30, 31, 32, 33}) {
    CycleCourant c = Trous(type, ++n);
    c.CommentaireOperation = "Trous " + std::to_string(type);
    c.Profondeur = type % 10 == 0 || type % 10 == 3 ? (type >= 30 ? 36.f : -6.f) : 4.f;
    c.TempoPenetration = 0.2f;
    c.TempoRetrait = 0.5f;
    if (type == 22 || type == 32) c.SensRotation = "T";
    if (type == 23) c.TypeAvance = "T";
    if (type == 33) c.Lubrification = "N";
    if (type == 20)
      Ajoute(p, c, std::vector<PointContour>{});  // no hole in the table: one at C0
    else if (type == 30)
      Ajoute(p, c, {Ligne(45, 30)});
    else
      Ajoute(p, c, {Ligne(0, 40), Ligne(90, 38.5f), Ligne(180, 40), Ligne(-90, 40)});
  }
  {
    CycleCourant c = FraisageAxial(++n);
    c.AngleOrigine = 0;
    c.DiamPiece = 0;  // no approach angle
    c.PriseCorrection = "N";
    c.TypeAvance = "T";
    c.AvanceTour = 0.05f;
    Ajoute(p, c, {Ligne(15, 10), Arc(5, 20, 10, 'H'), Arc(0, 25, 5, 'h')});
  }
  {
    CycleCourant c = FraisageAxial(++n);
    c.TypeCycle = 41;
    c.AngleOrigine = -45;
    c.PriseCorrection = "O";
    c.TypeAvance = "T";
    c.AvanceTour = 0.04f;
    Ajoute(p, c, std::vector<PointContour>{});
  }
  {
    CycleCourant c = FraisageAxial(++n);
    c.TypeCycle = 42;
    c.AngleOrigine = 30;
    Ajoute(p, c, {Arc(0, 0, 4, 'H'), Arc(30, -10, 20, 'H'), Arc(60, -20, 20, 'T')});
  }
  return p;
}

const std::string kAncien = "%100(ARBRE)\r\n(programme d'avant)\r\nN70 M02\r\n";

TEST(ProjetsDoresNum, DISABLED_Ecrit) {
  Ecrit(ExempleTPlus(), "exemple");
  Ecrit(ExemplePreambule(), "exemple-preambule");
  Ecrit(ExempleButee(), "exemple-preambule-butee");
  Ecrit(ExempleContour(k1060, 7, 'D', 'T'), "exemple-profil");
  Ecrit(ExempleContour(k760, 8, 'G', 'H'), "exemple-finition-manuelle");
  Ecrit(Contour51Points(), "contour-51-points");
  Ecrit(ExempleFiletage(), "exemple-filetage");
  Ecrit(ExempleGorge(kTPlus), "exemple-gorge");
  Ecrit(ExempleGorge(k760), "exemple-gorge");
  Ecrit(ExemplePercage(), "exemple-percage");
  Ecrit(ExempleTaraudageManuel(k1060), "exemple-taraudage-manuel");
  Ecrit(ExempleTaraudageManuel(k760), "exemple-taraudage-manuel");
  Ecrit(ExempleButeeContrePointe(k1060), "exemple-butee-contre-pointe");
  Ecrit(ExempleButeeContrePointe(kTPlus), "exemple-butee-contre-pointe");
  Ecrit(Gammes(), "gammes");
  for (int typeCN : {k760, k1060, kTPlus}) {
    Ecrit(TousLesTypes(typeCN), "tous-les-types");
    Ecrit(Variantes(typeCN), "variantes");
  }
  Ecrit(ContourManquant(k1060), "arret-contour-manquant");
  test::Ecrit(test::Fixture("generation/num-1020-1060/arret-contour-manquant/projet/ARBRE.ISO"), kAncien);
  Ecrit(FinitionSansPoint(kTPlus), "arret-finition-sans-point");
  Ecrit(SansGamme(), "arret-sans-gamme");
  Ecrit(ExempleEbaucheParaxiale("A"), "exemple-ebauche-paraxiale");
  Ecrit(ExempleEbaucheParaxiale("R"), "exemple-ebauche-paraxiale-radiale");
  Ecrit(ExempleEbauchePoche(), "exemple-ebauche-poche");
  Ecrit(ExempleGorgePoche(), "exemple-gorge-poche");
  Ecrit(ExempleFormeAxiale(false), "exemple-ebauche-forme-axiale");
  Ecrit(ExempleFormeAxiale(true), "exemple-ebauche-forme-interieure");
  Ecrit(ExempleFormeRadiale(), "exemple-ebauche-forme-radiale");
  Ecrit(ExempleTrous(false), "exemple-trous-axiaux");
  Ecrit(ExempleTrous(true), "exemple-trous-radiaux");
  Ecrit(ExempleFraisageAxial(), "exemple-fraisage-axial");
  Ecrit(ExempleRainures(), "exemple-rainures");
  for (int typeCN : {k760, k1060, kTPlus}) Ecrit(Ebauches(typeCN), "ebauches");
  Ecrit(AxeC(), "axe-c");
  test::Ecrit(test::Fixture("generation/num-720-760/arret-sans-gamme/projet/ARBRE.ISO"), kAncien);
}

}  // namespace
}  // namespace quelor
