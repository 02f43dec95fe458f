/*
 * Holds one machine configuration as plain fields, grouped the way its lines are laid out: the M
 * and G code texts of the controller, five spindle ranges with their bounds, the tool-change
 * point, the top spindle speed, two init lines and five questions. Strings start empty and numbers
 * at zero, so a default-constructed value is a configuration with nothing set.
 */
#pragma once
// The machine configuration: the dialect of one lathe's controller, 81 fields.
#include <cstdint>
#include <string>

namespace quelor {

struct ConfigMachine {
  // Line 1
  std::string MFinProg, MBrocheTrigo, MBrocheHoraire, MArretBroche, MChangeOutil, MArrosage,
      MArretArrosage;
  // Line 2
  std::string MValidPotentiometres, MInhibPotentiometres;
  // Lines 3 to 5
  std::string MGamme1, MGamme2, MGamme3, MGamme4, MGamme5;
  // Five minimum and five maximum values follow the five range codes; as 16-bit integers they hold
  // -32768 to 32767.
  std::int16_t GammeMini1 = 0, GammeMini2 = 0, GammeMini3 = 0, GammeMini4 = 0, GammeMini5 = 0;
  std::int16_t GammeMaxi1 = 0, GammeMaxi2 = 0, GammeMaxi3 = 0, GammeMaxi4 = 0, GammeMaxi5 = 0;
  // Line 6
  std::string GRapide, GTravail, GCercleTrigo, GCercleHoraire, GAnnulCorrection,
      GCorrectionGauche, GCorrectionDroite, GOrigineMachine, GAbsolu;
  // Line 7
  std::string GLimiteBroche, GSautAvecRetour, GSautSansRetour, GAvanceMinute, GAvanceTour,
      GVcConstante, GTourMinute;
  // Line 8
  std::string GAnnulCycle, GFiletage, GGorgePoche, GEbaucheParaxiale, GDefoncage,
      GPercageBrisCopeaux, GPercageDebourrage;
  // Line 9
  std::string MAvanceContrePointe, MReculContrePointe, MIndexBroche, MSerrageMandrin,
      MDesserrageMandrin, MGammeFraisage;
  // Line 10
  std::string MMoteurTournage, MMoteurFraisage, MFraisageHoraire, MFraisageTrigo, MArretFraisage;
  // Line 11
  std::string GOrientationAxe, GPolaire, GCartesien, GCylindrique, GPointage;
  // Line 12
  std::string LigneInit1;
  // The tool-change position stays at 0, 0 until a configuration sets it.
  float XChangeOutil = 0, ZChangeOutil = 0;
  // Being 16-bit, the largest spindle speed it can hold is 32767.
  std::int16_t VitesseBrocheMaxi = 0;
  std::string MArretOptionnel;
  // Line 13
  std::int16_t DepartArrosage = 0;
  std::string GTempo, GEbaucheTransversale, GTaraudage, LigneInit2, GDecalageOrigine;
  // Line 14
  std::string GEbauchePoche, GEbaucheForme;
  // Lines 15 and 16
  std::string Question1, Question2, Question3, Question4, Question5;
};

}  // namespace quelor
