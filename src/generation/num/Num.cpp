#include "generation/num/Num.h"

#include "generation/ReglesGeneration.h"
#include "project/CommandesProjet.h"

namespace quelor {

std::string PostNum::LigneProgramme() {
  std::string ligne = MotSimple("%", projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) ligne += "(" + TexteCommentaire(projet_.CommentaireProg) + ")";
  return ligne;
}

std::string PostNumTPlus::LigneProgramme() {
  std::string ligne = "N1 (" + TexteNC(projet_.NumProg);
  if (!projet_.CommentaireProg.empty()) ligne += " " + TexteCommentaire(projet_.CommentaireProg);
  return ligne + ")";
}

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
  BlocNumero(60, Mots{cfg_.GRapide}.Si(!cfg_.GOrigineMachine.empty(), cfg_.GOrigineMachine) << "XL1" << "ZL2");
  Vide();
}

bool PostNum::CycleParticulier() {
  const int type = cycle_.TypeCycle;
  if (type != 15 && type != 16) return false;
  Vide();
  Ligne(type == 15 ? "$ Sortie contre pointe" : "$ Rentree contre pointe");
  Bloc({type == 15 ? cfg_.MAvanceContrePointe : cfg_.MReculContrePointe});
  return true;
}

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
  if (cycle_.TypeAvance == "T")
    Bloc({cfg_.GAvanceTour, Mot("F", cycle_.AvanceTour)});
  else
    Bloc({cfg_.GAvanceMinute, Mot("F", cycle_.AvanceMinute)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 1) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GLimiteBroche, MotSimple("S", cfg_.VitesseBrocheMaxi)});
  Vide();
}

void PostNum::BlocsApproche() {
  if (!PreambuleTournage()) return;
  Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)});
  if (cycle_.Lubrification == "O" && cfg_.DepartArrosage == 2) Bloc({cfg_.MArrosage});
  if (cycle_.ModeVitesse == "V") Bloc({cfg_.GVcConstante, MotSimple("S", cycle_.Vc)});
  Vide();
}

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
    // Not written yet: the roughing bodies, and the driven-tool and C-axis bodies (20 and above).
    case 1:
    case 3:
    case 12:
    case 13:
    default: CorpsAVenir();
  }
}

void PostNum::CorpsAVenir() {
  Arret(DesignationDuType(cycle_.TypeCycle, 0) + " (CYCLE" + TexteNC(cycle_.NumCycle) +
            ") : pas encore disponible sur " + description_.legende + " !\rLe programme n'a pas été écrit.",
        Icone::Exclamation, "Avertissement");
}

void PostNum::CorpsFiletage() {
  Bloc({cfg_.GFiletage, Mot("X", cycle_.XFin), Mot("Z", cycle_.ZFin), Mot("K", cycle_.PasFiletage),
        Mot("EA", cycle_.Angle1), Mot("EB", cycle_.Angle2), Mot("R", cycle_.LongueurSortie),
        Mot("P", cycle_.Profondeur), Mot("Q", cycle_.DernierePasse), MotSimple("F", cycle_.NbFilets),
        MotSimple("S", cycle_.NbPasses)});
  Bloc({cfg_.GAnnulCycle});
}

void PostNum::CorpsDefoncage() {
  Bloc(Mots{cfg_.GDefoncage, Mot("X", cycle_.DiamFondGorge), MotSimple("D", cycle_.CorrecteurFlanc2),
            Mot("Z", cycle_.ZFinGorge), Mot("R", cycle_.PasZ)}
           .Si(cycle_.Angle1 != 0 || AngleNulEcrit(), Mot("EA", cycle_.Angle1))
       << Mot("F", cycle_.AvanceTour) << Mot("EF", cycle_.TempoFinGorge));
  Bloc({cfg_.GAnnulCycle});
}

void PostNum::CorpsPercage() {
  Bloc({cycle_.TypeCycle == 5 ? cfg_.GPercageDebourrage : cfg_.GPercageBrisCopeaux, Mot("X", cycle_.XFin),
        Mot("Z", cycle_.ZFin), Mot("P", cycle_.Profondeur), Mot("Q", cycle_.DernierePasse),
        Mot("F", cycle_.AvanceTour), Mot("EF", cycle_.TempoPenetration), Mot("G4F", cycle_.TempoRetrait)});
  Bloc({cfg_.GAnnulCycle});
}

void PostNum::BlocPremierPoint() {
  const std::string& correction = cycle_.TypeCorrection == "G" ? cfg_.GCorrectionGauche : cfg_.GCorrectionDroite;
  Bloc(Mots{cfg_.GTravail}.Si(cycle_.PriseCorrection == "O", correction)
       << Mot("X", cycle_.XPremierPoint) << Mot("Z", cycle_.ZPremierPoint));
}

void PostNum::CorpsContour() {
  BlocPremierPoint();
  ChargeContour(".PTF");
  NbPointsContour();
  // A finishing contour of no point has nothing to finish; a manual operation may be a single move.
  if (cycle_.TypeCycle == 7 && nbPoints_ == 0) ArretGeneration();
  BlocsProfil();
}

void PostNum::PointageDroit() { Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)}); }

void PostNum::CorpsPointage() {
  if (cfg_.GPointage.empty()) {
    PointageDroit();
    return;
  }
  Bloc({cfg_.GPointage, Mot("Z", cycle_.Profondeur),
        Mot("F", cycle_.TypeAvance == "M" ? cycle_.AvanceMinute : cycle_.AvanceTour)});
  Bloc({cfg_.GAnnulCycle});
}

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

void PostNum::TaraudageManuel() {
  Bloc({cfg_.MInhibPotentiometres});
  Bloc({cfg_.GTravail, Mot("Z", cycle_.Profondeur)});
  Bloc(SortieTaraud(cycle_.SensRotation == "H" ? cfg_.MBrocheTrigo : cfg_.MBrocheHoraire));
  Bloc({cfg_.MValidPotentiometres});
}

Mots PostNum::SortieTaraud(const std::string& inverse) {
  return {cfg_.GTravail, Mot("Z", cycle_.ZRetrait), Mot("S", cycle_.NRotation), inverse, codeGamme_};
}

Mots PostNum760::SortieTaraud(const std::string& inverse) {
  return {cfg_.GTravail, Mot("Z", cycle_.ZRetrait), codeGamme_, inverse, Mot("S", cycle_.NRotation)};
}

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

void PostNum::BlocsFinCycle() {
  Vide();
  Bloc({cfg_.GRapide, cfg_.GAnnulCorrection, Mot("X", cycle_.XRetrait), Mot("Z", cycle_.ZRetrait)});
  Vide();
  // The header's blocks N40 to N60 again: the initialisation lines and the tool-change point.
  Bloc({cfg_.GSautAvecRetour, "N40", "N60"});
}

void PostNum::FinProgramme() { Bloc({cfg_.MFinProg}); }

void PostNum760::ChoixGamme() {
  if (!GammesConfigurees(cfg_)) Arret("Pas de gamme de vitesse !", Icone::Aucune);
  PostNum::ChoixGamme();
}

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
