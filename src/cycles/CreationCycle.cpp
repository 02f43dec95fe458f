/*
 * Prepares a new cycle in the shared state before and after the common dialog. PrepareCreation
 * runs, per procedure, the free number from NumeroCycleLibre, the defaults of InitParametresCycle
 * or DefautsPropres, the identity from kIdentites, the tool picture from ImageOutilType and the
 * material's data through PrendMatiere, in an order that decides which value wins. After the
 * common dialog's OK, DefautsPartieType fills the type's own fields and ChaineType lists the
 * dialogs still to run. ChaineModification gives the chain for reopening a stored cycle, and the
 * tailstock types bypass all dialogs through CreeCycleContrePointe.
 */
#include "cycles/CreationCycle.h"

#include <array>
#include <string>

#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "cycles/CalculsCoupe.h"
#include "modele/EtatPartage.h"
#include "project/CommandesProjet.h"
#include "project/FichierProjet.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// Identite scans this table linearly. For a type missing from it (11, 14), Identite returns
// nullptr and DefinitIdentite changes nothing. Type 2's designation is replaced by
// DesignationFiletage in the threading creation.
constexpr IdentiteCycle kIdentites[] = {
    {1, "Cycle d'ébauche paraxial", "Ebauche", "Outil ebauche"},
    {13, "Cycle d'ébauche de forme/Suivi de profil", "Ebauche", "Outil ebauche"},
    {12, "Cycle d'ébauche et de Poche", "Ebauche et Poche", "Outil a copier"},
    {3, "Cycle de Poche ou de Gorge", "Gorge", "Outil ebauche"},
    {4, "Cycle de défonçage", "Defoncage", "Outil a gorge"},
    {7, "Cycle de contournage finition", "Finition", "Outil finition"},
    {8, "Cycle Opérations manuelles", "Operations manuelles", "Outil"},
    {2, "Cycle de filetage extérieur", "Filetage", "Outil a fileter"},
    {5, "Cycle de perçage débourrage", "Percage debourrage", "Foret D="},
    {6, "Cycle de perçage brise copeaux", "Percage brise copeaux", "Foret D="},
    {9, "Cycle de pointage - centrage", "Pointage", "Foret D="},
    {10, "Cycle de taraudage", "Taraudage", "Taraud M"},
    {20, "Cycle de pointage - centrage AXIAL", "Pointage AXIAL", "Foret D="},
    {21, "Cycle de perçage débourrage AXIAL", "Percage debourrage AXIAL", "Foret D="},
    {22, "Cycle de perçage brise copeaux AXIAL", "Percage brise copeaux AXIAL", "Foret D="},
    {23, "Cycle de taraudage AXIAL", "Taraudage AXIAL", "Taraud M"},
    {30, "Cycle de pointage - centrage RADIAL", "Pointage RADIAL", "Foret D="},
    {31, "Cycle de perçage débourrage RADIAL", "Percage debourrage RADIAL", "Foret D="},
    {32, "Cycle de perçage brise copeaux RADIAL", "Percage brise copeaux RADIAL", "Foret D="},
    {33, "Cycle de taraudage RADIAL", "Taraudage RADIAL", "Taraud M"},
    {40, "Cycle de fraisage O. T. Axe C Axial", "Fraisage axial", "Fraise D="},
    {41, "Fraisage rainure droite O. T. Radial", "Fraisage rainure droite Radial", "Fraise D="},
    {42, "Fraisage rainure hélicoïdale O.T. Radial", "Fraisage rainure helicoidale", "Fraise D="},
    {15, "Sortie contre pointe", "Sortie contre pointe", ""},
    {16, "Rentrée contre pointe", "Rentrée contre pointe", ""},
};

