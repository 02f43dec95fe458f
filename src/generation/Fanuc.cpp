/*
 * Writes the FANUC family's program text by overriding the frame's steps: the program header, then
 * for each cycle the tool, spindle, approach, body and end-of-cycle blocks, and the program end.
 * The methods read the shared `cfg_` configuration, `projet_` and the current `cycle_`, and write
 * through Bloc, BlocNumero and Ligne. CorpsCycle picks the body by cycle type; the contour bodies
 * first load the ".PTF" points into `points_` and `nbPoints_`. BlocsBroche sets `codeGamme_`
 * through ChoixGamme, and the tapping body repeats that value, so it is only current when
 * BlocsBroche ran for the same cycle.
 */
#include "generation/Fanuc.h"

#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"

namespace quelor {

void PostFanuc::EnteteProgramme() {
  LignesIdentification();
  // The origin-offset block carries the project's Z shift; the header ends at the tool-change
  // point, as each cycle's end does.
  Bloc({cfg_.GDecalageOrigine, Mot("Z", projet_.DecalageZ)});
  LignesInit();
  BlocChangeOutil();
}

void PostFanuc::LignesIdentification() {
  std::string premiere = MotSimple("O", projet_.NumProg);
  // A program comment rides on the "O" line, in parentheses, not on a line of its own.
  if (!projet_.CommentaireProg.empty()) premiere += "(" + TexteCommentaire(projet_.CommentaireProg) + ")";
  Ligne(premiere);
  Ligne("(DATE : " + entree_.date + ")");
  for (const std::string& l : LignesQuestions(cfg_, projet_)) Ligne(l);
}

void PostFanuc::LignesInit() {
  Bloc({cfg_.LigneInit1});
  Bloc({cfg_.LigneInit2});
}

void PostFanuc::BlocChangeOutil() {
  // A coordinate of 0 counts as unset: with either one 0, no move is written.
  if (cfg_.XChangeOutil == 0 || cfg_.ZChangeOutil == 0) return;
  // The machine-origin code goes between the rapid code and the coordinates only when configured.
  Bloc(Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine)
       << Mot("X", cfg_.XChangeOutil) << Mot("Z", cfg_.ZChangeOutil));
}

std::string PostFanuc::MotOutil() {
  // Three digits would make the word name another tool and offset.
  if (cycle_.NumOutil < 0 || cycle_.NumOutil > 99) ArretGeneration();
  // Tool 7 gives "T07"; a number below 0 or above 99 calls ArretGeneration before this.
  return "T" + DeuxChiffres(cycle_.NumOutil);
}

std::string PostFanuc::MotOutilCorrecteur() {
  const std::string outil = MotOutil();
  // The tool is checked before the corrector: tool 7 with corrector 3 gives "T0703".
  if (cycle_.NumCorrecteur < 0 || cycle_.NumCorrecteur > 99) ArretGeneration();
  return outil + DeuxChiffres(cycle_.NumCorrecteur);
}

// The "00" leaves the corrector out: tool 7 gives "T0700".
std::string PostFanuc::MotOutilCycle() { return MotOutil() + "00"; }

void PostFanuc::BlocsOutil() {
  Bloc({MotOutilCycle(), cfg_.MChangeOutil, "(" + TexteCommentaire(cycle_.NomOutil) + ")"});
  if (!cycle_.CommentaireOperation.empty()) Ligne("( " + TexteCommentaire(cycle_.CommentaireOperation) + " )");
}

void PostFanuc::BlocsBroche() {
  // Type 11 writes no speed or feed: it stops the spindle, and the coolant when a stop code is
  // set, then returns.
  if (cycle_.TypeCycle == 11) {
    Bloc({cfg_.MArretBroche});
    if (!cfg_.MArretArrosage.empty()) Bloc({cfg_.MArretArrosage});
    return;
  }
  // ChoixGamme sets `codeGamme_`, kept for the tapping return block; an empty code writes no block
  // here.
  ChoixGamme();
  if (!codeGamme_.empty()) Bloc({codeGamme_});
  // Any direction but "H" takes the counter-clockwise code.
  Bloc({cfg_.GTourMinute, MotSimple("S", cycle_.NRotation),
        cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo});
  // Per-revolution feed is written through Mot, per-minute feed through MotSimple.
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, MotSimple("F", cycle_.AvanceMinute)});
  // Coolant starts here only when DepartArrosage is 1; with 2 it starts at the approach instead,
  // and with any other value in neither place.
  if (!cfg_.MArrosage.empty() && cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  // In constant-surface-speed mode the spindle limit comes first; the Vc itself is written at the
  // approach.
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
  Vide();
}

