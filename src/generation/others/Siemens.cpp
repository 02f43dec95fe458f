/*
 * Generates the program for this controller: PostSiemens fills the hooks of PostProcesseur with
 * R-parameter blocks, each followed by the controller's own cycle code, taking its values from the
 * machine record cfg_ and the current cycle cycle_. The header turns the program number into
 * numSousProgramme_. Each roughing raises that number by one, writes its contour as a subprogram
 * into an annex file SPF<n>.ISO and names the number in R20. ChoixGamme in BlocsBroche sets
 * codeGamme_, which the tapping body writes again on its way back. FabriqueSiemens builds the
 * post-processor and CodeR29Siemens chooses a roughing's R29 value.
 */
#include "generation/others/Siemens.h"

#include <cmath>
#include <string>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"

namespace quelor {
namespace {

class PostSiemens final : public PostProcesseur {
 public:
  using PostProcesseur::PostProcesseur;

 protected:
  void EnteteProgramme() override;
  void BlocsOutil() override;
  void BlocsBroche() override;
  void BlocsApproche() override;
  void CorpsCycle() override;
  void BlocsFinCycle() override;
  void FinProgramme() override;

 private:
  // Cycle direction "H" gives the clockwise code; any other value, empty included, gives the
  // counter-clockwise one.
  const std::string& SensBroche() const {
    return cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo;
  }
  // The initialisation lines and the move to the tool-change point, after the header and after
  // every cycle.
  void BlocsRetourOutil();
  // The feed move to the contour's first point, taking the compensation when the cycle asks.
  Mots MotsAttaque();
  Mots MotsContour(const PointContour& p);
  void ChargeContourFini();

  void CorpsEbauche();    // 1, 13
  void CorpsContour();    // 7, 8
  void CorpsFiletage();   // 2
  void CorpsDefoncage();  // 4
  void CorpsPercage();    // 5, 6
  void CorpsTaraudage();  // 10
  void CorpsButee();      // 11

  // Subprogram counter. The header sets it to the program number and it is raised before each
  // roughing, so with program 100 the first roughing writes SPF101.ISO and the second SPF102.ISO.
  int numSousProgramme_ = 0;
};

// A program number that VersEntier32 can't convert stops the generation before anything is
// written. The first line is the % word with the program number, plus the program comment in
// parentheses when there is one. The date, the configuration's question lines and the origin
// offset on Z follow, then the initialisation and tool-change blocks.
void PostSiemens::EnteteProgramme() {
  const auto numero = VersEntier32(projet_.NumProg);
  if (!numero) ArretGeneration();
  numSousProgramme_ = *numero;
  std::string premiere = MotSimple("%", projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) premiere += "(" + TexteCommentaire(projet_.CommentaireProg) + ")";
  Ligne(premiere);
  Ligne("(DATE : " + entree_.date + ")");
  for (const std::string& l : LignesQuestions(cfg_, projet_)) Ligne(l);
  Bloc({cfg_.GDecalageOrigine, Mot("Z", projet_.DecalageZ)});
  BlocsRetourOutil();
  Vide();
}

// The rapid carries the machine-origin code only when one is configured, but always both X and Z.
// With no origin code, a point such as X-20 Z-20 still gives a move; the move is skipped only when
// the code is empty and both coordinates are zero.
void PostSiemens::BlocsRetourOutil() {
  if (!cfg_.LigneInit1.empty()) Bloc({cfg_.LigneInit1});
  if (!cfg_.LigneInit2.empty()) Bloc({cfg_.LigneInit2});
  // With no machine origin and no point set, the move would be a rapid to the program origin,
  // on the part, after every cycle.
  if (cfg_.GOrigineMachine.empty() && cfg_.XChangeOutil == 0 && cfg_.ZChangeOutil == 0) return;
  Bloc(Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine)
       << Mot("X", cfg_.XChangeOutil) << Mot("Z", cfg_.ZChangeOutil));
}

// One block holds the tool and corrector numbers, the tool-change code and the tool's name as a
// comment. The operation comment goes on a line of its own, with spaces inside the parentheses.
void PostSiemens::BlocsOutil() {
  Bloc({MotSimple("T", cycle_.NumOutil), MotSimple("D", cycle_.NumCorrecteur), cfg_.MChangeOutil,
        "(" + TexteCommentaire(cycle_.NomOutil) + ")"});
  if (!cycle_.CommentaireOperation.empty()) Ligne("( " + TexteCommentaire(cycle_.CommentaireOperation) + " )");
  Vide();
}

// Cycle type 11 (the stop against a part stop) only stops spindle and coolant, with no range,
// speed or feed. Otherwise ChoixGamme sets codeGamme_ before the speed block uses it. Feed is per
// revolution for "T" and per minute for anything else. Coolant starts here only when
// DepartArrosage is 1. In constant-cutting-speed mode the spindle limit is set before
// BlocsApproche switches that mode on.
void PostSiemens::BlocsBroche() {
  if (cycle_.TypeCycle == 11) {
    Bloc({cfg_.MArretBroche, cfg_.MArretArrosage});
    return;
  }
  ChoixGamme();
  Bloc({cfg_.GTourMinute, MotSimple("S", cycle_.NRotation), SensBroche(), codeGamme_});
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, Mot("F", cycle_.AvanceMinute)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
  Vide();
}

// Coolant starts at the approach point when DepartArrosage is 2, the other value BlocsBroche
// tests. The constant cutting speed comes after the rapid, so the approach runs at the rotation
// speed set in BlocsBroche.
void PostSiemens::BlocsApproche() {
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
  Vide();
}

void PostSiemens::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 1:
    case 13: CorpsEbauche(); break;
    case 7:
    case 8: CorpsContour(); break;
    case 2: CorpsFiletage(); break;
    case 4: CorpsDefoncage(); break;
    case 5:
    case 6: CorpsPercage(); break;
    // Type 9 is a single feed move to the depth on Z.
    case 9: Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)}); break;
    case 10: CorpsTaraudage(); break;
    case 11: CorpsButee(); break;
    default: break;  // 14, 15, 16: the frame's blocks only; the others are refused
  }
}

