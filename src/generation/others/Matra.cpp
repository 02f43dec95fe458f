#include "generation/others/Matra.h"

#include <cmath>
#include <string>

#include "base/TexteNombre.h"

namespace quelor {
namespace {

class PostMatra final : public PostProcesseur {
 public:
  using PostProcesseur::PostProcesseur;

 protected:
  void EnteteProgramme() override {}  // the "%" line alone
  void BlocsOutil() override;
  void BlocsBroche() override;
  void BlocsApproche() override;
  void CorpsCycle() override;
  void BlocsFinCycle() override;
  void FinProgramme() override;

 private:
  const std::string& SensBroche() const {
    return cycle_.SensRotation == "H" ? cfg_.MBrocheHoraire : cfg_.MBrocheTrigo;
  }
  void ChargeContourFini();
  // The words of the contour block of a point, in the program or in a profile file.
  Mots MotsContour(const PointContour& p);
  // The contour blocks of points 1 to nbPoints_ in the program.
  void BlocsContour();
  // The lead-in of finishing and manual operations: compensation, then the feed to the first point.
  void BlocsAttaque();
  // The allowances change sign where an axial roughing's contour runs toward the axis or away
  // from the chuck.
  void SigneSurepaisseurs(float& u, float& w) const;

  void CorpsEbaucheParaxiale();  // 1, 12
  void CorpsEbaucheForme();      // 13
  void CorpsFiletage();          // 2
  void CorpsDefoncage();         // 4
  void CorpsPercage();           // 6
  void CorpsTaraudage();         // 10
  void BlocTempo(float duree);

  int numProfil_ = 0;
};

void PostMatra::BlocsOutil() {
  // A third digit would make the word name another tool and corrector.
  if (cycle_.NumOutil < 0 || cycle_.NumCorrecteur < 0 || cycle_.NumCorrecteur > 99) ArretGeneration();
  Bloc({cfg_.MChangeOutil, "T" + TexteNC(cycle_.NumOutil) + DeuxChiffres(cycle_.NumCorrecteur)});
}

void PostMatra::BlocsBroche() {
  if (cycle_.TypeCycle == 11) {
    Bloc({cfg_.MArretBroche});
    if (!cfg_.MArretArrosage.empty()) Bloc({cfg_.MArretArrosage});
    return;
  }
  ChoixGamme();
  if (!codeGamme_.empty()) Bloc({codeGamme_});
  Bloc({SensBroche()});
  Bloc({cfg_.GTourMinute, MotSimple("S", cycle_.NRotation)});
  if (!cfg_.MArrosage.empty() && cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
}

void PostMatra::BlocsApproche() {
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (!cfg_.MArrosage.empty() && cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
}

void PostMatra::CorpsCycle() {
  switch (cycle_.TypeCycle) {
    case 1:
    case 12: CorpsEbaucheParaxiale(); break;
    case 13: CorpsEbaucheForme(); break;
    case 2: CorpsFiletage(); break;
    case 4: CorpsDefoncage(); break;
    case 5:
      Bloc({cfg_.GPercageDebourrage, Mot("D", cycle_.DiamOutil), Mot("K", cycle_.Profondeur), Mot("Z", cycle_.ZFin),
            Mot("F", cycle_.AvanceTour)});
      break;
    case 6: CorpsPercage(); break;
    case 7:
      ChargeContourFini();
      // A finishing contour of no point finishes nothing.
      if (nbPoints_ == 0) ArretGeneration();
      BlocsAttaque();
      BlocsContour();
      break;
    case 8:
      BlocsAttaque();
      ChargeContourFini();
      BlocsContour();
      break;
    case 9: Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur), Mot("F", cycle_.AvanceTour)}); break;
    case 10: CorpsTaraudage(); break;
    case 11:
      Bloc({cfg_.GRapide, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});
      Bloc({cfg_.MArretOptionnel});
      break;
    default: break;  // 14, 15, 16: the frame's blocks only; the others are refused
  }
}

void PostMatra::ChargeContourFini() {
  ChargeContour(".PTF");
  NbPointsContour();
}

Mots PostMatra::MotsContour(const PointContour& p) {
  if (p.LigneArc == 'L') return {cfg_.GTravail, Mot("X", p.X), Mot("Z", p.Z)};
  return {p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire, Mot("R", p.Rayon), Mot("X", p.X), Mot("Z", p.Z)};
}

void PostMatra::BlocsContour() {
  for (int i = 1; i <= nbPoints_; ++i) Bloc(MotsContour(points_[static_cast<std::size_t>(i)]));
}

void PostMatra::BlocsAttaque() {
  if (cycle_.PriseCorrection == "O")
    Bloc({cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite});
  Bloc({cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint), Mot("F", cycle_.AvanceTour)});
}

