/*
 * Keeps the cycle in hand in one flat struct, common fields first and type-specific fields after,
 * and the cycles found in the project folder as parallel fixed arrays. Every field starts at zero
 * or empty, so a fresh value describes no cycle. In the list, one index addresses all arrays at
 * once: row i of each describes the same cycle, and row 0 lies outside the valid rows.
 */
#pragma once
// The current cycle: its common part (CYCLE<n>.DEF) and its type-specific part (CYCLE<n>.CYC).
#include <array>
#include <cstdint>
#include <string>

namespace quelor {

struct CycleCourant {
  // Common part.
  std::string DesignationCycle;
  // NumCycle is the n of the file names CYCLE<n>.DEF and CYCLE<n>.CYC.
  std::int16_t NumCycle = 0;
  // For type 2 the designation also depends on TypeFiletage: 1 gives external threading, 2
  // internal.
  std::int16_t TypeCycle = 0;
  std::string NomOutil;
  std::int16_t NumOutil = 0;
  std::int16_t NumCorrecteur = 0;
  std::string CommentaireOperation;
  float XApproche = 0, ZApproche = 0;
  float XRetrait = 0, ZRetrait = 0;
  float XPremierPoint = 0, ZPremierPoint = 0;
  std::int16_t Vc = 0;
  float NRotation = 0;
  std::string ModeVitesse;
  float AvanceTour = 0;
  float AvanceMinute = 0;
  std::string TypeAvance;
  std::string Lubrification;
  std::string SensRotation;
  std::string PriseCorrection;
  std::string TypeCorrection;
  std::int16_t TypeOutil = 0;
  float DimOutil = 0;
  float LargeurPlaquette = 0;
  std::int16_t ReserveOutil = 0;

  // Type-specific part.
  std::string TypeEbauche;
  // Each cycle type uses its own subset of these fields; nothing in the struct marks which subset
  // is live, only TypeCycle tells.
  float SurepaisseurX = 0, SurepaisseurZ = 0;
  float ProfondeurPasse = 0;
  float SurepaisseurFinition = 0;
  float Angle1 = 0, Angle2 = 0;
  float AngleRemontee = 0;
  float CopeauMini = 0;
  float GardePositionnement = 0;
  float AvancePenetration = 0;
  float LimiteZone = 0;
  float XFin = 0, ZFin = 0;
  float PasFiletage = 0;
  std::int16_t TypeFiletage = 0;
  float LongueurSortie = 0;
  float Profondeur = 0;
  float DernierePasse = 0;
  std::int16_t NbFilets = 0;
  std::int16_t NbPasses = 0;
  float TempoPenetration = 0;
  float TempoRetrait = 0;
  float DiamOutil = 0;
  float DiamFondGorge = 0;
  std::int16_t CorrecteurFlanc2 = 0;
  float ZFinGorge = 0;
  float PasZ = 0;
  float ReserveGorge = 0;
  float TempoFinGorge = 0;
  float XRetraitTireBarre = 0, ZRetraitTireBarre = 0;
  float AngleApproche = 0;
  float GardeFraisage = 0;
  float DiamPiece = 0;
  float AngleOrigine = 0;
};

// The cycles found in the project folder; rows 1..NbCyclesListe are valid (rows 0..25 exist).
struct ListeCyclesProjet {
  // With 26 rows and row 0 unused, at most 25 cycles fit.
  std::int16_t NbCyclesListe = 0;
  // The cycle numbers MAJDesignations loads the cycles by.
  std::array<std::int16_t, 26> ListeNumCycle{};
  std::array<std::string, 26> ListeNomOutil;     // 20 characters, blank-filled
  std::array<std::string, 26> ListeDesignation;  // 37 characters
  std::array<std::int16_t, 26> ListeNumOutil{};
  std::array<std::int16_t, 26> ListeNumCorrecteur{};
  std::array<std::string, 26> ListeCommentaire;  // 37 characters
};

}  // namespace quelor
