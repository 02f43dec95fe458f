#pragma once
// Reading the LINE and ARC entities of a DXF drawing: the lines kept from the file, then the
// group-code and value pairs of each entity. Shared by the contour import and the DXF viewer.
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelor {

// One LINE or ARC of the drawing, in the drawing's XY plane. A line runs from (X1, Y1) to (X2, Y2);
// an arc has its centre in (X1, Y1), its start and end angles in degrees in X2 and Y2 (it runs
// counter-clockwise from start to end) and its radius in Rayon.
struct EntiteDXF {
  std::int16_t NumEntite = 0;
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;
  float Rayon = 0;
  char TypeEntite = 0;  // 'L', 'A', or 0 for an empty slot
};

// Elements 1 to 50 are used.
using TableEntites = std::array<EntiteDXF, 52>;

inline constexpr int kMaxLignesDXF = 2000;
inline constexpr std::size_t kLargeurLigneDXF = 30;
inline constexpr int kMaxEntitesDXF = 50;

// The import keeps lines from one that is exactly "ENTITIES", "LINE" or "ARC" and adds 360 to a
// negative angle; the viewer right-trims a line before that test and keeps angles as read.
enum class ModeDXF { Import, Vue };

struct LigneDXF {
  std::string texte;    // right-trimmed, at most 30 characters
  bool coupee = false;  // something other than blanks stood beyond the 30 characters
  long numero = 0;      // line number in the file, from 1
};

enum class EtatLignes {
  Complet,      // read to the end of the file or of the section
  Ouverture,    // the file could not be opened: nothing kept
  Lecture,      // a read failed: the lines kept so far stay
  TropDeLignes  // a 2001st line was to be kept: the first 2000 stay
};

struct LignesDXF {
  EtatLignes etat = EtatLignes::Complet;
  std::vector<LigneDXF> lignes;  // at most 2000
  // The group code of the first kept line: "2" before "ENTITIES", "0" before "LINE" or "ARC".
  std::optional<std::string> codeOuverture;
};

// Reads the file (lines end at CR LF, LF or CR) and keeps its lines from the first "ENTITIES",
// "LINE" or "ARC" on, to the end of that section or of the file, at most 2000.
LignesDXF ChargeLignesDXF(const std::string& chemin, ModeDXF mode);
LignesDXF ChargeLignesDXF(std::istream& flux, ModeDXF mode);

// Why the reading of the elements stopped before the end of the section.
enum class DefautDXF {
  Aucun,
  LigneIllisible,    // a group code or a value that is not a number
  ElementIncomplet,  // a LINE or ARC without one of its coordinates
  ValeurTropGrande,  // beyond what the rounding to 0.00001 can hold
  RayonNul,          // an arc whose radius is zero or negative
  HorsPlan           // an arc whose extrusion is neither +Z nor -Z
};

struct ElementsDXF {
  TableEntites entites{};
  int NbEntites = 0;
  bool limite = false;  // a 51st element was met and dropped; reading stopped there
  DefautDXF defaut = DefautDXF::Aucun;
  long ligneDefaut = 0;  // the file line of the fault
};

// The LINE and ARC entities of the kept lines, in file order, until the section ends, the lines
// run out, a 51st element or an element that cannot be taken.
ElementsDXF LitEntitesDXF(const LignesDXF& lignes, ModeDXF mode);

// Rounded to 0.00001 (ties to even) through a signed 32-bit count; nothing when it does not fit.
std::optional<float> ArrondiCentMillieme(float v);

// The number of a value line: blanks anywhere are skipped and the rest must be a number.
std::optional<double> ValeurDXF(std::string_view texte);

}  // namespace quelor