using E = Etape;
// ChaineType returns spans over these static arrays. The driven-tool drilling chains add
// EffacePoints and the hole grid after the depth dialog. The roughing chains ask for the finished
// contour type and, for types 1 and 12, the blank type.
constexpr std::array kChaineEbauche = {E::SaisieEbauche, E::ChoixTypeContour, E::ChoixTypeBrut};
constexpr std::array kChaineForme = {E::SaisieEbauche, E::ChoixTypeContour};
constexpr std::array kChaineEbauchePoche = {E::SaisieEbauchePoche, E::EffacePoints, E::ChoixTypeContour,
                                            E::ChoixTypeBrut};
constexpr std::array kChainePoche = {E::SaisiePoche, E::EffacePoints, E::ChoixTypeContour};
constexpr std::array kChaineDefoncage = {E::SaisieDefoncage};
constexpr std::array kChaineFinition = {E::ChoixTypeContour};
constexpr std::array kChaineManuel = {E::SaisieContourFini};
constexpr std::array kChaineFiletage = {E::SaisieFiletage};
constexpr std::array kChainePercage = {E::SaisiePercage};
constexpr std::array kChainePercageOT = {E::SaisiePercage, E::EffacePoints, E::SaisieContourTrous};
constexpr std::array kChainePointage = {E::SaisiePercage2};
constexpr std::array kChainePointageOT = {E::SaisiePercage2, E::EffacePoints, E::SaisieContourTrous};
constexpr std::array kChaineFraisageAxial = {E::ChoixTypeContour, E::SaisieFraisageAxial};
constexpr std::array kChaineRainure = {E::ChoixTypeContour, E::SaisieAngleOrigine};

// Modifying a cycle shows its stored values again: the contours are loaded before their source
// dialogs, and the windows without a cancel are followed by a rewrite of the parameter file.
constexpr std::array kModifEbauche = {E::SaisieParametres, E::SaisieEbauche,     E::ChargeContourFini,
                                      E::ChoixTypeContour, E::ChargeContourBrut, E::ChoixTypeBrut};
constexpr std::array kModifForme = {E::SaisieParametres, E::SaisieEbauche, E::ChargeContourFini, E::ChoixTypeContour};
constexpr std::array kModifEbauchePoche = {E::SaisieParametres, E::SaisieEbauchePoche, E::ChargeContourFini,
                                           E::ChoixTypeContour, E::ChargeContourBrut,  E::ChoixTypeBrut};
constexpr std::array kModifPoche = {E::SaisieParametres, E::SaisiePoche, E::ChargeContourFini, E::ChoixTypeContour};
constexpr std::array kModifFiletage = {E::SaisieParametres, E::SaisieFiletage};
constexpr std::array kModifDefoncage = {E::SaisieParametres, E::SaisieDefoncage};
constexpr std::array kModifPercage = {E::SaisieParametres, E::SaisiePercage};
constexpr std::array kModifFinition = {E::SaisieParametres, E::ChoixTypeContour};
constexpr std::array kModifManuel = {E::SaisieParametres, E::ChargeContourManuel, E::SaisieContourFini};
constexpr std::array kModifPointage = {E::SaisieParametres, E::SaisiePercage2, E::SauveCycleCYC};
constexpr std::array kModifButee = {E::SaisieButee};
constexpr std::array kModifPointageOT = {E::SaisieParametres, E::SaisiePercage2, E::ChargeContourFini,
                                         E::SaisieContourPointages, E::SauveCycleCYC};
constexpr std::array kModifPercageOT = {E::SaisieParametres, E::SaisiePercage, E::ChargeContourFini,
                                        E::SaisieContourPercages};
constexpr std::array kModifTaraudageOT = {E::SaisieParametres, E::SaisiePercage2, E::ChargeContourFini,
                                          E::SaisieContourTaraudages, E::SauveCycleCYC};
constexpr std::array kModifFraisageAxial = {E::SaisieParametres, E::ChoixTypeContour, E::SaisieFraisageAxial,
                                            E::SauveCycleCYC};
constexpr std::array kModifRainure = {E::SaisieParametres, E::ChoixTypeContour, E::SaisieAngleOrigine,
                                      E::SauveCycleCYC};