void PostMatra::SigneSurepaisseurs(float& u, float& w) const {
  if (cycle_.TypeEbauche == "R") return;
  const PointContour& dernier = points_[static_cast<std::size_t>(nbPoints_)];
  if (dernier.X < cycle_.XPremierPoint) u = -u;
  if (dernier.Z > cycle_.ZPremierPoint) w = -w;
}

void PostMatra::CorpsEbaucheParaxiale() {
  ChargeContourFini();
  if (nbPoints_ == 0) ArretGeneration();
  ++numProfil_;
  // A roughing and pocket cycle keeps only a finishing allowance: it is the X allowance, and the
  // cycle leaves none in Z.
  const bool poche = cycle_.TypeCycle == 12;
  float u = poche ? cycle_.SurepaisseurFinition : cycle_.SurepaisseurX;
  float w = cycle_.SurepaisseurZ;
  SigneSurepaisseurs(u, w);
  if (poche) w = 0;
  const std::string profil = TexteNC(numProfil_);
  Bloc({cycle_.TypeEbauche == "A" ? cfg_.GEbaucheParaxiale : cfg_.GEbaucheTransversale, "P" + profil,
        Mot("D", cycle_.ProfondeurPasse), Mot("U", u), Mot("W", w), Mot("F", cycle_.AvanceTour)});
  const int suivant = NumeroSuivant();
  if (poche) BlocNumero(suivant, {cfg_.GTravail, Mot("X", cycle_.XPremierPoint), Mot("Z", cycle_.ZPremierPoint)});

  const std::string nom = "Profil" + profil + ".ISO";
  Sortie& fichier = FichierAnnexe(nom);
  fichier.Ligne("%");
  fichier.compteur = 10;
  fichier.Ligne("N10 M96 P" + profil);
  for (int i = 1; i <= nbPoints_; ++i) {
    fichier.compteur += 10;
    fichier.Ligne("N" + TexteNC(fichier.compteur) + " " + MotsContour(points_[static_cast<std::size_t>(i)]).Texte());
  }
  fichier.compteur += 10;
  fichier.Ligne("N" + TexteNC(fichier.compteur) + " " + cfg_.MFinProg);
  fichier.Ligne("%");
  // The file goes in place with the program once the run completes: only then may it be announced.
  InformeApresEcriture("Fichier Profil du cycle N° " + TexteNC(entree_.ordre[static_cast<std::size_t>(position_)]) +
                           " enregistré dans le fichier : " + nom,
                       "Sauvegarde du profil " + profil);
}

void PostMatra::CorpsEbaucheForme() {
  ChargeContourFini();
  if (nbPoints_ == 0) ArretGeneration();
  Bloc({cfg_.GEbaucheForme, Mot("U", cycle_.ProfondeurPasse), "R0.5"});
  // The profile follows this block: its labels count from here.
  NbPointsContour();
  float u = cycle_.SurepaisseurX;
  float w = cycle_.SurepaisseurZ;
  SigneSurepaisseurs(u, w);
  Ligne(Mots{cfg_.GEbaucheForme, MotSimple("P", premierProfil_), MotSimple("Q", dernierProfil_ + 10), Mot("U", u),
             Mot("W", w), Mot("F", cycle_.AvanceTour)}
            .Texte());
  const int debut = NumeroSuivant();
  if (cycle_.TypeEbauche == "A")
    BlocNumero(debut, {cfg_.GRapide, Mot("X", cycle_.XPremierPoint)});
  else
    BlocNumero(debut, {cfg_.GRapide, Mot("Z", cycle_.ZPremierPoint)});
  BlocsContour();
}

void PostMatra::CorpsFiletage() {
  // The root diameter lies inside an outside thread and outside an inside one.
  const float deux = 2.f * cycle_.Profondeur;
  const float x = cycle_.TypeFiletage == 1 ? cycle_.XFin - deux : cycle_.XFin + deux;
  Bloc({cfg_.GFiletage, MotSimple("D", ProfondeurFiletMatra(cycle_.PasFiletage, cycle_.TypeFiletage)),
        MotSimple("K", cycle_.NbPasses + 1), Mot("X", x), Mot("Z", cycle_.ZFin), MotSimple("I", cycle_.Angle1),
        MotSimple("A", cycle_.Angle2), Mot("F", cycle_.PasFiletage), "M80"});
}