const std::string& PostFanuc::CodeCorrection() const {
  return cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
}

Mots PostFanuc::MotsApproche() {
  const int t = cycle_.TypeCycle;
  // Only the roughing cycles 1, 12 and 13 put the correction code on the approach, and only when
  // PriseCorrection is "O".
  const bool ebauche = t == 1 || t == 12 || t == 13;
  return Mots{cfg_.GRapide}.Si(ebauche && AvecCorrection(), CodeCorrection())
         << Mot("X", cycle_.XApproche) << Mot("Z", cycle_.ZApproche);
}

void PostFanuc::BlocsApproche() {
  Bloc(MotsApproche());
  if (!cfg_.MArrosage.empty() && cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
  Vide();
}

void PostFanuc::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 1:
    case 12:
    case 13: CorpsEbauche(); break;
    case 2: CorpsFiletage(); break;
    case 4: CorpsDefoncage(); break;
    case 5:
    case 6: CorpsPercage(); break;
    case 7: CorpsFinition(); break;
    case 8: CorpsManuel(); break;
    case 9: CorpsPointage(); break;
    case 10: CorpsTaraudage(); break;
    case 11: CorpsButee(); break;
    default: break;  // 3, 14, 15, 16: the frame's blocks only
  }
}

const std::string& PostFanuc::CodeEbauche() const {
  // Form roughing, type 13, ignores TypeEbauche; otherwise "A" takes the paraxial code and any
  // other value the transversal one.
  if (cycle_.TypeCycle == 13) return cfg_.GEbaucheForme;
  return cycle_.TypeEbauche == "A" ? cfg_.GEbaucheParaxiale : cfg_.GEbaucheTransversale;
}

void PostFanuc::CorpsEbauche() {
  // NbPointsContour sets `nbPoints_` from the loaded points; `points_` is read from index 1 to
  // `nbPoints_`.
  ChargeContour(".PTF");
  NbPointsContour();
  // A profile of no point would leave the cycle nothing to follow.
  if (nbPoints_ == 0) ArretGeneration();
  const int type = cycle_.TypeCycle;
  // The pocket roughing's files carry its finishing allowance only: it is the U allowance.
  float u = type == 12 ? cycle_.SurepaisseurFinition : cycle_.SurepaisseurX;
  float w = cycle_.SurepaisseurZ;
  // Outside "R" the allowances follow the profile's direction: with the first point at X40 and the
  // last at X20, a U of 0.4 becomes -0.4; a last Z beyond the first Z negates W the same way.
  if (cycle_.TypeEbauche != "R") {
    const PointContour& dernier = points_[static_cast<std::size_t>(nbPoints_)];
    if (dernier.X < cycle_.XPremierPoint) u = -u;
    if (dernier.Z > cycle_.ZPremierPoint) w = -w;
  }
  // The pocket roughing leaves no Z allowance, whatever the direction.
  if (type == 12) w = 0;
  BlocsCycleEbauche(CodeEbauche(), u, w);
  Vide();
  ProfilEbauche();
}

Mots PostFanuc::MotsProfilEbauche(const std::string& code, float u, float w) {
  // Q is `dernierProfil_` plus 10: a `dernierProfil_` of 180 gives Q190.
  return {code, MotSimple("P", premierProfil_), MotSimple("Q", dernierProfil_ + 10), Mot("U", u), Mot("W", w)};
}

void PostFanuc::BlocsCycleEbauche(const std::string& code, float u, float w) {
  // Two blocks: the first gives the depth of cut and a fixed R0.5 return, the second the profile,
  // allowances and feed.
  Bloc({code, Mot("U", cycle_.ProfondeurPasse), "R0.5"});
  Bloc(MotsProfilEbauche(code, u, w) << Mot("F", cycle_.AvanceTour));
}

