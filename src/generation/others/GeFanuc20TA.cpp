/*
 * Writes a GE Fanuc 20TA turning program by filling in the frame's hooks in order: header, then
 * for each cycle its tool, spindle, approach, body and end blocks, then the program end. The
 * bodies write no canned cycle: roughing passes, contour elements from the ".PTF" contour, thread
 * passes and drilling pecks each become blocks of their own. One class serves both variants, and
 * the VarianteGEF20TA constant handed over by the factory decides the four places where they
 * differ. Input that would give a wrong word, such as a tool number over 99 or an empty finishing
 * contour, stops the whole run through ArretGeneration.
 */
#include "generation/others/GeFanuc20TA.h"

#include <string>
#include <string_view>

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"

namespace quelor {
namespace {

// Where the two variants part.
struct VarianteGEF20TA {
  bool blocT1;             // a "T1" block in the header
  bool gammeEnBloc;        // the range code a block of its own, else the spindle block's last word
  bool correcteurApproche; // the approach ends with "T00" and the corrector
  bool changeOutilApres;   // `MChangeOutil` after every cycle but the last
};

// Variant 1 puts the range code at the end of the spindle block and changes tool after each cycle;
// variant 2 adds the "T1" block, gives the range code its own block and ends the approach with the
// corrector word.
constexpr VarianteGEF20TA kVariante1{false, false, false, true};
constexpr VarianteGEF20TA kVariante2{true, true, true, false};

// Keeps no state but variante_; the project, configuration, cycle and contour it reads all come
// from PostProcesseur.
class PostGEF20TA final : public PostProcesseur {
 public:
  PostGEF20TA(const DescriptionControleur& description, const EntreeGeneration& entree, Hote& hote,
              const VarianteGEF20TA& variante)
      : PostProcesseur(description, entree, hote), variante_(variante) {}

 protected:
  void EnteteProgramme() override;
  void BlocsOutil() override;
  void BlocsBroche() override;
  void BlocsApproche() override;
  void CorpsCycle() override;
  void BlocsFinCycle() override;
  void FinProgramme() override;

 private:
  // Comment text in capitals.
  static std::string Capitales(std::string_view texte) { return Majuscules(TexteCommentaire(texte)); }
  // A tool or corrector number on two digits; a third would name another tool.
  std::string DeuxChiffresDe(int numero);
  void BlocChangeOutil();
  // The feed move to a (shifted) first point, with the compensation word when asked.
  void BlocPremierPoint(float x, float z);
  // One block per contour point, shifted by (dx, dz); rounded to thousandths when asked.
  void BlocsContour(float dx, float dz, bool arrondi);
  void ChargeContourFini();
  void BlocTempo(float duree);

  void CorpsContour();       // 7, 8
  void CorpsEbaucheForme();  // 13
  void CorpsFiletage();      // 2
  void CorpsPercage();       // 5, 6
  void CorpsTaraudage();     // 10
  void CorpsButee();         // 11

