#pragma once
// The NUM family. `PostNum` writes as the NUM 1020-1040-1060 with C axis does: a "%" program line,
// the tool-change point kept in L1 and L2, every block numbered by 10 from N70, the spindle range on
// its own block, canned cycles for threads, grooves, holes and the roughing of a profile that the
// program jumps over, form roughing as loops the controller runs on L3 to L5, driven tools on the C
// axis, and after every cycle a return through the header's blocks N40 to N60. The NUM TPlus names its program on a numbered first line;
// the NUM 720-760 TR is an older form of the turning blocks. What they cannot do at all is refused
// by their rows of the controllers' table.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

class PostNum : public PostProcesseur {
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

  // The first line of the program.
  virtual std::string LigneProgramme();
  // Whether the cycle gets the spindle group and the approach blocks of a turning cycle (the
  // driven-tool bodies write their own).
  virtual bool PreambuleTournage() const { return cycle_.TypeCycle < 20; }

  // The bodies by cycle type.
  void CorpsFiletage();           // 2
  void CorpsDefoncage();          // 4
  void CorpsPercage();            // 5, 6
  void CorpsContour();            // 7, 8
  virtual void CorpsPointage();   // 9
  virtual void CorpsTaraudage();  // 10
  void CorpsButeeTireBarre();     // 11, 14
  void CorpsEbaucheContour();     // 1, 12
  void CorpsGorgePoche();         // 3
  void CorpsEbaucheForme();       // 13
  void CorpsEbaucheFormeAxiale();
  void CorpsEbaucheFormeRadiale();
  void CorpsTrousAxeC();          // 20 to 23, 30 to 33
  void CorpsFraisageAxial();      // 40
  void CorpsRainure();            // 41, 42

  // A straight groove (cone angle 0) writes its EA word too.
  virtual bool AngleNulEcrit() const { return false; }
  // Centring as a feed move to the bottom, at the feed of the preamble.
  void PointageDroit();
  // Tapping without a canned cycle: overrides off, in at the preamble's feed, out with the spindle
  // reversed, overrides on.
  void TaraudageManuel();
  // The words of manual tapping's way out, after its block number.
  virtual Mots SortieTaraud(const std::string& inverse);

  // The move at feed to the contour's first point, with the cycle's compensation.
  void BlocPremierPoint();
  // Its opening words: the feed move and, when asked for, the compensation on its side.
  Mots DebutPremierPoint() const;
  // The finished contour of a roughing cycle, loaded and counted; a contour of no point stops the run.
  void ChargeContourEbauche();
  // The finished contour as the canned cycles read it: a jump over the numbered profile to the
  // cycle block. Gives the numbers of the first-point block and of the last point block; the
  // counter is left on the last one.
  std::pair<int, int> ProfilSaute();
  // One point of a contour at these position words: a line at `GTravail`, else an arc at `cercle`
  // by its end and radius.
  void BlocPoint(const PointContour& p, const std::string& cercle, std::string_view x, std::string_view z);
  // The arc codes: turning profiles choose on "T", milling profiles on "H".
  const std::string& CercleTournage(const PointContour& p) const;
  const std::string& CercleFraisage(const PointContour& p) const;

  // The feed mode and feed of the preamble.
  void BlocAvance();
  // The driven-tool bodies' own preamble: tool on, feed mode, coolant at the tool change.
  void BlocsBrocheFraisage();
  // The C axis to the start angle, and the origin moved there.
  void BlocsOrigineC();
  // The approach in X and Z, with the coolant when it starts there.
  void BlocsApprocheFraisage();
  // Tool off, the drive back on the turning spindle, the C origin back to zero.
  void BlocsFinFraisage();
  // The feed of the milling moves.
  float AvanceFraisage() const;
};

// NUM TPlus Light ISO: "N1 (100 ESSAI)" opens the program.
class PostNumTPlus : public PostNum {
 public:
  using PostNum::PostNum;

 protected:
  std::string LigneProgramme() override;
};

// NUM 720-750-760 TR: no spindle range stops the run; the cycles it refuses from type 20 up still
// get the turning preamble; straight grooves keep EA0; centring and tapping are always plain moves,
// tapping's way out with the range before the reversal.
class PostNum760 : public PostNum {
 public:
  using PostNum::PostNum;

 protected:
  void ChoixGamme() override;
  bool PreambuleTournage() const override { return true; }
  bool AngleNulEcrit() const override { return true; }
  void CorpsPointage() override { PointageDroit(); }
  void CorpsTaraudage() override { TaraudageManuel(); }
  Mots SortieTaraud(const std::string& inverse) override;
};

std::unique_ptr<PostProcesseur> FabriqueNum1060(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote);
std::unique_ptr<PostProcesseur> FabriqueNumTPlus(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote);
std::unique_ptr<PostProcesseur> FabriqueNum760(const DescriptionControleur& description,
                                               const EntreeGeneration& entree, Hote& hote);

}  // namespace quelor