// With designation false, the DesignationCycle set by the command or the procedure is kept.
// Comment and tool name are replaced whenever the type is in the table.
void DefinitIdentite(CycleCourant& c, bool designation) {
  if (const IdentiteCycle* id = Identite(c.TypeCycle)) {
    if (designation) c.DesignationCycle = id->designation;
    c.CommentaireOperation = id->commentaire;
    c.NomOutil = id->nomOutil;
  }
}

// Copies the picture from ImageOutilType, so an unknown type gets zeros; the reserve is 4 whatever
// the type.
void DefinitImage(CycleCourant& c) {
  const ImageOutil image = ImageOutilType(c.TypeCycle);
  c.TypeOutil = image.TypeOutil;
  c.DimOutil = image.DimOutil;
  c.LargeurPlaquette = image.LargeurPlaquette;
  c.ReserveOutil = 4;
}

// The common part of the threading and drilling cycles, which do not start from the usual
// defaults. The threading approach and retract X come from the thread form and stay.
void DefautsPropres(CycleCourant& c, bool filetage) {
  // Tool and corrector take the cycle number, so NumeroCycleLibre has to run first, as both
  // callers do.
  c.NumOutil = c.NumCycle;
  c.NumCorrecteur = c.NumCycle;
  if (!filetage) {
    c.XApproche = 0;
    c.XRetrait = 0;
  }
  c.ZApproche = 0;
  c.ZRetrait = 0;
  c.XPremierPoint = 0;
  c.ZPremierPoint = 0;
  c.Vc = filetage ? 80 : 20;
  c.NRotation = filetage ? 1000 : 500;
  c.ModeVitesse = "T";
  // Threading keeps the pitch from the thread form in AvanceTour. Drilling starts at 0.2, which
  // PrendMatiere may then replace.
  if (!filetage) c.AvanceTour = 0.2f;
  c.AvanceMinute = 500;
  c.TypeAvance = "T";
  c.Lubrification = "O";
  c.SensRotation = "H";
  c.PriseCorrection = "N";
  c.TypeCorrection = "G";
}

}  // namespace

// The loop stops at the first missing file: with CYCLE1.DEF and CYCLE2.DEF present, n is 3 and
// CheminFichier is left on CYCLE3.DEF. If all 24 exist, n ends at 25 and CheminFichier stays on
// CYCLE24.DEF; CreeCycleContrePointe refuses that 25.
void NumeroCycleLibre(EtatPartage& etat) {
  int n = 1;
  for (; n <= 24; ++n) {
    etat.CheminFichier = etat.projet.RepProjet + "CYCLE" + std::to_string(n) + ".DEF";
    if (!FichierExiste(etat.CheminFichier)) break;
  }
  // Only the .DEF holds a number: the .CYC, .PTF and .PTB that an abandoned creation left under it
  // stay, so the contour windows open on the contour typed then.
  etat.cycle.NumCycle = static_cast<std::int16_t>(n);
}

// Callers run NumeroCycleLibre first, so NumOutil and NumCorrecteur equal the new cycle number.
void InitParametresCycle(CycleCourant& c) {
  c.NomOutil = "";
  c.NumOutil = c.NumCycle;
  c.NumCorrecteur = c.NumCycle;
  c.CommentaireOperation = "";
  c.XApproche = 0;
  c.ZApproche = 0;
  c.XRetrait = 0;
  c.ZRetrait = 0;
  c.XPremierPoint = 0;
  c.ZPremierPoint = 0;
  c.Vc = 100;
  c.NRotation = 500;
  c.ModeVitesse = "V";
  c.AvanceTour = 0.1f;
  c.AvanceMinute = 500;
  c.TypeAvance = "T";
  c.Lubrification = "O";
  c.SensRotation = "H";
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  // For milling types 40 to 42, feed mode M, speed mode T, the cutter name and a 10 mm diameter
  // replace the defaults above.
  if (c.TypeCycle >= 40 && c.TypeCycle <= 42) {
    c.TypeAvance = "M";
    c.ModeVitesse = "T";
    c.NomOutil = "Fraise D=";
    c.DiamOutil = 10;
  }
}

