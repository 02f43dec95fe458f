// The GE FANUC 21i-T: the FANUC family's blocks between two "%" lines, with the tool and corrector
// in the tool word, two-block roughing, threading and grooving cycles, a canned chip-breaking
// drilling cycle, a finishing contour without G70, and the tailstock cycles.
#include "generation/Fanuc.h"

#include <cmath>

namespace quelor {
namespace {

// The return amount of the roughing, grooving and drilling cycles, in millimetres.
constexpr float kRetour = 1.f;

class PostGEF21iT : public PostFanuc {
 public:
  using PostFanuc::PostFanuc;

 protected:
  // No origin-offset line and no move to the tool-change point: only the end of a cycle goes there.
  void EnteteProgramme() override {
    LignesIdentification();
    LignesInit();
  }

  // Tailstock out and in: a numbered comment and a numbered M code, nothing else.
  bool CycleParticulier() override {
    const int t = cycle_.TypeCycle;
    if (t != 15 && t != 16) return false;
    BlocNumerote({t == 15 ? "(Sortie contre pointe)" : "(Rentree contre pointe)"});
    BlocNumerote({t == 15 ? cfg_.MAvanceContrePointe : cfg_.MReculContrePointe});
    return true;
  }

  std::string MotOutilCycle() override { return MotOutilCorrecteur(); }

  void BlocsCycleEbauche(const std::string& code, float u, float w) override {
    const float passe = cycle_.ProfondeurPasse;
    if (cycle_.TypeCycle == 13) {
      // Form roughing: the depth of cut on both axes, and the number of passes over the radial
      // stock between the approach and the first point.
      ExigePositif(passe);
      const float s = std::fabs(cycle_.XApproche - cycle_.XPremierPoint) / 2.f;
      Bloc({code, Mot("U", passe), Mot("W", passe), MotSimple("R", Compte(s / passe))});
    } else if (cycle_.TypeEbauche == "A") {
      Bloc({code, Mot("U", passe), Mot("R", kRetour)});
    } else {
      Bloc({code, Mot("W", passe), Mot("R", kRetour)});
    }
    Bloc(MotsProfilEbauche(code, u, w) << Mot("F", cycle_.AvanceTour));
  }

  void ProfilEbauche() override {
    if (cycle_.TypeCycle == 1 && cycle_.TypeEbauche != "A") {
      ProfilInverse();
      return;
    }
    BlocNumerote({cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
    BlocsProfil();
  }

  // The radial paraxial roughing's profile, from the last point back to the first point of the
  // cycle. Each block runs back along the element that ends where it starts, so an arc keeps its
  // radius and turns the other way.
  void ProfilInverse() {
    const PointContour& dernier = points_[static_cast<std::size_t>(nbPoints_)];
    BlocNumerote({cfg_.GTravail, Mot("X", dernier.X), Mot("Z", dernier.Z)});
    for (int k = nbPoints_ - 1; k >= 0; --k) {
      const PointContour& element = points_[static_cast<std::size_t>(k + 1)];
      const float x = k == 0 ? cycle_.XPremierPoint : points_[static_cast<std::size_t>(k)].X;
      const float z = k == 0 ? cycle_.ZPremierPoint : points_[static_cast<std::size_t>(k)].Z;
      if (element.LigneArc == 'L')
        BlocNumerote({cfg_.GTravail, Mot("X", x), Mot("Z", z)});
      else
        BlocNumerote({element.Sens == 'T' ? cfg_.GCercleHoraire : cfg_.GCercleTrigo, Mot("X", x), Mot("Z", z),
                      Mot("R", element.Rayon)});
    }
  }

  // "R" the finishing allowance behind a "0" (R0.05, and R01.0 for a whole millimetre); "P" the
  // thread depth and "Q" twice the depth of one pass, in thousandths of a millimetre.
  void CorpsFiletage() override {
    Bloc({cfg_.GFiletage, "P010060", "Q100", MotR0(cycle_.DernierePasse)});
    ExigePositif(static_cast<float>(cycle_.NbPasses));
    const float profondeur = cycle_.Profondeur;
    const float q = 2.f * profondeur / static_cast<float>(cycle_.NbPasses);
    Bloc({cfg_.GFiletage, Mot("X", XFondFilet()), Mot("Z", cycle_.ZFin), MotSimple("P", Entier(profondeur * 1000.f)),
          MotSimple("Q", Entier(q * 1000.f)), Mot("F", cycle_.PasFiletage)});
  }

  // "R", the "0" and the value's digits. A negative value keeps its sign in front of the "0": "R0-.5"
  // would read as no number, "R-0.5" reads as the value.
  std::string MotR0(float v) {
    const std::string texte = Nombre(v);
    if (texte.front() == '-') return "R-0" + texte.substr(1);
    return "R0" + texte;
  }

  // "P" the radial depth from the approach to the groove bottom and "Q" the step along Z, in
  // thousandths of a millimetre.
  void CorpsDefoncage() override {
    Bloc({cfg_.GDefoncage, Mot("R", kRetour)});
    const float d = (cycle_.XApproche - cycle_.DiamFondGorge) / 2.f;
    Bloc({cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), Mot("Z", cycle_.ZFinGorge),
          MotSimple("P", Entier(d * 1000.f)), MotSimple("Q", Entier(cycle_.PasZ * 1000.f)),
          Mot("F", cycle_.AvanceTour)});
  }

  // Chip-breaking drilling is the control's own cycle, to the hole bottom.
  void CorpsPercage() override {
    if (cycle_.TypeCycle != 6) {
      PostFanuc::CorpsPercage();
      return;
    }
    Bloc({cfg_.GPercageBrisCopeaux, Mot("R", kRetour)});
    Bloc({cfg_.GPercageBrisCopeaux, Mot("Z", cycle_.ZFin), MotSimple("Q", Entier(cycle_.DernierePasse * 1000.f)),
          Mot("F", cycle_.AvanceTour)});
    Bloc({cfg_.GAnnulCycle});
  }

  // The finishing contour is written as moves, with no cycle before it.
  void BlocCycleFinition() override {}
};

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueGEF21iT(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostGEF21iT>(description, entree, hote);
}

}  // namespace quelor
