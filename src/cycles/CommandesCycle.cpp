/*
 * Holds the cycle menu's commands and submenu parents as constant tables and hands them out
 * without copying. CommandesCycle and SousMenusCycle return spans over the whole tables in
 * declaration order, and CommandeCycleNommee finds one command by its control name. The spans and
 * pointers point into static storage, so they stay valid for the life of the program.
 */
#include "cycles/CommandesCycle.h"


namespace quelor {
namespace {

using S = SuiteCommande;

// Each row holds, in order: control name, status hint, stored type, stored designation and
// follow-up. The four rows with type 0 (pocket, finishing, manual operations, threading) and every
// row with nullptr leave these values to their creation procedure. The designation of type 13 is
// the same text as its identity in the creation table.
constexpr CommandeCycle kCommandes[] = {
    {"cyc_ebparax", "Cycle d'ébauche paraxial", 1, "Cycle d'ébauche paraxial", S::Ebauche},
    {"cyc_ebforme", "Cycle d'ébauche de forme", 13, "Cycle d'ébauche de forme/Suivi de profil", S::Ebauche},
    {"cyc_poche_gorge", "Cycle de poche / gorge", 0, nullptr, S::Poche},
    {"cyc_Defoncage", "Cycle de défonçage", 4, nullptr, S::Defoncage},
    {"cyc_ebpoche", "Cycle d'ébauche et de poche", 12, nullptr, S::EbauchePoche},
    {"cyc_cnt_finition", "Cycle de contournage finition", 0, nullptr, S::Finition},
    {"cyc_op_manu", "Cycle opérations manuelles Dressage / Tronçonnage ...", 0, nullptr, S::Manuel},
    {"cyc_filet", "Cycle de filetage cylindrique droit", 0, nullptr, S::Filetage},
    {"cyc_pointage", "Cycle de pointage / Centrage", 9, nullptr, S::Percage},
    {"cyc_perdeb", "Cycle de perçage débourrage", 5, nullptr, S::Percage},
    {"cyc_perbris", "Cycle de perçage bris de copeaux", 6, nullptr, S::Percage},
    {"cyc_taraud", "Cycle de taraudage", 10, nullptr, S::Percage},
    {"cyc_mise_butee", "Cycle de mise en butée avant", 11, nullptr, S::ButeeTireBarre},
    {"cyc_tirebarre", "Cycle de tire barre", 14, nullptr, S::ButeeTireBarre},
    {"cyc_scp", "Cycle de sortie de contre pointe", 15, "Sortie contre pointe", S::ContrePointe},
    {"cyc_rcp", "Cycle de rentrée de contre pointe", 16, "Rentrée contre pointe", S::ContrePointe},
    {"cyc_point_ax", "Cycle de Pointage / Centrage axial", 20, nullptr, S::Percage},
    {"cyc_perdeb_ax", "Cycle de perçage débourrage axial", 21, nullptr, S::Percage},
    {"cyc_perbris_ax", "Cycle de perçage bris de copeaux axial", 22, nullptr, S::Percage},
    {"cyc_tar_ax", "Cycle de taraudage axial", 23, nullptr, S::Percage},
    {"cyc_fr_ax", "Cycle de fraisage contournage axial", 40, "Cycle de fraisage O. T. Axe C Axial", S::FraisageAxial},
    {"cyc_point_rd", "Cycle de pointage / Centrage radial", 30, nullptr, S::Percage},
    {"cyc_perdeb_rd", "Cycle de perçage débourrage radial", 31, nullptr, S::Percage},
    {"cyc_perbris_rd", "Cycle de perçage bris de copeaux radial", 32, nullptr, S::Percage},
    {"cyc_tar_rd", "Cycle de taraudage radial", 33, nullptr, S::Percage},
    {"cyc_fr_raindr_rd", "Cycle de fraisage radial rainure droite", 41, nullptr, S::Rainure},
    {"cyc_fr_rainhel_rd", "Cycle de fraisage radial rainure hélicoïdale ", 42, nullptr, S::Rainure},
};

// Submenu parents in menu order: roughing, drilling and tapping, special cycles, driven tools.
constexpr SousMenuCycle kSousMenus[] = {
    {"Cycle_eb", "Cycles d'ébauche"},
    {"cyc_per", "Cycles de Pointage / Perçage / Taraudage"},
    {"Cycles_part", "Cycles particuliers - Mise en butée avant - Tire barre - Contre pointe"},
    {"cycle_OT", "Cycles outils tournants et axe C"},
};

}  // namespace

std::span<const CommandeCycle> CommandesCycle() { return kCommandes; }

// The comparison is exact and case-sensitive on the contents ("cyc_Defoncage" keeps its capital
// D). The first match wins, and an unknown name gives nullptr.
const CommandeCycle* CommandeCycleNommee(std::string_view nom) {
  for (const CommandeCycle& c : kCommandes)
    if (nom == c.nom) return &c;
  return nullptr;
}

std::span<const SousMenuCycle> SousMenusCycle() { return kSousMenus; }

}  // namespace quelor
