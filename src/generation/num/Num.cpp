/*
 * Writes NUM turning programs through the PostProcesseur hooks: the header, the tailstock cycles
 * handled before the preamble, the tool, spindle and approach groups, one body per cycle type, the
 * return after each cycle and the program end. Roughing, contour and driven-tool bodies load a
 * contour with ChargeContour and NbPointsContour, then read points_ from index 1 to nbPoints_.
 * Profiles that canned cycles name are written numbered and jumped over, so their block numbers
 * are worked out before they are written. PostNumTPlus changes the first line; PostNum760 changes
 * the spindle range check, the turning preamble and the order of manual tapping's way out.
 */
#include "generation/num/Num.h"

#include <cmath>

#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"

namespace quelor {

// The comment follows the number with no blank, and TexteCommentaire turns any parenthesis in it
// into brackets so it cannot close the comment early.
std::string PostNum::LigneProgramme() {
  std::string ligne = MotSimple("%", projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) ligne += "(" + TexteCommentaire(projet_.CommentaireProg) + ")";
  return ligne;
}

// Number and comment share one parenthesised comment on the N1 line, which is closed even when no
// comment is given.
std::string PostNumTPlus::LigneProgramme() {
  std::string ligne = "N1 (" + TexteNC(projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) ligne += " " + TexteCommentaire(projet_.CommentaireProg);
  return ligne + ")";
}

// N10 to N60 keep fixed numbers because BlocsFinCycle jumps back to N40 through N60. When
// LigneInit2 is empty, N50 is left out, and that jump range still holds.
void PostNum::EnteteProgramme() {
  Ligne(LigneProgramme());
  Ligne("(DATE : " + entree_.date + ")");
  for (const std::string& l : LignesQuestions(cfg_, projet_)) Ligne(l);
  BlocNumero(10, {cfg_.GDecalageOrigine, Mot("Z", projet_.DecalageZ)});
  // L1 and L2 keep the tool-change point for the return after each cycle.
  BlocNumero(20, {Mot("L1=", cfg_.XChangeOutil)});
  BlocNumero(30, {Mot("L2=", cfg_.ZChangeOutil)});
  BlocNumero(40, {cfg_.LigneInit1});
  if (!cfg_.LigneInit2.empty()) BlocNumero(50, {cfg_.LigneInit2});
  // N60 moves to the values kept in L1 and L2, through the machine origin code only when one is
  // configured.
  BlocNumero(60, Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine) << "XL1" << "ZL2");
  Vide();
}

// Only types 15 and 16 are written here, as a message line and the tailstock M code. Every other
// type returns false and writes nothing.
bool PostNum::CycleParticulier() {
  const int type = cycle_.TypeCycle;
  if (type != 15 && type != 16) return false;
  Vide();
  Ligne(type == 15 ? "$ Sortie contre pointe" : "$ Rentree contre pointe");
  Bloc({type == 15 ? cfg_.MAvanceContrePointe : cfg_.MReculContrePointe});
  return true;
}

// Tool, corrector and change code go in one block, with the tool name as its comment.
void PostNum::BlocsOutil() {
  Bloc({MotSimple("T", cycle_.NumOutil), MotSimple("D", cycle_.NumCorrecteur), cfg_.MChangeOutil,
        "(" + TexteCommentaire(cycle_.NomOutil) + ")"});
  if (!cycle_.CommentaireOperation.empty()) Ligne("$" + TexteCommentaire(cycle_.CommentaireOperation));
  Vide();
}

void PostNum::BlocsBroche() {
  const int type = cycle_.TypeCycle;
  if (type == 11 || type == 14) {
    Bloc({cfg_.MArretBroche, cfg_.MArretArrosage});
    return;
  }
  if (!PreambuleTournage()) return;
  ChoixGamme();
  Bloc({codeGamme_});
  Bloc({cfg_.GTourMinute, Mot("S", cycle_.NRotation),
        cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo});
  BlocAvance();
  // DepartArrosage 1 starts the coolant with the spindle; with 2, BlocsApproche starts it instead.
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  // Under constant surface speed ("V"), the spindle speed is capped at the configured maximum
  // before Vc is set at the approach.
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
  Vide();
}

// The constant-surface-speed block comes after the rapid to the approach point, so the speed is
// set from that diameter.
void PostNum::BlocsApproche() {
  if (!PreambuleTournage()) return;
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
  Vide();
}