// The compensation code is added only when PriseCorrection is "O": "G" picks the left code and any
// other value the right one.
Mots PostSiemens::MotsAttaque() {
  const bool correction = cycle_.PriseCorrection == "O";
  const std::string& code = cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
  return Mots{cfg_.GTravail}.Si(correction, code) << Mot("X", cycle_.XPremierPoint) << Mot("Z", cycle_.ZPremierPoint);
}

// Any LigneArc other than 'L' is an arc: Sens 'T' picks the counter-clockwise code, anything else
// the clockwise one, and the radius goes in B.
Mots PostSiemens::MotsContour(const PointContour& p) {
  if (p.LigneArc == 'L') return {cfg_.GTravail, Mot("X", p.X), Mot("Z", p.Z)};
  return {p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire, Mot("X", p.X), Mot("Z", p.Z), Mot("B", p.Rayon)};
}

// Loads the finishing contour stored with the ".PTF" extension; the bodies read points_ and
// nbPoints_ after this call.
void PostSiemens::ChargeContourFini() {
  ChargeContour(".PTF");
  NbPointsContour();
}

// Main-program side: R20 names the subprogram; R21 to R30 carry the first point, the allowances,
// the depth of cut, the compensation, the feed per revolution and R29; then comes the paraxial
// roughing code. Subprogram side: a %SPF line, the attack move, each contour point and M17, all
// numbered by the annex output's own BlocNumerote. Example: the second roughing of program 100
// writes R20=102 and SPF102.ISO, and the message names the cycle's number from the machining order
// at position_.
void PostSiemens::CorpsEbauche() {
  ++numSousProgramme_;
  ChargeContourFini();
  // A roughing of no point would leave the controller's cycle nothing to follow.
  if (nbPoints_ == 0) ArretGeneration();
  const std::string numero = TexteNC(numSousProgramme_);
  Bloc({"R20=" + numero, Mot("R21=", cycle_.XPremierPoint), Mot("R22=", cycle_.ZPremierPoint),
        Mot("R24=", cycle_.SurepaisseurX), Mot("R25=", cycle_.SurepaisseurZ)});
  // Without compensation, R27= is written with nothing after it; with compensation, 41 for a left
  // correction and 42 for any other type.
  const char* correction = cycle_.PriseCorrection != "O" ? "" : cycle_.TypeCorrection == "G" ? "41" : "42";
  Bloc({Mot("R26=", cycle_.ProfondeurPasse), std::string("R27=") + correction, Mot("R28=", cycle_.AvanceTour),
        "R29=" + CodeR29Siemens(cycle_.TypeCycle, cycle_.TypeEbauche, cycle_.XApproche, cycle_.XPremierPoint),
        "R30=0.1"});
  Bloc({cfg_.GEbaucheParaxiale});

  const std::string nom = "SPF" + numero + ".ISO";
  Sortie& spf = FichierAnnexe(nom);
  spf.Ligne("%SPF " + numero);
  spf.BlocNumerote(MotsAttaque());
  // points_ is read from index 1 to nbPoints_; index 0 is never written.
  for (int i = 1; i <= nbPoints_; ++i) spf.BlocNumerote(MotsContour(points_[static_cast<std::size_t>(i)]));
  spf.BlocNumerote({"M17"});
  InformeApresEcriture("Fichier Profil du cycle N° " + TexteNC(entree_.ordre[static_cast<std::size_t>(position_)]) +
                           " enregistré dans le fichier : " + nom,
                       "Sauvegarde du profil " + numero);
}

// The attack move is written before the contour is loaded, so type 8 with no point still produces
// that single move; only type 7 stops on an empty contour.
void PostSiemens::CorpsContour() {
  Bloc(MotsAttaque());
  ChargeContourFini();
  // A finishing contour of no point finishes nothing; a manual operation may be its first move.
  if (cycle_.TypeCycle == 7 && nbPoints_ == 0) ArretGeneration();
  for (int i = 1; i <= nbPoints_; ++i) Bloc(MotsContour(points_[static_cast<std::size_t>(i)]));
}