void PostFanuc::ProfilEbauche() {
  const int n = NumeroSuivant();
  // The profile's first block takes the next number: type 12 feeds to the first point on both
  // axes, "A" moves rapid on X only, any other kind rapid on Z only.
  if (cycle_.TypeCycle == 12)
    BlocNumero(n, {cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  else if (cycle_.TypeEbauche == "A")
    BlocNumero(n, {cfg_.GRapide, Mot("X", cycle_.XPremierPoint)});
  else
    BlocNumero(n, {cfg_.GRapide, Mot("Z", cycle_.ZPremierPoint)});
  BlocsProfil();
}

void PostFanuc::CorpsFiletage() {
  // The P word: "P01", the run-out in tenths of the pitch and the infeed angle, two digits each.
  const auto deuxChiffres = [this](float v) {
    const int n = Entier(v);
    if (n < 0 || n > 99) ArretGeneration();
    return DeuxChiffres(n);
  };
  // A run-out of 1.5 gives 15, and with an angle of 60 the word reads "P011560".
  const float sortie = cycle_.LongueurSortie * 10.f;
  Bloc({cfg_.GFiletage, "P01" + deuxChiffres(sortie) + deuxChiffres(cycle_.Angle2), "Q100",
        Mot("R", cycle_.DernierePasse)});
  // Checked before dividing by the number of passes.
  ExigePositif(static_cast<float>(cycle_.NbPasses));
  const float profondeur = cycle_.Profondeur;
  const float x = XFondFilet();
  // P and Q in micrometres: the control takes whole numbers only there.
  const float milliemes = profondeur * 1000.f;
  // A depth of 0.5 over 4 passes gives P500 and Q125.
  const float passe = milliemes / static_cast<float>(cycle_.NbPasses);
  Bloc({cfg_.GFiletage, Mot("X", x), Mot("Z", cycle_.ZFin), MotSimple("P", Entier(milliemes)),
        MotSimple("Q", Entier(passe)), Mot("F", cycle_.PasFiletage)});
}

float PostFanuc::XFondFilet() const {
  // XFin 20 with a depth of 0.5 gives 21 for type 2 and 19 for any other type.
  const float deux = 2.f * cycle_.Profondeur;
  // An interior thread ends above its end diameter, an exterior one below.
  return cycle_.TypeFiletage == 2 ? cycle_.XFin + deux : cycle_.XFin - deux;
}

void PostFanuc::CorpsDefoncage() {
  // A fixed R1.0 return, then a fixed P1000 and the Z step: a PasZ of 2.5 gives Q2500.
  Bloc({cfg_.GDefoncage, "R1.0"});
  // The step in whole micrometres, as the threading's P and Q.
  const float pas = cycle_.PasZ * 1000.f;
  Bloc({cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), Mot("Z", cycle_.ZFinGorge), "P1000",
        MotSimple("Q", Entier(pas)), Mot("F", cycle_.AvanceTour)});
}

void PostFanuc::BlocTempo(float duree) {
  // A dwell of 0 writes nothing.
  if (duree != 0) Bloc({cfg_.GTempo, Mot("U", duree)});
}

void PostFanuc::CorpsPercage() {
  const float approche = cycle_.ZApproche;
  const float profondeur = cycle_.Profondeur;
  // The pecks stop DernierePasse short of ZFin; the last stretch is fed in one move after the
  // loop.
  const float fond = cycle_.ZFin + cycle_.DernierePasse;
  // Checked before the peck count divides by it.
  ExigePositif(profondeur);
  const float course = approche - cycle_.ZFin - cycle_.DernierePasse;
  const int pecks = Compte(course / profondeur);
  for (int i = 1; i <= pecks; ++i) {
    // Each peck goes one Profondeur deeper from the approach: with approach 2 and depth 5, Z-3,
    // then Z-8, and so on.
    float z = approche - static_cast<float>(i) * profondeur;
    // The last peck is set to `fond` wherever the count left it, so it neither stops short of nor
    // passes that depth.
    if (i == pecks && z != fond) z = fond;
    Bloc({cfg_.GTravail, Mot("Z", z)});
    BlocTempo(cycle_.TempoPenetration);
    // Type 5 rises to the approach after each peck and comes back rapid to the depth just reached;
    // type 6 goes straight on.
    if (cycle_.TypeCycle == 5) {
      Bloc({cfg_.GRapide, Mot("Z", approche)});
      Bloc({cfg_.GRapide, Mot("Z", z)});
    }
  }
  // The final feed to ZFin, its dwell, the rapid return to the approach, then the retract dwell.
  Bloc({cfg_.GTravail, Mot("Z", cycle_.ZFin)});
  BlocTempo(cycle_.TempoPenetration);
  Bloc({cfg_.GRapide, Mot("Z", approche)});
  BlocTempo(cycle_.TempoRetrait);
}

void PostFanuc::CorpsFinition() {
  ChargeContour(".PTF");
  NbPointsContour();
  if (nbPoints_ == 0) ArretGeneration();
  // The G70 block comes before the profile it names; the profile's first block takes the
  // correction code when PriseCorrection is "O".
  BlocCycleFinition();
  BlocNumero(NumeroSuivant(), Mots{cfg_.GTravail}.Si(AvecCorrection(), CodeCorrection())
                                  << Mot("X", cycle_.XPremierPoint) << Mot("Z", cycle_.ZPremierPoint));
  BlocsProfil();
}

void PostFanuc::BlocCycleFinition() {
  Bloc({"G70", MotSimple("P", premierProfil_), MotSimple("Q", dernierProfil_ + 10), Mot("F", cycle_.AvanceTour)});
}

void PostFanuc::CorpsManuel() {
  // The correction code, when chosen, goes on the move to the first point, before the contour is
  // loaded.
  Bloc(Mots{cfg_.GTravail}.Si(AvecCorrection(), CodeCorrection())
       << Mot("X", cycle_.XPremierPoint) << Mot("Z", cycle_.ZPremierPoint));
  ChargeContour(".PTF");
  NbPointsContour();
  // Each point from index 1 is one move: "L" a line, an arc with Sens "T" the counter-clockwise
  // code with its radius, any other arc the clockwise code.
  for (int i = 1; i <= nbPoints_; ++i) {
    const PointContour& p = points_[static_cast<std::size_t>(i)];
    const int n = NumeroSuivant();
    if (p.LigneArc == 'L')
      Bloc({cfg_.GTravail, Mot("X", p.X), Mot("Z", p.Z)});
    else if (p.Sens == 'T')
      BlocNumero(n, {cfg_.GCercleTrigo, Mot("X", p.X), Mot("Z", p.Z), Mot("R", p.Rayon)});
    else
      Bloc({cfg_.GCercleHoraire, Mot("X", p.X), Mot("Z", p.Z), Mot("R", p.Rayon)});
  }
}

// Profondeur is written as the Z coordinate itself.
void PostFanuc::CorpsPointage() { Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)}); }

