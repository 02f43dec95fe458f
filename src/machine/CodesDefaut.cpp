/*
 * Holds the default machine codes in three tables (text, integer and float), each row pairing a
 * ConfigMachine member pointer with one value per default set. AppliqueCodesDefaut picks column
 * jeu - 1 and writes each row's value into the record through its member pointer, skipping the
 * text entries marked kGarde. The question labels and DepartArrosage are then set whatever the
 * set. The second overload applies the set chosen in the shared state to the shared configuration.
 */
#include "machine/CodesDefaut.h"

#include <array>
#include <string>

#include "modele/ConfigMachine.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

using C = ConfigMachine;

// nullptr: the set leaves the field as it is in memory.
constexpr const char* kGarde = nullptr;

// A text field and its value in each default set, with kGarde where that set leaves the field
// alone.
struct CodeTexte {
  std::string C::*champ;
  std::array<const char*, kNbJeuxDefaut> jeux;
};

struct CodeEntier {
  std::int16_t C::*champ;
  std::array<std::int16_t, kNbJeuxDefaut> jeux;
};

struct CodeSimple {
  float C::*champ;
  std::array<float, kNbJeuxDefaut> jeux;
};

// Columns: NUM 750-760 TR, NUM 1020-1040-1060 TR, NUM TPLUS Light ISO, FANUC 0T-1T-10T-11T-15T,
// FAGOR Conventional Plus.
const CodeTexte kTextes[] = {
    {&C::MFinProg, {"M02", "M02", "M02", "M30", "M30"}},
    {&C::MBrocheTrigo, {"M04", "M04", "M04", "M04", "M04"}},
    {&C::MBrocheHoraire, {"M03", "M03", "M03", "M03", "M03"}},
    {&C::MArretBroche, {"M05", "M05", "M05", "M05", "M05"}},
    {&C::MChangeOutil, {"M06", "M06", "M06", "", ""}},
    {&C::MArrosage, {"M08", "M08", "M08", "M08", "M08"}},
    {&C::MArretArrosage, {"M09", "M09", "M09", "M09", "M09"}},
    {&C::MValidPotentiometres, {"M48", "M48", "M48", "M88", ""}},
    {&C::MInhibPotentiometres, {"M49", "M49", "M49", "M89", ""}},
    {&C::MGamme1, {"M41", "M41", "M41", "M41", "M41"}},
    {&C::MGamme2, {"", "", "", "", ""}},
    {&C::MGamme3, {"", "", "", "", ""}},
    {&C::MGamme4, {"", "", "", "", ""}},
    {&C::MGamme5, {"", "", "", "", ""}},
    {&C::GRapide, {"G00", "G00", "G00", "G00", "G00"}},
    {&C::GTravail, {"G01", "G01", "G01", "G01", "G01"}},
    {&C::GCercleTrigo, {"G03", "G03", "G03", "G03", "G03"}},
    {&C::GCercleHoraire, {"G02", "G02", "G02", "G02", "G02"}},
    {&C::GAnnulCorrection, {"G40", "G40", "G40", "G40", "G40"}},
    {&C::GCorrectionGauche, {"G41", "G41", "G41", "G41", "G41"}},
    {&C::GCorrectionDroite, {"G42", "G42", "G42", "G42", "G42"}},
    {&C::GOrigineMachine, {"G52", "G52", "G52", "G28", ""}},
    {&C::GAbsolu, {"G90", "G90", "G90", "", "G90"}},
    {&C::GLimiteBroche, {"G92", "G92", "G92", "G50", "G92"}},
    {&C::GSautAvecRetour, {"G77", "G77", "G77", "", "G25"}},
    {&C::GSautSansRetour, {"G79", "G79", "G79", "", ""}},
    {&C::GAvanceMinute, {"G94", "G94", "G94", "G98", "G94"}},
    {&C::GAvanceTour, {"G95", "G95", "G95", "G99", "G95"}},
    {&C::GVcConstante, {"G96", "G96", "G96", "G96", "G96"}},
    {&C::GTourMinute, {"G97", "G97", "G97", "G97", "G97"}},
    {&C::GAnnulCycle, {"G80", "G80", "G80", "", ""}},
    {&C::GFiletage, {"G33", "G33", "G33", "G76", "G86"}},
    {&C::GGorgePoche, {"G65", "G65", "G65", "", ""}},
    {&C::GEbaucheParaxiale, {"G64", "G64", "G64", "G71", "G68"}},
    {&C::GDefoncage, {"G66", "G66", "G66", "G75", "G67"}},
    {&C::GPercageBrisCopeaux, {"G87", "G87", "G87", "", ""}},
    {&C::GPercageDebourrage, {"G83", "G83", "G83", "", "G67"}},
    {&C::MAvanceContrePointe, {kGarde, "M17", "M17", kGarde, kGarde}},
    {&C::MReculContrePointe, {kGarde, "M18", "M18", kGarde, kGarde}},
    {&C::MIndexBroche, {kGarde, "M19", "M19", kGarde, kGarde}},
    {&C::MSerrageMandrin, {kGarde, "M26", "M26", kGarde, kGarde}},
    {&C::MDesserrageMandrin, {kGarde, "M27", "M27", kGarde, kGarde}},
    {&C::MGammeFraisage, {kGarde, "M43", "", kGarde, kGarde}},
    {&C::MMoteurTournage, {kGarde, "M150", "", kGarde, kGarde}},
    {&C::MMoteurFraisage, {kGarde, "M151", "", kGarde, kGarde}},
    {&C::MFraisageHoraire, {kGarde, "M203", "", kGarde, kGarde}},
    {&C::MFraisageTrigo, {kGarde, "M204", "", kGarde, kGarde}},
    {&C::MArretFraisage, {kGarde, "M205", "", kGarde, kGarde}},
    {&C::GOrientationAxe, {kGarde, "G16", "G16", kGarde, kGarde}},
    {&C::GPolaire, {kGarde, "G20", "", kGarde, kGarde}},
    {&C::GCartesien, {kGarde, "G21", "", kGarde, kGarde}},
    {&C::GCylindrique, {kGarde, "G22", "", kGarde, kGarde}},
    {&C::GPointage, {kGarde, "G81", "G81", kGarde, kGarde}},
    {&C::LigneInit1,
     {"G40 G80 G90 M5 M9", "G40 G80 G90 M5 M9", "G40 G80 G90 M5 M9", "G40 M5 M9", "G40 G90 G71"}},
    {&C::MArretOptionnel, {"M00", "M00", "M00", "M00", "M00"}},
    {&C::GTempo, {"G04", "G04", "G04", "G04", "G04"}},
    {&C::GEbaucheTransversale, {"", "", "", "G72", "G69"}},
    {&C::GTaraudage, {"", "G84", "G84", "G32", "G67"}},
    {&C::LigneInit2, {"", "", "", "", "M5 M9"}},
    {&C::GDecalageOrigine, {"G59", "G59", "G59", "G50", "G53"}},
    {&C::GEbauchePoche, {"G63", "G63", "G63", "G71", ""}},
    {&C::GEbaucheForme, {"", "", "", "G73", "G66"}},
};

