/*
 * Writes programs for Fagor turning controllers through the PostProcesseur hooks. The class lives
 * in an unnamed namespace, so it is reached only through FabriqueFagor. The header uses fixed
 * block numbers N10 to N110, and BlocsFinCycle jumps back to N80 through N110 after every cycle.
 * Canned cycles are written as P-parameter blocks followed by the cycle code. Roughing cycles name
 * their profile through premierProfil_ and dernierProfil_, and jump over it with a return. Cycle
 * types from 20 up get neither spindle nor approach blocks, and only the types listed in
 * CorpsCycle get a body.
 */
#include "generation/others/Fagor.h"

#include <cmath>
#include <string>

#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"

namespace quelor {
namespace {

class PostFagor final : public PostProcesseur {
 public:
  using PostProcesseur::PostProcesseur;

 protected:
  void EnteteProgramme() override;
  bool CycleParticulier() override;
  void BlocsOutil() override;
  void BlocsBroche() override;
  void BlocsApproche() override;
  void CorpsCycle() override;
  void BlocsFinCycle() override;
  void FinProgramme() override;

 private:
  void ChargeContourFini();
  // The numbered profile of points 1 to nbPoints_.
  void BlocsProfil();
  // The first words of both roughing cycle blocks: the first point and the passes' depth.
  Mots MotsEbauche(const std::string& code);