  const VarianteGEF20TA variante_;
};

std::string PostGEF20TA::DeuxChiffresDe(int numero) {
  // Stops the run instead of writing a three-digit or negative word.
  if (numero < 0 || numero > 99) ArretGeneration();
  return DeuxChiffres(numero);
}

// Order: number line with an optional comment, date, question lines, origin shift by the project's
// Z shift, the init lines with "T1" between them in variant 2, then the tool-change move.
void PostGEF20TA::EnteteProgramme() {
  std::string numero = MotSimple(":", projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) numero += "(" + Capitales(projet_.CommentaireProg) + ")";
  Ligne(numero);
  Ligne("(DATE : " + entree_.date + ")");
  for (const std::string& l : LignesQuestions(cfg_, projet_)) Ligne(Majuscules(l));
  if (!cfg_.GDecalageOrigine.empty()) Bloc({cfg_.GDecalageOrigine, Mot("Z", projet_.DecalageZ)});
  if (!cfg_.LigneInit1.empty()) Bloc({cfg_.LigneInit1});
  if (variante_.blocT1) Bloc({"T1"});
  if (!cfg_.LigneInit2.empty()) Bloc({cfg_.LigneInit2});
  BlocChangeOutil();
}

void PostGEF20TA::BlocChangeOutil() {
  // A zero in either coordinate means no tool-change point, so no block is written; the
  // machine-origin code, when set, goes between the rapid code and the coordinates.
  if (cfg_.XChangeOutil == 0 || cfg_.ZChangeOutil == 0) return;
  Bloc(Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine)
       << Mot("X", cfg_.XChangeOutil) << Mot("Z", cfg_.ZChangeOutil));
}

void PostGEF20TA::BlocsOutil() {
  Bloc({"T" + DeuxChiffresDe(cycle_.NumOutil), "", "(" + Capitales(cycle_.NomOutil) + ")"});
  if (!cycle_.CommentaireOperation.empty()) Ligne("(" + Capitales(cycle_.CommentaireOperation) + " )");
}

void PostGEF20TA::BlocsBroche() {
  // A stop cycle (11) only halts spindle and coolant; it gets no speed, feed or range.
  if (cycle_.TypeCycle == 11) {
    Bloc({cfg_.MArretBroche, cfg_.MArretArrosage});
    return;
  }
  // ChoixGamme sets codeGamme_; a blank MGamme1 means the machine has no ranges, so no range word
  // is written.
  ChoixGamme();
  const bool gammes = !Trim(cfg_.MGamme1).empty();
  Bloc(Mots{cfg_.GTourMinute, Mot("S", cycle_.NRotation),
            cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo}
           .Si(gammes && !variante_.gammeEnBloc, codeGamme_));
  if (gammes && variante_.gammeEnBloc) Bloc({codeGamme_});
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, Mot("F", cycle_.AvanceMinute)});
  // DepartArrosage 1 starts coolant here; 2 starts it after the approach instead.
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
}

void PostGEF20TA::BlocsApproche() {
  Mots approche{cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)};
  // In variant 2, corrector 3 gives "T0003".
  if (variante_.correcteurApproche) approche << "T00" + DeuxChiffresDe(cycle_.NumCorrecteur);
  Bloc(approche);
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
}

void PostGEF20TA::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 2: CorpsFiletage(); break;
    case 5:
    case 6: CorpsPercage(); break;
    case 7:
    case 8: CorpsContour(); break;
    case 9: Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)}); break;
    case 10: CorpsTaraudage(); break;
    case 11: CorpsButee(); break;
    case 13: CorpsEbaucheForme(); break;
    default: break;  // 14, 15, 16: the frame's blocks only; the others are refused
  }
}

void PostGEF20TA::BlocPremierPoint(float x, float z) {
  // Compensation is left for TypeCorrection "G" and right for any other value.
  const bool correction = cycle_.PriseCorrection == "O";
  Bloc(Mots{cfg_.GTravail}.Si(correction,
                              cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite)
       << Mot("X", x) << Mot("Z", z));
}

void PostGEF20TA::BlocsContour(float dx, float dz, bool arrondi) {
  // Points are read from index 1 to nbPoints_; with none the loop writes nothing.
  for (int k = 1; k <= nbPoints_; ++k) {
    const PointContour& p = points_[static_cast<std::size_t>(k)];
    // Rounding applies to the shifted sum, not to the point before the shift.
    const float x = arrondi ? ArrondiMillieme(dx + p.X) : p.X + dx;
    const float z = arrondi ? ArrondiMillieme(dz + p.Z) : p.Z + dz;
    if (p.LigneArc == 'L')
      Bloc({cfg_.GTravail, Mot("X", x), Mot("Z", z)});
    else
      Bloc({p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire, Mot("X", x), Mot("Z", z), Mot("R", p.Rayon)});
  }
}

// Callers read nbPoints_ only after this has run.
void PostGEF20TA::ChargeContourFini() {
  ChargeContour(".PTF");
  NbPointsContour();
}

void PostGEF20TA::CorpsContour() {
  // The first point is written before the contour is loaded, so a cycle 8 with no point still
  // moves to it.
  BlocPremierPoint(cycle_.XPremierPoint, cycle_.ZPremierPoint);
  ChargeContourFini();
  // A finishing contour of no point finishes nothing.
  if (cycle_.TypeCycle == 7 && nbPoints_ == 0) ArretGeneration();
  BlocsContour(0, 0, false);
}

