#pragma once
// The FANUC family, as the FANUC 0T-1T writes it: an "O" program number, block numbers on contour
// blocks only, the repetitive cycles of the machine configuration for roughing, finishing,
// threading and grooving, computed drilling pecks. The other FANUC dialects derive from it and
// write their few blocks differently; a dialect that differs only by its number form or its
// refusal texts is the same class with another description.
#include <memory>
#include <string>

#include "generation/PostProcesseur.h"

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

  // The numbered profile of points 1 to nbPoints_.
  void BlocsProfil();
  // The move to the tool-change point, when both its coordinates are set.
  void BlocChangeOutil();
  // A dwell block, when the dwell is not 0.
  void BlocTempo(float duree);
  // "T" and the tool number on two digits.
  std::string MotOutil();
  // G41 when `TypeCorrection` is "G", else G42 (whether it is written is the caller's rule).
  const std::string& CodeCorrection() const;
  bool AvecCorrection() const { return cycle_.PriseCorrection == "O"; }
};

std::unique_ptr<PostProcesseur> FabriqueFanuc(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote);

}  // namespace quelor
