#pragma once
// What every cycle creation shares, without windows: the free cycle number, the defaults of the
// common part, the identity, tool picture and cutting data of each type, the type-part defaults and
// the dialog chain that follows the common dialog.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quelor {

struct EtatPartage;
struct CycleCourant;
class Hote;

// `NumCycle` := the lowest n of 1..24 whose CYCLE<n>.DEF is missing from the project folder, 25
// when none is. Only the definition file counts; the type and contour files an unfinished cycle left
// under that number without its definition stay, so the contour windows open on the contour typed then.
void NumeroCycleLibre(EtatPartage& etat);

// The defaults of the common part (the milling types 40 to 42 get their own feed mode, speed mode,
// tool name and diameter). Reads `NumCycle` and `TypeCycle`; touches no other field.
void InitParametresCycle(CycleCourant& cycle);

// The families of creation: one procedure each.
enum class Procedure {
  Ebauche,         // 1, 13
  Poche,           // 3
  Defoncage,       // 4
  EbauchePoche,    // 12
  Finition,        // 7
  Manuel,          // 8
  Filetage,        // 2
  Percage,         // 5, 6, 9, 10, 20 to 23, 30 to 33
  FraisageAxial,   // 40
  Rainure,         // 41, 42
};

// Identity of a new cycle of a type: designation, operation comment and tool name.
struct IdentiteCycle {
  std::int16_t type;
  const char* designation;
  const char* commentaire;
  const char* nomOutil;
};
const IdentiteCycle* Identite(int type);
// The threading designation follows the thread kind.
const char* DesignationFiletage(std::int16_t typeFiletage);
// Every designation a cycle can be given: by its creation (its type, the thread kind) and by the
// upgrade of an old project.
std::vector<std::string> DesignationsDesCycles();

// The tool picture a new cycle of a type keeps for the simulation.
struct ImageOutil {
  std::int16_t TypeOutil;
  float DimOutil;
  float LargeurPlaquette;
};
ImageOutil ImageOutilType(int type);

// The material's operation classes.
enum class ClasseMatiere { Aucune, Ebauche, Finition, OPmanu, Pointage, Percage, Filetage, Taraudage };
ClasseMatiere ClasseMatiereType(int type);

// When the project folder holds Matiere.MAT: reads it and sets `Vc` (and `AvanceTour` for the
// classes that have a feed) from the class. True when the material's data was taken.
bool PrendMatiere(EtatPartage& etat, Hote& hote, ClasseMatiere classe);

// The setting steps of a creation, before the common dialog: type and designation where the command
// has not set them, the free number, the common defaults, the type's values, tool picture and the
// material's cutting data, each in the order of its procedure.
void PrepareCreation(EtatPartage& etat, Hote& hote, Procedure procedure);

// Type-part defaults, set after the common dialog's OK and before the type's own dialog.
void DefautsPartieType(CycleCourant& cycle);

// The steps that follow the common dialog, in order.
enum class Etape {
  SaisieEbauche,
  SaisieEbauchePoche,
  SaisiePoche,
  SaisieDefoncage,
  SaisiePercage,
  SaisiePercage2,       // depth of a centring or tapping cycle
  SaisieFiletage,
  SaisieFraisageAxial,
  SaisieAngleOrigine,   // start angle of a radial slot
  EffacePoints,
  ChoixTypeContour,
  ChoixTypeBrut,
  SaisieContourFini,    // the point grid with "fini"
  SaisieContourTrous,   // the point grid with an empty word: hole positions
  // Steps of a modification only.
  SaisieParametres,         // the common dialog, with `TypeCycle`
  SaisieButee,              // the bar stop and bar puller dialog
  ChargeContourFini,        // CYCLE<n>.PTF into the points (its absence is reported)
  ChargeContourBrut,        // CYCLE<n>.PTB likewise
  ChargeContourManuel,      // CYCLE<n>.PTF when it exists, else "Contour non trouvé !"
  SaisieContourPointages,   // the point grid titled with the hole positions of its type
  SaisieContourPercages,
  SaisieContourTaraudages,
  SauveCycleCYC,            // CYCLE<n>.CYC rewritten with `TypeCycle`
};
std::span<const Etape> ChaineType(int type);

// The chain that modifying a stored cycle runs, the common dialog included; empty for the types
// that have none (the tailstock cycles).
std::span<const Etape> ChaineModification(int type);

// The tailstock cycles (15 out, 16 in): written at once, without a dialog. False, with the
// program's message, when no cycle number is free.
bool CreeCycleContrePointe(EtatPartage& etat, Hote& hote, std::int16_t type);

}  // namespace quelor
