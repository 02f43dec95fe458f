#pragma once
// The open project: its header, kept in NAME.QLR, and its material.
#include <cstdint>
#include <string>

namespace quelor {

struct Projet {
  std::string RepProjet;      // project folder, ending with the separator
  std::string FichierProjet;  // NAME.QLR; "AUCUN" after the open project was deleted
  std::int16_t ProjetEnMemoire = 0;
  float VersionProjet = 0;
  std::int16_t ProgGenere = 0;
  std::int16_t NbCyclesOrdre = 0;
  std::string CommentaireProg;
  double NumProg = 0;
  std::string FichierConfig;  // "AUCUN.FCT" when none
  std::string FichierProg;
  std::string ReponseQuestion1, ReponseQuestion2, ReponseQuestion3, ReponseQuestion4,
      ReponseQuestion5;
  float DecalageZ = 0;
  std::int16_t TypeCN = 0;  // controller type 1..12; 0 until one is read or chosen
  std::string NomProg;
};

// The project's material, read from Matiere.MAT. Cutting speeds are doubles, feeds singles.
struct MatiereProjet {
  std::string MatType;
  std::string MatDesignation;
  double MatVcEbauche = 0;
  float MatFEbauche = 0;
  double MatVcFinition = 0;
  float MatFFinition = 0;
  double MatVcOPmanu = 0;
  float MatFOPmanu = 0;
  double MatVcPointage = 0;
  float MatFPointage = 0;
  double MatVcPercage = 0;
  float MatFPercage = 0;
  double MatVcFiletage = 0;
  double MatVcTaraudage = 0;
};

}  // namespace quelor