void PostGEF20TA::CorpsEbaucheForme() {
  ChargeContourFini();
  if (nbPoints_ == 0) ArretGeneration();
  const bool axiale = cycle_.TypeEbauche == "A";
  // Any roughing type other than "A" or "R" loads the contour and writes no pass.
  if (!axiale && cycle_.TypeEbauche != "R") return;
  const float p = cycle_.ProfondeurPasse;
  const float sx = cycle_.SurepaisseurX;
  const float sz = cycle_.SurepaisseurZ;
  const bool exterieur = cycle_.XApproche > cycle_.XPremierPoint;
  ExigePositif(p);
  float brut;
  if (!axiale)
    brut = cycle_.ZApproche - cycle_.ZPremierPoint;
  else if (exterieur)
    brut = (cycle_.XApproche - cycle_.XPremierPoint) / 2.f;
  else
    brut = (cycle_.XPremierPoint - cycle_.XApproche) / 2.f;
  // The stock is measured along the pass direction: in Z for radial roughing, and as half the X
  // difference for axial roughing, since X is a diameter.
  const int n = Compte(brut / p);
  Ligne("( NOMBRE DE PASSES : " + TexteNC(n) + " )");
  for (int i = 1; i <= n; ++i) {
    Ligne("( PASSE N : " + TexteNC(i) + " )");
    // Pass i stays (n − i)·p above the contour, so the last pass has only the allowance left.
    const float reste = static_cast<float>(n - i) * p;
    float dx, dz;
    if (axiale) {
      // X is a diameter: the depth still to cut counts twice, as the simulation draws it.
      if (exterieur) {
        // Example with n = 5, p = 2 and sx = 0.2 on an outside part: pass 1 gives dx = 16 + 0.2 +
        // 0.2 = 16.4, and pass 5 gives dx = 0.4.
        const float d = 2.f * reste + sx;
        dx = d + sx;
      } else {
        const float d = -2.f * reste - sx;
        dx = d - sx;
      }
      dz = ArrondiMillieme(sz);
    } else {
      const float t = reste + sz;
      dz = t + sz;
      dx = ArrondiMillieme(sx);
    }
    BlocPremierPoint(cycle_.XPremierPoint + dx, cycle_.ZPremierPoint + dz);
    BlocsContour(dx, dz, false);
    // Each pass retracts with compensation cancelled and comes back to the approach point, so
    // every pass starts from the same place.
    Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
    Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  }
  // Only radial roughing gets a final pass, and it is shifted by the allowances alone and rounded
  // to thousandths.
  if (axiale) return;
  Ligne("(DERNIERE PASSE)");
  BlocPremierPoint(ArrondiMillieme(cycle_.XPremierPoint + sx), ArrondiMillieme(cycle_.ZPremierPoint + sz));
  BlocsContour(sx, sz, true);
}

void PostGEF20TA::CorpsFiletage() {
  // NbPasses goes through ExigePositif before it divides the depth.
  ExigePositif(static_cast<float>(cycle_.NbPasses));
  const float passes = static_cast<float>(cycle_.NbPasses);
  // An outside thread closes in on the axis, an inside one opens out.
  const float pas =
      cycle_.TypeFiletage == 1 ? -2.f * cycle_.Profondeur / passes : 2.f * cycle_.Profondeur / passes;
  Ligne("( NOMBRE DE PASSES : " + TexteNC(cycle_.NbPasses) + " )");
  // The threading block goes to XFin. Each pass then moves X on by pas from there: with XFin 20,
  // depth 1 and 4 passes on an outside thread, the passes are at X 19.5, 19, 18.5 and 18.
  Bloc({cfg_.GFiletage, Mot("X", cycle_.XFin), Mot("Z", cycle_.ZFin), Mot("F", cycle_.PasFiletage)});
  float x = cycle_.XFin;
  for (int i = 1; i <= cycle_.NbPasses; ++i) {
    x = ArrondiMillieme(x + pas);
    Bloc({Mot("X", x)});
  }
  // A DernierePasse of zero asks for a spring pass at the last X.
  if (cycle_.DernierePasse != 0) return;
  Ligne("(PASSE A VIDE)");
  Bloc({Mot("X", x)});
}