  void CorpsEbaucheParaxiale();  // 1
  void CorpsEbaucheForme();      // 13
  void CorpsContour();           // 7, 8
  void CorpsFiletage();          // 2
  void CorpsDefoncage();         // 4
  void CorpsPointage();          // 9
};

// The comment on the first line is followed by a blank, and TexteCommentaire turns any parenthesis
// in it into brackets. The five question lines take the fixed numbers N20 to N60.
void PostFagor::EnteteProgramme() {
  std::string premiere = "%" + NumeroProgFagor(projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) premiere += "(" + TexteCommentaire(projet_.CommentaireProg) + ") ";
  Ligne(premiere);
  Ligne("N10 (DATE : " + entree_.date + ")");
  const std::string* questions[] = {&cfg_.Question1, &cfg_.Question2, &cfg_.Question3, &cfg_.Question4,
                                    &cfg_.Question5};
  const std::string* reponses[] = {&projet_.ReponseQuestion1, &projet_.ReponseQuestion2, &projet_.ReponseQuestion3,
                                   &projet_.ReponseQuestion4, &projet_.ReponseQuestion5};
  // The block number stands in the columns the answer is aligned on.
  for (int k = 0; k < 5; ++k)
    Ligne(LigneQuestion("N" + TexteNC(20 + 10 * k) + " (", *questions[k], *reponses[k]));
  BlocNumero(70, {cfg_.GDecalageOrigine, Mot("Z", projet_.DecalageZ)});
  Vide();
  BlocNumero(80, {cfg_.LigneInit1});
  if (!cfg_.LigneInit2.empty()) BlocNumero(90, {cfg_.LigneInit2});
  // A tool-change point of exactly 0, 0 counts as no point.
  const bool point = cfg_.XChangeOutil != 0 || cfg_.ZChangeOutil != 0;
  // With no machine origin code and a point of 0, 0, N100 is not written at all. The return jump
  // N80.110.1 still covers N80 to N110.
  if (!cfg_.GOrigineMachine.empty()) {
    // On the machine origin, a point of 0, 0 leaves the letters without values.
    if (point)
      BlocNumero(100, {cfg_.GOrigineMachine, Mot("X", cfg_.XChangeOutil), Mot("Z", cfg_.ZChangeOutil)});
    else
      BlocNumero(100, {cfg_.GOrigineMachine, "X", "Z"});
  } else if (point) {
    // Without either, the move would be a rapid to the program origin, on the part, after every cycle.
    BlocNumero(100, {cfg_.GRapide, Mot("X", cfg_.XChangeOutil), Mot("Z", cfg_.ZChangeOutil)});
  }
  BlocNumero(110, {"T0"});
  Vide();
}

// The messages are written as numbered comment blocks, with no "$" line.
bool PostFagor::CycleParticulier() {
  switch (cycle_.TypeCycle) {
    case 15:
      Bloc({"(Sortie contre pointe)"});
      Bloc({cfg_.MAvanceContrePointe});
      return true;
    case 16:
      Bloc({"(Rentree contre pointe)"});
      Bloc({cfg_.MReculContrePointe});
      return true;
    default: return false;
  }
}

// Unlike the NUM, neither a corrector word nor a change code is written. The operation comment
// gets a block of its own.
void PostFagor::BlocsOutil() {
  Bloc({MotSimple("T", cycle_.NumOutil), "(" + TexteCommentaire(cycle_.NomOutil) + ")"});
  if (!cycle_.CommentaireOperation.empty()) Bloc({"(" + TexteCommentaire(cycle_.CommentaireOperation) + ")"});
  Vide();
}

// Direction and range code share one block, so ChoixGamme must set codeGamme_ first. Types from 20
// up write nothing here.
void PostFagor::BlocsBroche() {
  const int type = cycle_.TypeCycle;
  if (type == 11 || type == 14) {
    Bloc({cfg_.MArretBroche, cfg_.MArretArrosage});
    return;
  }
  if (type >= 20) return;
  ChoixGamme();
  Bloc({cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo, codeGamme_});
  Bloc({cfg_.GTourMinute, MotSimple("S", cycle_.NRotation)});
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, Mot("F", cycle_.AvanceMinute)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
  Vide();
}

// Compensation is taken on the approach rapid, so the bodies' first-point moves carry none.
void PostFagor::BlocsApproche() {
  const int type = cycle_.TypeCycle;
  if (type >= 20) return;
  const std::string& correction = cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
  Bloc(Mots{cfg_.GRapide}.Si(cycle_.PriseCorrection == "O", correction)
       << Mot("X", cycle_.XApproche) << Mot("Z", cycle_.ZApproche));
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
  // A roughing's cycle block follows its approach at once.
  if (type != 1 && type != 13) Vide();
}

void PostFagor::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 1: CorpsEbaucheParaxiale(); break;
    case 13: CorpsEbaucheForme(); break;
    case 7:
    case 8: CorpsContour(); break;
    case 2: CorpsFiletage(); break;
    case 4: CorpsDefoncage(); break;
    case 5:
      // Drilling (5) sets its parameters, then calls the clearance drilling code with N7. Tapping
      // (10) uses the same call with depth P103 and P8 and P13 at 0.
      Bloc({Mot("P101=K", cycle_.ZApproche), Mot("P103=K", cycle_.ZFin), Mot("P8=K", cycle_.Profondeur),
            Mot("P13=K", cycle_.TempoPenetration), "P19=K0", "P20=K3"});
      Bloc({cfg_.GPercageDebourrage, "N7"});
      break;
    case 9: CorpsPointage(); break;
    case 10:
      // Tapping is the drilling cycle without pecks or dwell.
      Bloc({Mot("P101=K", cycle_.ZApproche), Mot("P103=K", cycle_.Profondeur), "P8=K0", "P13=K0", "P19=K0",
            "P20=K3"});
      Bloc({cfg_.GPercageDebourrage, "N7"});
      break;
    case 11:
      Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
      Bloc({"(Mettre la piece en butee + DCY)"});
      Bloc({cfg_.MArretOptionnel});
      break;
    case 14:
      Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
      Bloc({cfg_.MDesserrageMandrin});
      Bloc({cfg_.GRapide, Mot("X", cycle_.XRetraitTireBarre), Mot("Z", cycle_.ZRetraitTireBarre)});
      Bloc({cfg_.MSerrageMandrin});
      Bloc({cfg_.GRapide, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
      break;
    default: break;  // the others are refused
  }
}

// Loads the finished ".PTF" contour and counts its points, without stopping the run on zero.
void PostFagor::ChargeContourFini() {
  ChargeContour(".PTF");
  NbPointsContour();
}

// Only 'L' is a line. For an arc, only 'T' gives the counter-clockwise code and any other sense
// gives clockwise.
void PostFagor::BlocsProfil() {
  for (int i = 1; i <= nbPoints_; ++i) {
    const PointContour& p = points_[static_cast<std::size_t>(i)];
    if (p.LigneArc == 'L')
      Bloc({cfg_.GTravail, Mot("X", p.X), Mot("Z", p.Z)});
    else
      Bloc({p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire, Mot("X", p.X), Mot("Z", p.Z),
            Mot("R", p.Rayon)});
  }
}

// Both roughing cycles start at the contour's first point, given as P0 and P1.
Mots PostFagor::MotsEbauche(const std::string& code) {
  return {code, Mot("P0=K", cycle_.XPremierPoint), Mot("P1=K", cycle_.ZPremierPoint)};
}

// The cycle block, the jump over the profile to the retract, the profile: P13 and P14 name the
// profile's first and last blocks.
void PostFagor::CorpsEbaucheParaxiale() {
  // Axial ("A") uses the paraxial code; any other value uses the transversal one. With
  // premierProfil_ 200 and dernierProfil_ 220, the cycle names P13=K220 and P14=K240, and the jump
  // goes to N250.
  ChargeContourFini();
  // A roughing of no point would leave the controller's cycle nothing to follow.
  if (nbPoints_ == 0) ArretGeneration();
  Bloc(MotsEbauche(cycle_.TypeEbauche == "A" ? cfg_.GEbaucheParaxiale : cfg_.GEbaucheTransversale)
       << Mot("P5=K", cycle_.ProfondeurPasse) << Mot("P7=K", cycle_.SurepaisseurX)
       << Mot("P8=K", cycle_.SurepaisseurZ) << "P9=K0" << "P10=K1" << MotSimple("P13=K", premierProfil_ + 20)
       << MotSimple("P14=K", dernierProfil_ + 20));
  Bloc({cfg_.GSautAvecRetour, MotSimple("N", dernierProfil_ + 30)});
  BlocsProfil();
}

void PostFagor::CorpsEbaucheForme() {
  ChargeContourFini();
  if (nbPoints_ == 0) ArretGeneration();
  // For example, XApproche 60 and XPremierPoint 50 give P4=K5.
  if (cycle_.TypeEbauche == "A") {
    // The approach's distance from the first point, on the radius.
    const float r = ArrondiMillieme((cycle_.XApproche - cycle_.XPremierPoint) / 2.f);
    Bloc(MotsEbauche(cfg_.GEbaucheForme)
         << Mot("P4=K", r) << Mot("P5=K", cycle_.ProfondeurPasse) << Mot("P7=K", cycle_.SurepaisseurX)
         << Mot("P8=K", cycle_.SurepaisseurZ) << "P9=K0" << "P12=K40" << MotSimple("P13=K", premierProfil_ + 20)
         << MotSimple("P14=K", dernierProfil_ + 20));
    Bloc({cfg_.GSautAvecRetour, MotSimple("N", dernierProfil_ + 30)});
  } else {
    // The radial form is refused, but the jump and profile are still written, so the numbering
    // stays consistent.
    RefusCycle("Cycle ébauche suivi de profil en radial non disponible", false);
    // Without the cycle block the retract comes one number earlier: the jump still lands on it.
    Bloc({cfg_.GSautAvecRetour, MotSimple("N", dernierProfil_ + 20)});
  }
  BlocsProfil();
}

// The first-point move is written before the contour is loaded, so it comes from the cycle's
// fields.
void PostFagor::CorpsContour() {
  Bloc({cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  ChargeContourFini();
  // A finishing contour of no point finishes nothing; a manual operation may be its first move.
  if (cycle_.TypeCycle == 7 && nbPoints_ == 0) ArretGeneration();
  BlocsProfil();
}

void PostFagor::CorpsFiletage() {
  // The passes divide the depth.
  ExigePositif(static_cast<float>(cycle_.NbPasses));
  const float profondeur = cycle_.Profondeur;
  // Both depths come from the pass count: depth 1.2 over 4 passes gives q 0.3 and d 1.2 / 2 = 0.6.
  // TypeFiletage 2 writes d negative.
  const float q = ArrondiMillieme(profondeur / static_cast<float>(cycle_.NbPasses));
  float d = ArrondiMillieme(
      static_cast<float>(static_cast<double>(profondeur) / std::sqrt(static_cast<double>(cycle_.NbPasses))));
  if (cycle_.TypeFiletage == 2) d = -d;
  // The trailing empty word leaves a blank at the end of the block. PasFiletage goes into both P6
  // and P10.
  Bloc({Mot("P6=K", cycle_.PasFiletage), Mot("P7=K", cycle_.DernierePasse), Mot("P10=K", cycle_.PasFiletage),
        Mot("P11=K", cycle_.LongueurSortie), Mot("P12=K", cycle_.Angle2), ""});
  Bloc({cfg_.GFiletage, Mot("P0=K", cycle_.XFin), Mot("P1=K", cycle_.ZApproche), Mot("P2=K", cycle_.XFin),
        Mot("P3=K", cycle_.ZFin), Mot("P4=K", d), Mot("P5=K", q), ""});
}

// Two parameter blocks, each ending on a blank, come before the grooving call with N5.
void PostFagor::CorpsDefoncage() {
  Bloc({Mot("P100=K", cycle_.XApproche), Mot("P101=K", cycle_.ZApproche), Mot("P102=K", cycle_.XRetrait),
        Mot("P103=K", cycle_.ZRetrait), Mot("P4=K", cycle_.PasZ), Mot("P6=K", cycle_.DiamFondGorge), ""});
  Bloc({Mot("P12=K", cycle_.LargeurPlaquette), Mot("P13=K", cycle_.TempoFinGorge), "P19=K1", "P20=K1", "P22=K0",
        "P23=K0", ""});
  Bloc({cfg_.GDefoncage, "N5"});
}

// An empty GPointage falls back to a plain feed move in Z. The F word takes the feed per minute
// only for "M".
void PostFagor::CorpsPointage() {
  if (cfg_.GPointage.empty()) {
    Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)});
    return;
  }
  Bloc({cfg_.GPointage, Mot("Z", cycle_.Profondeur),
        Mot("F", cycle_.TypeAvance == "M" ? cycle_.AvanceMinute : cycle_.AvanceTour)});
  Bloc({cfg_.GAnnulCycle});
}

// The retract cancels compensation before the jump back to the header.
void PostFagor::BlocsFinCycle() {
  Vide();
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Vide();
  // Back through the header's blocks N80 to N110.
  Bloc({cfg_.GSautAvecRetour, "N80.110.1"});
}

// Spindle and coolant stop in one block, before the end-of-program code.
void PostFagor::FinProgramme() {
  Bloc({cfg_.MArretBroche, cfg_.MArretArrosage});
  Bloc({cfg_.MFinProg});
}

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueFagor(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostFagor>(description, entree, hote);
}

// Program number 9999 is written as the fixed text "99996". Any other number goes through TexteNC.
std::string NumeroProgFagor(double numProg) { return numProg == 9999 ? "99996" : TexteNC(numProg); }

}  // namespace quelor