void PostFanuc::CorpsTaraudage() {
  // The return reverses the spindle and repeats the range code and the speed.
  const std::string& inverse = cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire;
  const Mots retour{cfg_.GTravail, Mot("Z", cycle_.ZRetrait), codeGamme_, inverse, MotSimple("S", cycle_.NRotation)};
  // With a tapping code the control's cycle makes the move; without one, the plain feed move and
  // the return are framed by MInhibPotentiometres and MValidPotentiometres.
  if (!cfg_.GTaraudage.empty()) {
    Bloc({cfg_.GTaraudage, Mot("Z", cycle_.Profondeur), Mot("F", cycle_.AvanceTour)});
    Bloc(retour);
    return;
  }
  Bloc({cfg_.MInhibPotentiometres});
  Bloc({Mot("Z", cycle_.Profondeur), Mot("F", cycle_.AvanceTour)});
  Bloc(retour);
  Bloc({cfg_.MValidPotentiometres});
}

void PostFanuc::CorpsButee() {
  // A rapid to the first point, a line for the operator, then an optional stop.
  Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  Ligne("( Mettre la piece en butee + DCY )");
  Bloc({cfg_.MArretOptionnel});
}

void PostFanuc::BlocsFinCycle() {
  // The correction is cancelled on the retract move, the tool is set back with "00", and the init
  // lines and tool-change move are repeated as in the header.
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Bloc({MotOutilCycle()});
  Vide();
  LignesInit();
  BlocChangeOutil();
}

void PostFanuc::FinProgramme() {
  Vide();
  // Spindle stop, coolant stop when configured, then the program end code.
  Bloc({cfg_.MArretBroche});
  if (!cfg_.MArretArrosage.empty()) Bloc({cfg_.MArretArrosage});
  Bloc({cfg_.MFinProg});
}

std::unique_ptr<PostProcesseur> FabriqueFanuc(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote) {
  // The 0T-1T and the 0TD both get this class; only their descriptions differ.
  return std::make_unique<PostFanuc>(description, entree, hote);
}

}  // namespace quelor