void PostGEF20TA::BlocTempo(float duree) {
  if (duree != 0) Bloc({cfg_.GTempo, Mot("F", duree)});
}

void PostGEF20TA::CorpsPercage() {
  const float approche = cycle_.ZApproche;
  const float profondeur = cycle_.Profondeur;
  ExigePositif(profondeur);
  // Example: approach 2, ZFin −20, DernierePasse 2 and a depth of 5 give a length of 20. If Compte
  // returns 4, the pecks go to −3, −8, −13 and −18, and a final feed reaches −20.
  const float longueur = (approche - cycle_.ZFin) - cycle_.DernierePasse;
  const int pecks = Compte(longueur / profondeur);
  for (int i = 1; i <= pecks; ++i) {
    const float z =
        i == pecks ? cycle_.ZFin + cycle_.DernierePasse : approche - static_cast<float>(i) * profondeur;
    Bloc({cfg_.GTravail, Mot("Z", z)});
    BlocTempo(cycle_.TempoPenetration);
    // Cycle 5 clears chips with a rapid out to the approach and back down to the peck depth; cycle
    // 6 pecks straight on.
    if (cycle_.TypeCycle == 5) {
      Bloc({cfg_.GRapide, Mot("Z", approche)});
      Bloc({cfg_.GRapide, Mot("Z", z)});
    }
  }
  Bloc({cfg_.GTravail, Mot("Z", cycle_.ZFin)});
  BlocTempo(cycle_.TempoPenetration);
  Bloc({cfg_.GRapide, Mot("Z", approche)});
  BlocTempo(cycle_.TempoRetrait);
}

void PostGEF20TA::CorpsTaraudage() {
  // The way back turns the spindle the other way, keeping the range code chosen in BlocsBroche.
  const std::string& inverse = cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire;
  Bloc({cfg_.MInhibPotentiometres});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.ZRetrait), inverse, Mot("S", cycle_.NRotation), codeGamme_});
  Bloc({cfg_.MValidPotentiometres});
}

void PostGEF20TA::CorpsButee() {
  // Rapid to the stop position, then the operator message and an optional stop.
  Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
  Ligne("( Mettre la piece en butee + DCY )");
  Bloc({cfg_.MArretOptionnel});
}

void PostGEF20TA::BlocsFinCycle() {
  // Compensation is cancelled on the retract so it does not carry into the next tool.
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  if (!cfg_.LigneInit1.empty()) Bloc({cfg_.LigneInit1});
  if (!cfg_.LigneInit2.empty()) Bloc({cfg_.LigneInit2});
  BlocChangeOutil();
  if (!variante_.changeOutilApres) return;
  // The last cycle uses its number up without a block.
  const int numero = NumeroSuivant();
  // position_ below NbCyclesOrdre means more cycles follow, so the tool-change code is written
  // only between cycles.
  if (position_ < projet_.NbCyclesOrdre) BlocNumero(numero, {cfg_.MChangeOutil});
}

void PostGEF20TA::FinProgramme() {
  // The coolant stop's number is used up even when there is no such code.
  const int numero = NumeroSuivant();
  if (!cfg_.MArretArrosage.empty()) BlocNumero(numero, {cfg_.MArretArrosage});
  Bloc({cfg_.MArretBroche});
  Bloc({cfg_.MFinProg});
}

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueGEF20TA1(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote) {
  // Variant 1: range word in the spindle block, tool change after each cycle.
  return std::make_unique<PostGEF20TA>(description, entree, hote, kVariante1);
}

std::unique_ptr<PostProcesseur> FabriqueGEF20TA2(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote) {
  // Variant 2: "T1" header block, range code on its own block, corrector on the approach.
  return std::make_unique<PostGEF20TA>(description, entree, hote, kVariante2);
}

}  // namespace quelor