const IdentiteCycle* Identite(int type) {
  for (const IdentiteCycle& id : kIdentites)
    if (id.type == type) return &id;
  return nullptr;
}

const char* DesignationFiletage(std::int16_t typeFiletage) {
  // Only the two kinds have a designation; any other keeps the exterior one, as the form's default.
  return typeFiletage == 2 ? "Cycle de filetage intérieur" : "Cycle de filetage extérieur";
}

// Built in three passes: the identity table, the two thread designations, then DesignationDuType
// for each type 1 to 42 with kinds 1 and 2, keeping non-empty results. Repeats are not removed, so
// "Cycle de filetage extérieur" appears at least twice.
std::vector<std::string> DesignationsDesCycles() {
  std::vector<std::string> d;
  for (const IdentiteCycle& id : kIdentites) d.emplace_back(id.designation);
  for (const std::int16_t filetage : {1, 2}) d.emplace_back(DesignationFiletage(filetage));
  for (int type = 1; type <= 42; ++type)
    for (const int filetage : {1, 2})
      if (std::string u = DesignationDuType(type, filetage); !u.empty()) d.push_back(std::move(u));
  return d;
}

// Each case gives picture kind, dimension and insert width; plunging (4), for example, gives 9, 25
// and 4. Types without a case, among them threading (2), 11, 14, 15 and 16, get 0, 0, 0; threading
// sets its own values in PrepareCreation.
ImageOutil ImageOutilType(int type) {
  switch (type) {
    case 1:
    case 13: return {1, 25, 0};
    case 3:
    case 7:
    case 12: return {2, 25, 0};
    case 4: return {9, 25, 4};
    case 8: return {8, 25, 4};
    case 5:
    case 6:
    case 21:
    case 22: return {13, 10, 0};
    case 31:
    case 32: return {17, 10, 0};
    case 9:
    case 20: return {12, 10, 0};
    case 30: return {16, 10, 0};
    case 10:
    case 23: return {14, 10, 0};
    case 33: return {18, 10, 0};
    case 40: return {15, 10, 0};
    case 41:
    case 42: return {19, 25, 0};
    default: return {0, 0, 0};
  }
}

// Pocket (3) and plunging (4) read the manual-operation data. Milling (40 to 42), stop and
// tailstock types get Aucune, and so no material data.
ClasseMatiere ClasseMatiereType(int type) {
  switch (type) {
    case 1:
    case 12:
    case 13: return ClasseMatiere::Ebauche;
    case 3:
    case 4:
    case 8: return ClasseMatiere::OPmanu;
    case 7: return ClasseMatiere::Finition;
    case 2: return ClasseMatiere::Filetage;
    case 5:
    case 6:
    case 21:
    case 22:
    case 31:
    case 32: return ClasseMatiere::Percage;
    case 9:
    case 20:
    case 30: return ClasseMatiere::Pointage;
    case 10:
    case 23:
    case 33: return ClasseMatiere::Taraudage;
    default: return ClasseMatiere::Aucune;
  }
}

