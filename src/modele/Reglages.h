#pragma once
// The general settings (QUELOR.INI) and the editor settings (Editeur.cfg).
#include <cstdint>
#include <string>

namespace quelor {

inline constexpr const char* kFichierIni = "QUELOR.INI";
inline constexpr const char* kFichierEditeur = "Editeur.cfg";

struct Reglages {
  std::string RepInstallation;  // data root: machine configurations and one folder per project
  std::string RepDXF;
  std::string ProgImages;
  std::string EditeurExterne;
  std::string RepCAO;
  std::string ProgCAO;
  std::int16_t VitesseSimu = 0;
  float PasSimu = 0;
  std::int16_t DessinerOutils = 0;
  std::int16_t BarreOutils = 0;
  std::int16_t BarreCyclesTour = 0;
  std::int16_t BarreCyclesOT = 0;
  std::int16_t PetitesIcones = 0;
  std::int16_t PetitesIconesCycles = 0;
  std::int16_t TrajectoiresOutils = 0;

  // Editor settings, kept in Editeur.cfg.
  std::int16_t EditeurIntegre = 0;
  std::int16_t EditeurPleinEcran = 0;
  std::string PoliceEditeur;
};

}  // namespace quelor
