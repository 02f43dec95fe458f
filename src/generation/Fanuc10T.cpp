// The FANUC 10T-11T-15T: the 0T-1T's blocks, with the tool and corrector on the approach and its
// one-block roughing, threading and grooving cycles.
#include "generation/Fanuc.h"

namespace quelor {
namespace {

class PostFanuc10T : public PostFanuc {
 public:
  using PostFanuc::PostFanuc;

 protected:
  // The corrector is taken on the approach; the tool block and the end of cycle keep "00".
  Mots MotsApproche() override { return PostFanuc::MotsApproche() << MotOutilCorrecteur(); }

  // One block: the depth of cut in thousandths of a millimetre as "D".
  void BlocsCycleEbauche(const std::string& code, float u, float w) override {
    const int d = Entier(cycle_.ProfondeurPasse * 1000.f);
    Bloc(MotsProfilEbauche(code, u, w) << MotSimple("D", d) << Mot("F", cycle_.AvanceTour));
  }

  // One block: "K" the thread depth, "D" the depth of one pass in thousandths, "A" the infeed angle
  // in degrees.
  void CorpsFiletage() override {
    ExigePositif(static_cast<float>(cycle_.NbPasses));
    const float passe = cycle_.Profondeur * 1000.f / static_cast<float>(cycle_.NbPasses);
    Bloc({cfg_.GFiletage, Mot("X", XFondFilet()), Mot("Z", cycle_.ZFin), Mot("K", cycle_.Profondeur),
          MotSimple("D", Entier(passe)), Mot("F", cycle_.PasFiletage), MotSimple("A", cycle_.Angle2)});
  }

  void CorpsDefoncage() override {
    Bloc({cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), Mot("Z", cycle_.ZFinGorge), "I1.0", Mot("K", cycle_.PasZ),
          Mot("F", cycle_.AvanceTour)});
  }
};

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueFanuc10T(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostFanuc10T>(description, entree, hote);
}

}  // namespace quelor