void PostMatra::CorpsDefoncage() {
  // The grooving block's number is one step further on.
  NumeroSuivant();
  const float e = static_cast<float>(Entier(cycle_.AvanceTour / 2.f * 1000.f) / 1000.0);
  Bloc({cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), Mot("U", cycle_.XApproche - 2.f), Mot("Z", cycle_.ZFinGorge),
        Mot("F", cycle_.AvanceTour), Mot("E", e), "I0.1", Mot("K", cycle_.PasZ)});
}

void PostMatra::BlocTempo(float duree) {
  if (duree != 0) Bloc({cfg_.GTempo, Mot("U", duree)});
}

void PostMatra::CorpsPercage() {
  const float approche = cycle_.ZApproche;
  const float profondeur = cycle_.Profondeur;
  ExigePositif(profondeur);
  const int pecks = Compte((approche - cycle_.ZFin - cycle_.DernierePasse) / profondeur);
  // The first feed block sets the drilling feed; the modal one may be an earlier cycle's pitch.
  bool avance = true;
  const auto penetre = [&](float z) {
    Bloc(Mots{cfg_.GTravail, Mot("Z", z)}.Si(avance, Mot("F", cycle_.AvanceTour)));
    avance = false;
    BlocTempo(cycle_.TempoPenetration);
  };
  for (int k = 1; k <= pecks; ++k)
    penetre(k == pecks ? cycle_.ZFin + cycle_.DernierePasse : approche - static_cast<float>(k) * profondeur);
  penetre(cycle_.ZFin);
  Bloc({cfg_.GRapide, Mot("Z", approche)});
  BlocTempo(cycle_.TempoRetrait);
}

void PostMatra::CorpsTaraudage() {
  // The way back turns the spindle the other way.
  const std::string& inverse = cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire;
  if (!cfg_.GTaraudage.empty()) {
    Bloc({cfg_.GTaraudage, Mot("Z", cycle_.Profondeur), Mot("F", cycle_.AvanceTour)});
    Bloc({cfg_.GTravail, Mot("Z", cycle_.ZRetrait)});
    Bloc(Mots{""}.Si(!codeGamme_.empty(), codeGamme_));
    Bloc({inverse, MotSimple("S", cycle_.NRotation)});
    return;
  }
  Bloc({cfg_.MInhibPotentiometres});
  // Without a feed code the tap would go in at the approach's rapid.
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur), Mot("F", cycle_.AvanceTour)});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.ZRetrait), codeGamme_, inverse, MotSimple("S", cycle_.NRotation)});
  Bloc({cfg_.MValidPotentiometres});
}

void PostMatra::BlocsFinCycle() {
  Bloc({cfg_.GAnnulCorrection});
  Bloc({cfg_.GRapide, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  if (cycle_.TypeCycle != 11) {
    if (!codeGamme_.empty()) Bloc({codeGamme_});
    Bloc({cfg_.GTourMinute});
    Bloc({MotSimple("S", cycle_.NRotation), SensBroche()});
  }
  if (!cfg_.LigneInit1.empty()) Bloc({cfg_.LigneInit1});
  if (!cfg_.LigneInit2.empty()) Bloc({cfg_.LigneInit2});
  Bloc({cfg_.GAnnulCorrection});
  if (cfg_.XChangeOutil == 0 || cfg_.ZChangeOutil == 0) return;
  Bloc(Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine)
       << Mot("X", cfg_.XChangeOutil) << Mot("Z", cfg_.ZChangeOutil));
}

void PostMatra::FinProgramme() {
  Bloc({cfg_.MArretBroche});
  if (!cfg_.MArretArrosage.empty()) Bloc({cfg_.MArretArrosage});
  Bloc({cfg_.MFinProg});
}

}  // namespace

std::unique_ptr<PostProcesseur> FabriqueMatra(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote) {
  return std::make_unique<PostMatra>(description, entree, hote);
}

double ProfondeurFiletMatra(float pas, int typeFiletage) {
  // |pitch| x 866 is exact in a double. The pitch times the double nearest 0.866 (which lies just
  // below it) times 1000 falls just short of that product, so an exact half goes toward zero.
  const double milliemes = std::fabs(static_cast<double>(pas)) * 866.0;
  double entier = std::floor(milliemes);
  if (milliemes - entier > 0.5) entier += 1;
  const double d = entier / 1000.0;
  return typeFiletage == 1 ? -d : d;
}

}  // namespace quelor