void PostSiemens::CorpsFiletage() {
  // The threading cycle's blocks start one number further on.
  NumeroSuivant();
  // An outside thread (type 1) makes the depth negative: a depth of 1.2 gives R24 the value -1.2.
  const float profondeur = cycle_.TypeFiletage == 1 ? -cycle_.Profondeur : cycle_.Profondeur;
  Bloc({Mot("R20=", cycle_.PasFiletage), Mot("R21=", cycle_.XFin), Mot("R22=", cycle_.ZApproche)});
  Bloc({"R23=1", Mot("R24=", profondeur), Mot("R25=", cycle_.DernierePasse), "R26=10",
        Mot("R27=", cycle_.LongueurSortie)});
  Bloc({MotSimple("R28=", cycle_.NbPasses), Mot("R29=", cycle_.Angle2), Mot("R31=", cycle_.XFin),
        Mot("R32=", cycle_.ZFin)});
  Bloc({cfg_.GFiletage});
}

void PostSiemens::CorpsDefoncage() {
  // Depth is half the diameter difference and width is the Z distance, both absolute and rounded
  // to thousandths. Example: approach X50 Z0 with a groove bottom diameter of 40 ending at Z-12
  // gives R26 5 and R27 12.
  const float profondeur = ArrondiMillieme(std::fabs((cycle_.XApproche - cycle_.DiamFondGorge) / 2.f));
  const float largeur = ArrondiMillieme(std::fabs(cycle_.ZApproche - cycle_.ZFinGorge));
  // R23 is 1 when the approach Z lies beyond the retract Z, and -1 otherwise, equal values
  // included.
  Bloc({"R10=0", Mot("R21=", cycle_.XApproche), Mot("R22=", cycle_.ZApproche),
        cycle_.ZApproche > cycle_.ZRetrait ? "R23=1" : "R23=-1", "R24=0"});
  Bloc({"R25=0", Mot("R26=", profondeur), Mot("R27=", largeur), Mot("R28=", cycle_.TempoFinGorge),
        Mot("R29=", cycle_.Angle1)});
  Bloc({"R30=0", Mot("R31=", cycle_.DiamFondGorge), "R32=0", "R33=0", "R34=0", "R35=0"});
  Bloc({cfg_.GDefoncage});
}

void PostSiemens::CorpsPercage() {
  // Type 5 writes R11=0 and the pecking code; type 6 writes R11=1 and the chip-breaking code.
  const bool debourrage = cycle_.TypeCycle == 5;
  Bloc({debourrage ? "R11=0" : "R11=1", Mot("R22=", cycle_.ZApproche), Mot("R24=", cycle_.DernierePasse),
        Mot("R25=", cycle_.Profondeur)});
  Bloc({Mot("R26=", cycle_.ZFin), Mot("R27=", cycle_.TempoPenetration), Mot("R28=", cycle_.TempoRetrait)});
  Bloc({debourrage ? cfg_.GPercageDebourrage : cfg_.GPercageBrisCopeaux});
}

// Feed overrides are inhibited for the whole tapping. The tap feeds to depth, then back to
// ZRetrait with the spindle reversed at the same speed, repeating the range code ChoixGamme left
// in codeGamme_.
void PostSiemens::CorpsTaraudage() {
  // The way back turns the spindle the other way.
  const std::string& inverse = cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire;
  Bloc({cfg_.MInhibPotentiometres});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.ZRetrait), codeGamme_, inverse, MotSimple("S", cycle_.NRotation)});
  Bloc({cfg_.MValidPotentiometres});
}

// BlocsBroche has already stopped spindle and coolant for this type. The rapid to the first point
// is followed by an operator message and an optional stop.
void PostSiemens::CorpsButee() {
  Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  Ligne("( Mettre la piece en butee + DCY )");
  Bloc({cfg_.MArretOptionnel});
}

// The retract rapid also cancels tool compensation; the initialisation lines and the tool-change
// move are then written again for the next cycle.
void PostSiemens::BlocsFinCycle() {
  Vide();
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Vide();
  BlocsRetourOutil();
}

// The coolant stop is written only when a code is configured.
void PostSiemens::FinProgramme() {
  Bloc({cfg_.MArretBroche});
  if (!cfg_.MArretArrosage.empty()) Bloc({cfg_.MArretArrosage});
  // The end of the program skips one number.
  NumeroSuivant();
  Bloc({cfg_.MFinProg});
}

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueSiemens(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostSiemens>(description, entree, hote);
}

// Example: an axial ("A") type 1 roughing approaching at X60 over a first point at X40 is outside
// and gives "11", and type 13 gives "21". An approach at X40 counts as inside and gives "13" or
// "23". Any type other than 13 is treated like 1.
std::string CodeR29Siemens(int typeCycle, std::string_view typeEbauche, float xApproche, float xPremierPoint) {
  const bool exterieur = xApproche > xPremierPoint;
  const bool forme = typeCycle == 13;
  if (typeEbauche == "A") return exterieur ? (forme ? "21" : "11") : (forme ? "23" : "13");
  if (typeEbauche == "R") return exterieur ? (forme ? "22" : "12") : (forme ? "24" : "14");
  return {};
}

}  // namespace quelor