// The early exits come in order: no class, no material file, then a failed load. Each returns
// false with the cycle untouched.
bool PrendMatiere(EtatPartage& etat, Hote& hote, ClasseMatiere classe) {
  if (classe == ClasseMatiere::Aucune) return false;
  if (!FichierExiste(AjouteBackslash(etat.projet.RepProjet) + "Matiere.mat")) return false;
  // A material file that cannot be read gives no cutting data: the type's own values stand.
  if (!ChargeMatiere(etat, hote)) return false;
  const MatiereProjet& m = etat.matiere;
  CycleCourant& c = etat.cycle;
  double vc = 0;
  const float* avance = nullptr;
  switch (classe) {
    case ClasseMatiere::Ebauche: vc = m.MatVcEbauche; avance = &m.MatFEbauche; break;
    case ClasseMatiere::Finition: vc = m.MatVcFinition; avance = &m.MatFFinition; break;
    case ClasseMatiere::OPmanu: vc = m.MatVcOPmanu; avance = &m.MatFOPmanu; break;
    case ClasseMatiere::Pointage: vc = m.MatVcPointage; avance = &m.MatFPointage; break;
    case ClasseMatiere::Percage: vc = m.MatVcPercage; avance = &m.MatFPercage; break;
    // Threading and tapping leave AvanceTour alone, since it holds the pitch.
    case ClasseMatiere::Filetage: vc = m.MatVcFiletage; break;
    case ClasseMatiere::Taraudage: vc = m.MatVcTaraudage; break;
    case ClasseMatiere::Aucune: return false;
  }
  // A speed no cycle can hold, or a negative speed or feed, reads as a file that cannot be read:
  // the type's own values stand.
  const auto vitesse = VersEntier16(vc);
  // Example: a roughing speed of 120 and feed of 0.25 give Vc 120 and AvanceTour 0.25. Nothing is
  // written until every check has passed, so a refusal changes no field.
  if (!vitesse || *vitesse < 0 || (avance && *avance < 0)) {
    SignaleMatiereIllisible(hote, AjouteBackslash(etat.projet.RepProjet) + "Matiere.MAT");
    return false;
  }
  c.Vc = *vitesse;
  if (avance) c.AvanceTour = *avance;
  return true;
}