// Types that fall to the default branch, including 15 and 16, write no body here.
void PostNum::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 2: CorpsFiletage(); break;
    case 4: CorpsDefoncage(); break;
    case 5:
    case 6: CorpsPercage(); break;
    case 7:
    case 8: CorpsContour(); break;
    case 9: CorpsPointage(); break;
    case 10: CorpsTaraudage(); break;
    case 11:
    case 14: CorpsButeeTireBarre(); break;
    case 1:
    case 12: CorpsEbaucheContour(); break;
    case 3: CorpsGorgePoche(); break;
    case 13: CorpsEbaucheForme(); break;
    case 40: CorpsFraisageAxial(); break;
    case 41:
    case 42: CorpsRainure(); break;
    case 20:
    case 21:
    case 22:
    case 23:
    case 30:
    case 31:
    case 32:
    case 33: CorpsTrousAxeC(); break;
    default: break;  // the tailstock cycles are written whole before the preamble
  }
}

// Counts (threads, passes) go through MotSimple and lengths through Mot. The cycle is cancelled in
// the next block.
void PostNum::CorpsFiletage() {
  Bloc({cfg_.GFiletage, Mot("X", cycle_.XFin), Mot("Z", cycle_.ZFin), Mot("K", cycle_.PasFiletage),
        Mot("EA", cycle_.Angle1), Mot("EB", cycle_.Angle2), Mot("R", cycle_.LongueurSortie),
        Mot("P", cycle_.Profondeur), Mot("Q", cycle_.DernierePasse), MotSimple("F", cycle_.NbFilets),
        MotSimple("S", cycle_.NbPasses)});
  Bloc({cfg_.GAnnulCycle});
}

// EA is left out when Angle1 is 0, unless AngleNulEcrit is true, as it is on PostNum760. For
// example, a straight groove on the 1060 gives "... R.. F.. EF..", while the 760 writes EA0 before
// F.
void PostNum::CorpsDefoncage() {
  Bloc(Mots{cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), MotSimple("D", cycle_.CorrecteurFlanc2),
            Mot("Z", cycle_.ZFinGorge), Mot("R", cycle_.PasZ)}
           .Si(cycle_.Angle1 != 0 || AngleNulEcrit(), Mot("EA", cycle_.Angle1))
       << Mot("F", cycle_.AvanceTour) << Mot("EF", cycle_.TempoFinGorge));
  Bloc({cfg_.GAnnulCycle});
}

// Type 5 takes the clearance drilling code and type 6 the chip-breaking one. Both get the same
// words.
void PostNum::CorpsPercage() {
  Bloc({cycle_.TypeCycle == 5 ? cfg_.GPercageDebourrage : cfg_.GPercageBrisCopeaux, Mot("X", cycle_.XFin),
        Mot("Z", cycle_.ZFin), Mot("P", cycle_.Profondeur), Mot("Q", cycle_.DernierePasse),
        Mot("F", cycle_.AvanceTour), Mot("EF", cycle_.TempoPenetration), Mot("G4F", cycle_.TempoRetrait)});
  Bloc({cfg_.GAnnulCycle});
}

// Only "T" selects feed per revolution; any other value writes the feed per minute.
void PostNum::BlocAvance() {
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, Mot("F", cycle_.AvanceMinute)});
}

// Compensation is written only when PriseCorrection is "O". Any TypeCorrection other than "G"
// takes the right-hand code.
Mots PostNum::DebutPremierPoint() const {
  const std::string& correction = cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
  return Mots{cfg_.GTravail}.Si(cycle_.PriseCorrection == "O", correction);
}

void PostNum::BlocPremierPoint() {
  Bloc(DebutPremierPoint() << Mot("X", cycle_.XPremierPoint) << Mot("Z", cycle_.ZPremierPoint));
}

// Only 'T' gives the counter-clockwise code, and any other sense gives clockwise. CercleFraisage
// tests 'H' instead, so a value that is neither 'T' nor 'H' takes opposite codes in the two.
const std::string& PostNum::CercleTournage(const PointContour& p) const {
  return p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire;
}

const std::string& PostNum::CercleFraisage(const PointContour& p) const {
  return p.Sens == 'H' ? cfg_.GCercleHoraire : cfg_.GCercleTrigo;
}

