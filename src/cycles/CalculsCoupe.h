#pragma once
// Cutting-data calculations of the cycle dialogs: spindle speed, feed rate, standard metric pitch,
// thread depth and number of thread passes.
#include <cstdint>
#include <optional>

namespace quelor {

struct EtatPartage;
struct CycleCourant;
class Hote;

// Types whose spindle speed follows the tool diameter rather than the approach X: drilling,
// centring, tapping and every driven-tool type.
bool VitesseSurDiametreOutil(int type);

// Tapping types: the feed is the tap's pitch.
bool TypeTaraudage(int type);

// `NRotation` from `Vc` and the approach X (2 when it is 0) or, for the types above, the tool
// diameter; pi taken as 3.14; capped at the machine's limit `VitesseBrocheMaxi`. A tool diameter of
// 0 beeps, says so and leaves `NRotation` as it was.
void CalculN(EtatPartage& etat, Hote& hote);

// `AvanceMinute` := |f x N| in single precision, to the nearest whole number (ties to even).
void CalculVf(CycleCourant& cycle);

// The coarse pitch of a nominal diameter in the program's table, matched exactly as singles.
std::optional<float> PasNormalise(float diametre);

// `AvanceTour` := the coarse pitch of `DiamOutil`; above 64 mm pitch 6 with a notice, otherwise a
// diameter missing from the table gives a beep, its message and pitch 1.
void PasStandard(CycleCourant& cycle, Hote& hote);

// Thread depth on the radius: pitch x 0.613 (exterior, kind 1) or x 0.577 (interior, kind 2), held
// as a single, to three decimals. Any other kind keeps `actuelle`, only rounded to three decimals.
float ProfondeurFilet(float pas, std::int16_t typeFiletage, float actuelle = 0);

// Number of thread passes for a depth: round(20/3 x depth) + 1, ties to even, within 1..9999.
std::int16_t NbPassesFilet(float profondeur);

// A typed count as the thread stores it, to the nearest whole number (ties to even): passes within
// 0..9999, as the box shows them (generation refuses zero passes); starts within 0..9.
std::int16_t NbPassesBorne(double valeur);
std::int16_t NbFiletsBorne(double valeur);

// The thread form's OK, from the nominal diameter `DiamOutil` and the kind `TypeFiletage`: the
// standard pitch into `AvanceTour` and `PasFiletage` (with `PasStandard`'s messages), the end,
// approach and retract X, the depth and the tool picture kind (6 exterior, 7 interior).
void CalculeFormeFiletage(CycleCourant& cycle, Hote& hote);

}  // namespace quelor