void PrepareCreation(EtatPartage& etat, Hote& hote, Procedure procedure) {
  CycleCourant& c = etat.cycle;
  // The type is read at each call, so PrendMatiere sees the type a branch has just set (3, 7, 8 or
  // 2).
  const auto classe = [&c] { return ClasseMatiereType(c.TypeCycle); };
  switch (procedure) {
    case Procedure::Ebauche:
      // Type and designation come from the command (1 or 13).
      NumeroCycleLibre(etat);
      InitParametresCycle(c);
      DefinitIdentite(c, false);
      c.PriseCorrection = "N";
      c.AvanceTour = 0.3f;
      c.SensRotation = "T";
      DefinitImage(c);
      // This call comes last, so a material feed replaces the 0.3 set above; without a material
      // file the roughing keeps 0.3.
      PrendMatiere(etat, hote, classe());
      break;

    case Procedure::Poche:
    case Procedure::EbauchePoche:
    case Procedure::Defoncage:
      if (procedure == Procedure::Poche) c.TypeCycle = 3;
      // Set before InitParametresCycle, which leaves DesignationCycle alone; plunging (4) and
      // roughing-pocket (12) take their designation from the table here too.
      if (const IdentiteCycle* id = Identite(c.TypeCycle)) c.DesignationCycle = id->designation;
      NumeroCycleLibre(etat);
      InitParametresCycle(c);
      // The material is taken before the identity; the lines that follow touch neither Vc nor
      // AvanceTour, so the material's values stand.
      PrendMatiere(etat, hote, classe());
      DefinitIdentite(c, false);
      c.PriseCorrection = procedure == Procedure::EbauchePoche ? "O" : "N";
      c.SensRotation = "T";
      DefinitImage(c);
      break;

    case Procedure::Finition:
    case Procedure::Manuel:
      c.TypeCycle = procedure == Procedure::Finition ? 7 : 8;
      // The first call sets the designation. InitParametresCycle then clears the comment and tool
      // name, so the second call restores them.
      DefinitIdentite(c, true);
      EffacePoints(etat.PointsContour);
      NumeroCycleLibre(etat);
      InitParametresCycle(c);
      DefinitIdentite(c, false);
      DefinitImage(c);
      PrendMatiere(etat, hote, classe());
      c.SensRotation = "T";
      break;

    case Procedure::Filetage:
      // The thread form has set the kind, the nominal diameter, the pitch, the approach, retract
      // and end X and the tool picture kind.
      c.TypeCycle = 2;
      c.DesignationCycle = DesignationFiletage(c.TypeFiletage);
      NumeroCycleLibre(etat);
      // With true, the thread form's X positions and pitch are kept. The Filetage class then sets
      // only Vc, so AvanceTour still holds the pitch copied below.
      DefautsPropres(c, true);
      PrendMatiere(etat, hote, classe());
      c.PasFiletage = c.AvanceTour;
      c.CommentaireOperation = "Filetage";
      c.NomOutil = "Outil a fileter";
      c.DimOutil = 25;
      // The insert width follows the pitch: pitch 2 gives 2. TypeOutil keeps the 6 or 7 set by the
      // thread form.
      c.LargeurPlaquette = c.PasFiletage;
      c.ReserveOutil = 4;
      break;

    case Procedure::Percage: {
      // Type from the command.
      const int t = c.TypeCycle;
      DefinitIdentite(c, true);
      DefinitImage(c);
      // Centring and tapping types start at depth 0. Drilling types get theirs zeroed later, by
      // DefautsPartieType.
      if (t == 9 || t == 10 || t == 20 || t == 23 || t == 30 || t == 33) c.Profondeur = 0;
      NumeroCycleLibre(etat);
      DefautsPropres(c, false);
      PrendMatiere(etat, hote, classe());
      // Every type from 20 up gets feed mode M.
      if (t >= 20) c.TypeAvance = "M";
      c.NomOutil = "Foret D=";
      c.DiamOutil = 10;
      // This runs after the material step, so for tapping the name Taraud M and a pitch of 1 hold
      // whatever the material file says.
      if (TypeTaraudage(t)) {
        c.NomOutil = "Taraud M";
        c.AvanceTour = 1;
        c.Profondeur = 0;
      }
      break;
    }

    case Procedure::FraisageAxial:
      // Type and designation from the command.
      NumeroCycleLibre(etat);
      // No material is read here. InitParametresCycle already gives type 40 feed mode M and a 10
      // mm cutter; the lines below add the milling Vc and zero the milling geometry.
      InitParametresCycle(c);
      DefinitIdentite(c, false);
      DefinitImage(c);
      c.Vc = 25;
      c.TypeAvance = "M";
      c.PriseCorrection = "O";
      c.DiamOutil = 10;
      c.DiamPiece = 0;
      c.AngleOrigine = 0;
      c.GardeFraisage = 0;
      c.Profondeur = 0;
      c.AngleApproche = 0;
      break;

    case Procedure::Rainure:
      // Type from the command (41 or 42).
      NumeroCycleLibre(etat);
      // No material step. DefinitIdentite comes last and sets the designation, comment and cutter
      // name from the table.
      InitParametresCycle(c);
      c.Vc = 25;
      c.PriseCorrection = "N";
      DefinitImage(c);
      c.DiamOutil = 10;
      DefinitIdentite(c, true);
      break;
  }
}

// Types without a case (7 to 11, 14 to 16, 20, 23, 30, 33, 40 to 42) keep the fields they already
// have.
void DefautsPartieType(CycleCourant& c) {
  switch (c.TypeCycle) {
    case 1:
    case 13:
      c.TypeEbauche = "A";
      c.SurepaisseurX = 0.5f;
      c.SurepaisseurZ = 0.25f;
      c.ProfondeurPasse = 1;
      break;
    case 3:
      c.TypeEbauche = "A";
      c.SurepaisseurX = 0.5f;
      c.SurepaisseurZ = 0.25f;
      c.ProfondeurPasse = 1;
      c.Angle1 = -150;
      c.GardePositionnement = 1;
      c.AvancePenetration = 0.1f;
      c.LimiteZone = 0;
      break;
    case 12:
      c.TypeEbauche = "A";
      c.SurepaisseurFinition = 0.25f;
      c.ProfondeurPasse = 2;
      c.Angle1 = -90;
      c.GardePositionnement = 1;
      c.AvancePenetration = 0.1f;
      c.LimiteZone = 0;
      c.Angle2 = -135;
      c.AngleRemontee = -30;
      c.CopeauMini = 0.5f;
      break;
    case 4:
      c.DiamFondGorge = 10;
      c.ZFinGorge = 0;
      // The corrector holds two digits at most, so the sum fits.
      c.CorrecteurFlanc2 = Entier16Borne(static_cast<double>(c.NumCorrecteur) + 10);
      c.PasZ = 0;
      c.ReserveGorge = 0;
      c.TempoFinGorge = 0;
      c.Angle1 = 0;
      break;
    case 2:
      c.ZFin = 0;
      // The pitch typed in the thread form reaches PasFiletage through AvanceTour.
      c.PasFiletage = c.AvanceTour;
      c.Angle1 = 0;
      c.Angle2 = 0;
      c.LongueurSortie = 0;
      c.NbFilets = 1;
      break;
    case 5:
    case 6:
    case 21:
    case 22:
    case 31:
    case 32:
      c.XFin = 0;
      c.ZFin = 0;
      c.Profondeur = 0;
      c.DernierePasse = 0;
      c.TempoPenetration = 0;
      c.TempoRetrait = 0;
      break;
    default: break;
  }
}