// Only 'L' is a line. Any other value writes an arc with its R word.
void PostNum::BlocPoint(const PointContour& p, const std::string& cercle, std::string_view x, std::string_view z) {
  if (p.LigneArc == 'L')
    Bloc({cfg_.GTravail, x, z});
  else
    Bloc({cercle, x, z, Mot("R", p.Rayon)});
}

// The first-point block is written before the contour is loaded, so it comes from the cycle's own
// fields, not from points_.
void PostNum::CorpsContour() {
  BlocPremierPoint();
  ChargeContour(".PTF");
  NbPointsContour();
  // A finishing contour of no point has nothing to finish; a manual operation may be a single move.
  if (cycle_.TypeCycle == 7 && nbPoints_ == 0) ArretGeneration();
  BlocsProfil();
}

// No F word is written here, so the move runs at the feed already set in the preamble.
void PostNum::PointageDroit() { Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)}); }

// An empty GPointage in the configuration falls back to a plain feed move. The F word takes the
// feed per minute only for "M", and the feed per revolution otherwise.
void PostNum::CorpsPointage() {
  if (cfg_.GPointage.empty()) {
    PointageDroit();
    return;
  }
  Bloc({cfg_.GPointage, Mot("Z", cycle_.Profondeur),
        Mot("F", cycle_.TypeAvance == "M" ? cycle_.AvanceMinute : cycle_.AvanceTour)});
  Bloc({cfg_.GAnnulCycle});
}

// An empty GTaraudage falls back to manual tapping. Here the feed per revolution is chosen only
// for "T".
void PostNum::CorpsTaraudage() {
  if (cfg_.GTaraudage.empty()) {
    TaraudageManuel();
    return;
  }
  // The feed per revolution of a tap is its pitch.
  Bloc({cfg_.GTaraudage, Mot("Z", cycle_.Profondeur),
        Mot("F", cycle_.TypeAvance == "T" ? cycle_.AvanceTour : cycle_.AvanceMinute), "EF.1"});
  Bloc({cfg_.GAnnulCycle});
}

// The way out reverses the spindle: "H" in the cycle gives the counter-clockwise code, and
// anything else gives the clockwise one.
void PostNum::TaraudageManuel() {
  Bloc({cfg_.MInhibPotentiometres});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)});
  Bloc(SortieTaraud(cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire));
  Bloc({cfg_.MValidPotentiometres});
}

// The spindle speed and range code are written again with the reversal, so the way out runs at the
// tapping speed.
Mots PostNum::SortieTaraud(const std::string& inverse) {
  return {cfg_.GTravail, Mot("Z", cycle_.ZRetrait), Mot("S", cycle_.NRotation), inverse, codeGamme_};
}

Mots PostNum760::SortieTaraud(const std::string& inverse) {
  return {cfg_.GTravail, Mot("Z", cycle_.ZRetrait), codeGamme_, inverse, Mot("S", cycle_.NRotation)};
}

