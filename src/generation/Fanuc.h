#pragma once
// The FANUC family, as the FANUC 0T-1T writes it: an "O" program number, block numbers on contour
// blocks only, the repetitive cycles of the machine configuration for roughing, finishing,
// threading and grooving, computed drilling pecks. The other FANUC dialects derive from it and
// write their few blocks differently; a dialect that differs only by its number form or its
// refusal texts is the same class with another description.
#include <memory>
#include <string>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

class PostFanuc : public PostProcesseur {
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

  // The bodies by cycle type.
  virtual void CorpsEbauche();     // 1, 12, 13
  virtual void CorpsFiletage();    // 2
  virtual void CorpsDefoncage();   // 4
  virtual void CorpsPercage();     // 5, 6
  virtual void CorpsFinition();    // 7
  virtual void CorpsManuel();      // 8
  virtual void CorpsPointage();    // 9
  virtual void CorpsTaraudage();   // 10
  virtual void CorpsButee();       // 11

  // The words of the rapid approach block.
  virtual Mots MotsApproche();
  // The tool word of the tool block and of the end of a cycle.
  virtual std::string MotOutilCycle();
  // The repetitive roughing blocks before the profile, with the signed allowances.
  virtual void BlocsCycleEbauche(const std::string& code, float u, float w);
  // The roughing profile, from the block numbered P to the one numbered Q.
  virtual void ProfilEbauche();
  // The finishing cycle's block before its profile.
  virtual void BlocCycleFinition();

  // The program number, date and question lines.
  void LignesIdentification();
  // `LigneInit1` and `LigneInit2`, each a line, empty or not.
  void LignesInit();
  // The roughing cycle code of the current cycle.
  const std::string& CodeEbauche() const;
  // The roughing code, "P" and "Q" of the profile, "U" and "W" allowances.
  Mots MotsProfilEbauche(const std::string& code, float u, float w);
  // The move to the tool-change point, when both its coordinates are set.
  void BlocChangeOutil();
  // A dwell block, when the dwell is not 0.
  void BlocTempo(float duree);
  // The diameter a thread's cycle ends at: `XFin` less twice the depth outside, plus inside.
  float XFondFilet() const;
  // "T" and the tool number on two digits.
  std::string MotOutil();
  // "T", the tool and the corrector numbers on two digits each.
  std::string MotOutilCorrecteur();
  // G41 when `TypeCorrection` is "G", else G42 (whether it is written is the caller's rule).
  const std::string& CodeCorrection() const;
  bool AvecCorrection() const { return cycle_.PriseCorrection == "O"; }
};

// The FANUC 0T-1T and 0TD.
std::unique_ptr<PostProcesseur> FabriqueFanuc(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote);
// The FANUC 10T-11T-15T.
std::unique_ptr<PostProcesseur> FabriqueFanuc10T(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote);
// The GE FANUC 21i-T.
std::unique_ptr<PostProcesseur> FabriqueGEF21iT(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote);

}  // namespace quelor