// Types without a case, among them 11, 14, 15 and 16, get an empty chain.
std::span<const Etape> ChaineType(int type) {
  switch (type) {
    case 1: return kChaineEbauche;
    case 13: return kChaineForme;
    case 12: return kChaineEbauchePoche;
    case 3: return kChainePoche;
    case 4: return kChaineDefoncage;
    case 7: return kChaineFinition;
    case 8: return kChaineManuel;
    case 2: return kChaineFiletage;
    case 5:
    case 6: return kChainePercage;
    case 21:
    case 22:
    case 31:
    case 32: return kChainePercageOT;
    case 9:
    case 10: return kChainePointage;
    case 20:
    case 23:
    case 30:
    case 33: return kChainePointageOT;
    case 40: return kChaineFraisageAxial;
    case 41:
    case 42: return kChaineRainure;
    default: return {};
  }
}

// Threading reopens only its own dialog, not the thread form, so pitch and positions are edited
// there. Stop types 11 and 14 get their dialog alone, without the common one.
std::span<const Etape> ChaineModification(int type) {
  switch (type) {
    case 1: return kModifEbauche;
    case 13: return kModifForme;
    case 12: return kModifEbauchePoche;
    case 3: return kModifPoche;
    case 2: return kModifFiletage;
    case 4: return kModifDefoncage;
    case 5:
    case 6: return kModifPercage;
    case 7: return kModifFinition;
    case 8: return kModifManuel;
    case 9:
    case 10: return kModifPointage;
    case 11:
    case 14: return kModifButee;
    case 20:
    case 30: return kModifPointageOT;
    case 21:
    case 22:
    case 31:
    case 32: return kModifPercageOT;
    case 23:
    case 33: return kModifTaraudageOT;
    case 40: return kModifFraisageAxial;
    case 41:
    case 42: return kModifRainure;
    default: return {};
  }
}

// Sets TypeCycle first, because NumeroCycleLibre's caller check and InitParametresCycle follow it.
// The table designation fills both comment and designation, and a type missing from the table gets
// empty text. The result is SauveCycleDEF's.
bool CreeCycleContrePointe(EtatPartage& etat, Hote& hote, std::int16_t type) {
  CycleCourant& c = etat.cycle;
  c.TypeCycle = type;
  NumeroCycleLibre(etat);
  // A 25th cycle would be written where no list shows it: refused as the common dialog does.
  if (c.NumCycle > 24) {
    hote.Message("Nombre maximum de cycles atteint !", "Erreur", Icone::Aucune, Boutons::OK);
    return false;
  }
  InitParametresCycle(c);
  const IdentiteCycle* id = Identite(type);
  const std::string texte = id ? id->designation : "";
  c.CommentaireOperation = texte;
  c.DesignationCycle = texte;
  // The tool picture stays as the record held it; the reserve is always 4.
  c.ReserveOutil = 4;
  return SauveCycleDEF(etat, hote);
}

}  // namespace quelor