// Type 11 stops at the first point for the operator. Type 14 unclamps, pulls the bar to the puller
// position, clamps and retracts.
void PostNum::CorpsButeeTireBarre() {
  Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  if (cycle_.TypeCycle == 11) {
    Ligne("$ Mettre la piece en butee + DCY");
    Bloc({cfg_.MArretOptionnel});
    return;
  }
  Bloc({cfg_.MDesserrageMandrin});
  Bloc({cfg_.GRapide, Mot("X", cycle_.XRetraitTireBarre), Mot("Z", cycle_.ZRetraitTireBarre)});
  Bloc({cfg_.MSerrageMandrin});
  Bloc({cfg_.GRapide, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
}

// Loads the finished contour from the ".PTF" file and stops the run when it has no point.
void PostNum::ChargeContourEbauche() {
  ChargeContour(".PTF");
  NbPointsContour();
  // A canned cycle or a loop over a profile of no point has nothing to rough.
  if (nbPoints_ == 0) ArretGeneration();
}

// The numbering is worked out before the profile is written. If NumeroSuivant gives 200 and
// nbPoints_ is 3, the jump is N200 to N250, the first point is N210 and the points are N220 to
// N240 (dernier 240). The next block written, the cycle block, then gets N250.
std::pair<int, int> PostNum::ProfilSaute() {
  const int saut = NumeroSuivant();
  const int premier = saut + 10;
  const int dernier = premier + 10 * nbPoints_;
  BlocNumero(saut, {cfg_.GSautSansRetour, MotSimple("N", dernier + 10)});
  Vide();
  BlocPremierPoint();
  BlocsProfil();
  Vide();
  return {premier, dernier};
}

// Axial roughing ("A") uses P for the depth and Z for the zone limit; any other value uses R and
// X.
void PostNum::CorpsEbaucheContour() {
  ChargeContourEbauche();
  const bool axial = cycle_.TypeEbauche == "A";
  const auto [premier, dernier] = ProfilSaute();
  const std::string profondeur = Mot(axial ? "P" : "R", cycle_.ProfondeurPasse);
  // Type 12 writes the pocket roughing cycle; type 1 writes paraxial roughing with the raw contour
  // after it.
  if (cycle_.TypeCycle == 12) {
    // The controller reads this block as one run of words.
    Bloc({cfg_.GEbauchePoche,
          MotSimple("N", premier) + MotSimple("N", dernier) + Mot("X", cycle_.XApproche) + Mot("Z", cycle_.ZApproche) +
              Mot(axial ? "EZ" : "EX", cycle_.LimiteZone) + profondeur + Mot("EA", cycle_.Angle1) +
              Mot("EB", cycle_.Angle2) + Mot("EC", cycle_.AngleRemontee) + Mot("ER", cycle_.SurepaisseurFinition) +
              Mot("Q", cycle_.GardePositionnement) + Mot("EQ", cycle_.CopeauMini) +
              Mot("EF", cycle_.AvancePenetration)});
    Vide();
  } else {
    // Axial roughing names the profile from its end back to its start.
    Bloc({cfg_.GEbaucheParaxiale, MotSimple("N", axial ? dernier : premier),
          MotSimple("N", axial ? premier : dernier), Mot("I", cycle_.SurepaisseurX), Mot("K", cycle_.SurepaisseurZ),
          profondeur, Mot("F", cycle_.AvanceTour)});
    // The raw stock is linked to the finished contour from its last point (axial) or its first.
    const PointContour reference = points_[static_cast<std::size_t>(axial ? nbPoints_ : 1)];
    ChargeContour(".PTB");
    NbPointsContour();
    Vide();
    const PointContour& brut = points_[1];
    // The link move is written only when the raw contour's first point differs exactly from the
    // reference point.
    if (reference.X != brut.X || reference.Z != brut.Z)
      Bloc({cfg_.GTravail, Mot("X", reference.X), Mot("Z", reference.Z)});
    BlocsProfil();
  }
  Bloc({cfg_.GAnnulCycle});
}

// The profile is jumped over as for contour roughing, and the cycle block names it last-block
// first.
void PostNum::CorpsGorgePoche() {
  ChargeContourEbauche();
  const bool axial = cycle_.TypeEbauche == "A";
  const auto [premier, dernier] = ProfilSaute();
  // The last profile block first, whatever the direction.
  Bloc({cfg_.GGorgePoche, MotSimple("N", dernier), MotSimple("N", premier), Mot("EA", cycle_.Angle1),
        Mot(axial ? "P" : "R", cycle_.ProfondeurPasse), Mot(axial ? "Z" : "X", cycle_.LimiteZone),
        Mot("I", cycle_.SurepaisseurX), Mot("K", cycle_.SurepaisseurZ), Mot("F", cycle_.AvanceTour),
        Mot("Q", cycle_.GardePositionnement), Mot("EF", cycle_.AvancePenetration)});
  Bloc({cfg_.GAnnulCycle});
}

// A TypeEbauche other than "A" or "R" writes nothing after loading the contour.
void PostNum::CorpsEbaucheForme() {
  ChargeContourEbauche();
  if (cycle_.TypeEbauche == "A")
    CorpsEbaucheFormeAxiale();
  else if (cycle_.TypeEbauche == "R")
    CorpsEbaucheFormeRadiale();
}

// The controller runs the passes: L3 moves the X origin, and the whole profile, shifted by the X
// allowance, is cut once per pass until L3 passes zero.
void PostNum::CorpsEbaucheFormeAxiale() {
  // For example, with XApproche 50, XPremierPoint 40, depth 2, 3 passes and SurepaisseurX 0.4, the
  // stock is 5 on the radius, pas is 4, matiere is 12 and depart is 12.4. The loop then cuts at L3
  // 12.4, 8.4, 4.4 and 0.4, and stops when L3 reaches -3.6.
  const float profondeur = cycle_.ProfondeurPasse;
  // A depth of zero or below would divide by zero and leave the controller looping for ever.
  ExigePositif(profondeur);
  // An approach equal to the first point counts as internal, with a stock of 0.
  const bool externe = cycle_.XApproche > cycle_.XPremierPoint;
  const float surepaisseur = externe ? (cycle_.XApproche - cycle_.XPremierPoint) / 2
                                     : (cycle_.XPremierPoint - cycle_.XApproche) / 2;
  const int passes = Compte(surepaisseur / profondeur);
  // X words and the origin offset are diameters: a pass removes twice the depth from L3.
  const float pas = 2 * profondeur;
  const float matiere = static_cast<float>(passes) * pas;
  // Inside a bore the origin moves the other way, so depart and the allowance are negative and the
  // loop counts up to zero.
  const float depart = ArrondiMillieme(externe ? matiere + cycle_.SurepaisseurX : -matiere - cycle_.SurepaisseurX);
  const float decalageX = externe ? cycle_.SurepaisseurX : -cycle_.SurepaisseurX;
  const float decalageZ = ArrondiMillieme(cycle_.SurepaisseurZ);

  Bloc({Mot("L3=", depart)});
  Vide();
  const int boucle = NumeroSuivant();
  BlocNumero(boucle, {cfg_.GDecalageOrigine, "XL3"});
  Ligne("(NOMBRE DE PASSES :" + TexteNC(passes) + ")");
  Vide();
  Bloc(DebutPremierPoint() << Mot("X", cycle_.XPremierPoint + decalageX)
                           << Mot("Z", cycle_.ZPremierPoint + decalageZ));
  for (int k = 1; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    BlocPoint(p, CercleTournage(p), Mot("X", decalageX + p.X), Mot("Z", decalageZ + p.Z));
  }
  // Compensation is cancelled on the retract, so the next pass takes it up again at its first
  // point.
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  Vide();
  Bloc({Mot(externe ? "L3=L3-" : "L3=L3+", pas)});
  Bloc({cfg_.GSautSansRetour, externe ? "L3>=0" : "L3<=0", MotSimple("N", boucle)});
  // Resets the X origin shift once the loop ends, so later cycles are not offset.
  Bloc({cfg_.GDecalageOrigine, "X0"});
}

// L3 is the Z offset of the pass, L4 the Z of the next contour point, L5 their sum. After the loop
// the contour is cut once more at the finishing allowances.
void PostNum::CorpsEbaucheFormeRadiale() {
  // For example, with ZApproche 10, ZPremierPoint 2, depth 3 and SurepaisseurZ 0.2, depart is 8.2.
  // Cuts run at L3 8.2, 5.2 and 2.2; L3 then falls to -0.8, below 0.2, and the last pass runs at
  // the allowances.
  const float profondeur = cycle_.ProfondeurPasse;
  ExigePositif(profondeur);
  // Z is not a diameter, so the stock is the plain difference, with no halving.
  const float surepaisseur = cycle_.ZApproche - cycle_.ZPremierPoint;
  const int passes = Compte(surepaisseur / profondeur);
  const float finitionZ = ArrondiMillieme(cycle_.SurepaisseurZ);
  const float decalageX = ArrondiMillieme(cycle_.SurepaisseurX);
  // An approach below the contour leaves no stock: the pass the loop always runs stays at the
  // allowance rather than inside the finished part.
  const float depart = surepaisseur < 0 ? finitionZ : ArrondiMillieme(surepaisseur + finitionZ);

  Bloc({Mot("L3=", depart)});
  Ligne("(NOMBRE DE PASSES :" + TexteNC(passes) + ")");
  Vide();
  const int boucle = NumeroSuivant();
  // L4 and L5 are set again before every point, so each Z word reads the current pass's L3.
  BlocNumero(boucle, {Mot("L4=", ArrondiMillieme(cycle_.ZPremierPoint))});
  Bloc({"L5=L4+L3"});
  Bloc(DebutPremierPoint() << Mot("X", cycle_.XPremierPoint + decalageX) << "ZL5");
  for (int k = 1; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    Bloc({Mot("L4=", ArrondiMillieme(p.Z))});
    Bloc({"L5=L4+L3"});
    BlocPoint(p, CercleTournage(p), Mot("X", ArrondiMillieme(decalageX + p.X)), "ZL5");
  }
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  Vide();
  Bloc({Mot("L3=L3-", profondeur)});
  // The loop continues while L3 is at least the finishing allowance. The passes count is only
  // written as a comment line and does not limit the loop.
  Bloc({cfg_.GSautSansRetour, Mot("L3>=", finitionZ), MotSimple("N", boucle)});
  // The finishing pass writes literal Z values at the allowance, with no L variables.
  Bloc(DebutPremierPoint() << Mot("X", ArrondiMillieme(cycle_.XPremierPoint + decalageX))
                           << Mot("Z", ArrondiMillieme(cycle_.ZPremierPoint + finitionZ)));
  for (int k = 1; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    BlocPoint(p, CercleTournage(p), Mot("X", ArrondiMillieme(decalageX + p.X)),
              Mot("Z", ArrondiMillieme(finitionZ + p.Z)));
  }
}

// The speed is written as an "S=" word, with no range code.
void PostNum::BlocsBrocheFraisage() {
  Bloc({cycle_.SensRotation == "H" ? cfg_.MFraisageHoraire : cfg_.MFraisageTrigo, Mot("S=", cycle_.NRotation)});
  BlocAvance();
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
}

// The rapid goes to the signed angle, but the origin is shifted by its absolute value: -30 gives
// C-30 and then C30.
void PostNum::BlocsOrigineC() {
  Bloc({cfg_.GRapide, Mot("C", cycle_.AngleOrigine)});
  Bloc({cfg_.GDecalageOrigine, Mot("C", std::fabs(cycle_.AngleOrigine))});
}

void PostNum::BlocsApprocheFraisage() {
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
}

// The C origin goes back to zero last, after the drive is back on the turning spindle.
void PostNum::BlocsFinFraisage() {
  Bloc({cfg_.MArretFraisage});
  Bloc({cfg_.MMoteurTournage});
  Bloc({cfg_.GDecalageOrigine, "C0"});
}

// Only "M" selects the feed per minute. Any other value takes the feed per revolution.
float PostNum::AvanceFraisage() const { return cycle_.TypeAvance == "M" ? cycle_.AvanceMinute : cycle_.AvanceTour; }

// The table's rows are the holes: C angle in X, the diameter (axial) or the bottom X (radial) in Z.
// The canned cycle called at the first hole runs again at each row's positioning block.
void PostNum::CorpsTrousAxeC() {
  const int type = cycle_.TypeCycle;
  const bool radial = type >= 30;
  if (radial) Bloc({cfg_.GOrientationAxe, "P+"});
  BlocsBrocheFraisage();
  ChargeContour(".PTF");
  NbPointsContour();
  // The rapid to the first hole's angle is taken from the first row, at the approach position.
  Bloc({cfg_.GRapide, Mot("C", points_[1].X), Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  Vide();
  const char* axe = radial ? "X" : "Z";
  // Every hole cycle uses the feed per minute, whatever TypeAvance says.
  const std::string avance = Mot("F", cycle_.AvanceMinute);
  switch (type % 10) {
    case 0: Bloc({cfg_.GPointage, Mot(axe, cycle_.Profondeur), avance}); break;
    case 3: Bloc({cfg_.GTaraudage, Mot(axe, cycle_.Profondeur), avance, "EF.1"}); break;
    default:
      Bloc({type % 10 == 1 ? cfg_.GPercageDebourrage : cfg_.GPercageBrisCopeaux,
            Mot(axe, radial ? cycle_.XFin : cycle_.ZFin), Mot("P", cycle_.Profondeur), Mot("Q", cycle_.DernierePasse),
            avance, Mot("EF", cycle_.TempoPenetration), Mot("G4F", cycle_.TempoRetrait)});
  }
  Vide();
  // Rows from 2 on position the C angle and the row's second column as an X word. The active
  // canned cycle drills each one.
  for (int k = 2; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    Bloc({Mot("C", p.X), Mot("X", p.Z)});
  }
  Bloc({cfg_.GAnnulCycle});
  Vide();
  Bloc({cfg_.MArretFraisage});
  if (radial) Bloc({cfg_.GOrientationAxe, "R+"});
  Bloc({cfg_.MMoteurTournage});
}

// The contour is milled on the face in X (a radius) and Y, at one depth.
void PostNum::CorpsFraisageAxial() {
  BlocsBrocheFraisage();
  ChargeContour(".PTF");
  NbPointsContour();
  BlocsOrigineC();
  // The extra C rapid to the approach angle is written only when DiamPiece is not zero.
  if (cycle_.DiamPiece != 0) Bloc({cfg_.GRapide, Mot("C", cycle_.AngleApproche)});
  BlocsApprocheFraisage();
  const std::string avance = Mot("F", AvanceFraisage());
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur), avance});
  Vide();
  const std::string& correction = cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
  // The cartesian code comes before the optional compensation. The contour's Z column is written
  // as Y.
  Bloc(Mots{cfg_.GTravail, cfg_.GCartesien}.Si(cycle_.PriseCorrection == "O", correction)
       << Mot("X", cycle_.XPremierPoint) << Mot("Y", cycle_.ZPremierPoint) << avance);
  for (int k = 1; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    BlocPoint(p, CercleFraisage(p), Mot("X", p.X), Mot("Y", p.Z));
  }
  Vide();
  // The polar code on the retract ends the cartesian mode. Only X is retracted here.
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, cfg_.GPolaire, Mot("X", cycle_.XRetrait)});
  BlocsFinFraisage();
}