// Fixes the text table at 62 rows. With the 11 integer rows, the 2 float rows, the 5 questions and
// DepartArrosage, that makes the 81 fields a set can assign.
static_assert(std::size(kTextes) == 62);

// Range 1 gets bounds in every set, while ranges 2 to 5 get zeros, matching the empty MGamme2 to
// MGamme5 codes.
const CodeEntier kEntiers[] = {
    {&C::GammeMini1, {50, 50, 50, 50, 10}},
    {&C::GammeMini2, {0, 0, 0, 0, 0}},
    {&C::GammeMini3, {0, 0, 0, 0, 0}},
    {&C::GammeMini4, {0, 0, 0, 0, 0}},
    {&C::GammeMini5, {0, 0, 0, 0, 0}},
    {&C::GammeMaxi1, {4000, 4000, 4000, 4000, 7990}},
    {&C::GammeMaxi2, {0, 0, 0, 0, 0}},
    {&C::GammeMaxi3, {0, 0, 0, 0, 0}},
    {&C::GammeMaxi4, {0, 0, 0, 0, 0}},
    {&C::GammeMaxi5, {0, 0, 0, 0, 0}},
    {&C::VitesseBrocheMaxi, {3500, 4000, 4000, 3500, 6000}},
};

const CodeSimple kSimples[] = {
    {&C::XChangeOutil, {-20, -50, -50, 100, 120}},
    {&C::ZChangeOutil, {-20, -150, -150, 200, 250}},
};

}  // namespace

// A set outside 1 to 5 writes nothing from the tables. An empty string is assigned like any other
// value, so it clears the field, whereas kGarde leaves it. Example: set 4 uses column 3, so
// MFinProg becomes M30, MChangeOutil is emptied and MAvanceContrePointe keeps its value.
void AppliqueCodesDefaut(ConfigMachine& config, int jeu) {
  if (jeu >= 1 && jeu <= kNbJeuxDefaut) {
    const auto k = static_cast<std::size_t>(jeu - 1);
    for (const CodeTexte& c : kTextes)
      if (c.jeux[k] != kGarde) config.*c.champ = c.jeux[k];
    for (const CodeEntier& c : kEntiers) config.*c.champ = c.jeux[k];
    for (const CodeSimple& c : kSimples) config.*c.champ = c.jeux[k];
  }
  // Assigned after the tables and for every set number, so these labels replace any earlier text.
  config.Question1 = "Nom Programme ISO";
  config.Question2 = "Reference Piece";
  config.Question3 = "Reference Matiere";
  config.Question4 = "Numero Phase";
  config.Question5 = "Machine Outil";
  config.DepartArrosage = 1;
}

// Both the set number and the record come from the shared state.
void AppliqueCodesDefaut(EtatPartage& etat) { AppliqueCodesDefaut(etat.config, etat.JeuDefautFCT); }

}  // namespace quelor