// The straight slot is milled in X and Z at the start angle; the helical slot in cylindrical Y
// and Z from its first point on.
void PostNum::CorpsRainure() {
  // Type 42 is helical and type 41 is straight.
  const bool helice = cycle_.TypeCycle == 42;
  BlocsBrocheFraisage();
  ChargeContour(".PTF");
  NbPointsContour();
  BlocsOrigineC();
  BlocsApprocheFraisage();
  if (helice) {
    Bloc({cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
    Vide();
    for (int k = 1; k <= nbPoints_; ++k) {
      const PointContour& p = points_[static_cast<std::size_t>(k)];
      // The first point switches to cylindrical coordinates. Later points are lines or arcs in Y
      // and Z, with their arc codes chosen by CercleFraisage.
      if (k == 1)
        Bloc({cfg_.GTravail, cfg_.GCylindrique, Mot("Y", p.X), Mot("Z", p.Z)});
      else
        BlocPoint(p, CercleFraisage(p), Mot("Y", p.X), Mot("Z", p.Z));
    }
    Vide();
    Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, cfg_.GPolaire, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  } else {
    Vide();
    // Only the straight slot writes its feed here. The helical branch writes no F word.
    Bloc({cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint), Mot("F", AvanceFraisage())});
    for (int k = 1; k <= nbPoints_; ++k) {
      const PointContour& p = points_[static_cast<std::size_t>(k)];
      BlocPoint(p, CercleFraisage(p), Mot("X", p.X), Mot("Z", p.Z));
    }
    Vide();
    Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  }
  BlocsFinFraisage();
}

// Compensation is cancelled on the retract to XRetrait and ZRetrait.
void PostNum::BlocsFinCycle() {
  Vide();
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Vide();
  // The header's blocks N40 to N60 again: the initialisation lines and the tool-change point.
  Bloc({cfg_.GSautAvecRetour, "N40", "N60"});
}

// A single block with the configured end-of-program code.
void PostNum::FinProgramme() { Bloc({cfg_.MFinProg}); }

// Stops the run with a message when no spindle range is configured. Otherwise the base class
// chooses the range.
void PostNum760::ChoixGamme() {
  if (!GammesConfigurees(cfg_)) Arret("Pas de gamme de vitesse !", Icone::Aucune);
  PostNum::ChoixGamme();
}

// Each factory builds the class that matches the controller, with the same three arguments.
std::unique_ptr<PostProcesseur> FabriqueNum1060(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostNum>(description, entree, hote);
}

std::unique_ptr<PostProcesseur> FabriqueNumTPlus(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostNumTPlus>(description, entree, hote);
}

std::unique_ptr<PostProcesseur> FabriqueNum760(const DescriptionControleur& description,
                                               const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostNum760>(description, entree, hote);
}

}  // namespace quelor
