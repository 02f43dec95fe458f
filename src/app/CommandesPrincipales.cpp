/*
 * Keeps the main window's other commands in one constant table and hands it out either whole or by
 * control name. Each row gives the control name, the caption, whether Annulation and Abandon are
 * reset first, the panel 1 hint and when it is written, the guard letters, and what panel 1 shows
 * afterwards. The table has static storage, so both accessors return views and pointers that stay
 * valid for the whole run. The caller looks up a row, checks its guards, runs the action, then
 * applies `apres`.
 */
#include "app/CommandesPrincipales.h"

namespace quelor {
namespace {

using A = Apres;

// Commands that start an outside program keep panel 1 as they leave it: the action writes the
// idle text itself where the program started (a failure may leave the hint).
constexpr CommandePrincipale kCommandes[] = {
    {"gen_prog", "Générer le programme", true, "Création du programme Commande Numérique", true, "PM", A::Repos},
    {"edition", "&Edition du programme", true, "Edition du programme Commande Numérique", false, "PG", A::Repos},
    {"ouvre_prog", "Ouvrir un programme", true, "Ouvrir un programme CN", false, "P", A::Inchange},
    {"simu_cnt", "Simulation trajectoires et contours", true, "Simulation des trajectoires et contours", false,
     "P", A::Repos},
    {"simu_ani", "Simulation animée avec images des outils", true, "Simulation animée avec images des outils",
     false, "P", A::Repos},
    {"mod_sup_cyc", "&Gestion des cycles d'usinage", false,
     "Modification / Suppression des cycles / Affectation des outils", false, "PM", A::Repos},
    {"mnu_sauver", "Sauvegarde des projets", true, "Sauvegarde / Restauration d'un projet", false, "", A::Repos},
    {"mnu_dxf", "Voir un dessin .DXF", true, "Voir un fichier au format .DXF", false, "", A::Repos},
    {"mnu_cao", "Logiciel de C.A.O.", true, "Appel du logiciel de C.A.O.", false, "", A::Repos},
    {"Mnu_Explore", "Explorateur Windows", false, nullptr, false, "", A::Inchange},
    {"CAlcul", "Calculatrice", false, "Calculatrice", false, "", A::Repos},
    {"Mnu_Matériaux", "Matériaux (Base de données)...", false, nullptr, false, "", A::Inchange},
    {"Mnu_Mirastel", "Utilitaire de calcul de coupe", false, "Calcul de coupe en tournage", false, "",
     A::Inchange},
    {"conf_gene", "Configuration générale...", true, "Configuration de Quelor", false, "", A::Repos},
    {"apropos", "A propos", true, "A propos", false, "", A::Repos},
    {"Mnu_Apropos2", "A propos...", true, "A propos", false, "", A::Repos},
    {"Somaide", "&Sommaire de l'aide", true, "Sommaire de l'aide", false, "", A::Repos},
    {"IndexAide", "&Rechercher dans l'aide...", true, "Index de l'aide", false, "", A::Repos},
    {"Nnu_AideInternet", "Aide en ligne", false, nullptr, false, "", A::Inchange},
};

}  // namespace

// The span covers all 19 rows in the order of the array, with no filtering.
std::span<const CommandePrincipale> CommandesPrincipales() { return kCommandes; }

const CommandePrincipale* CommandePrincipaleNommee(std::string_view nom) {
  // This is a linear scan with an exact, case-sensitive byte comparison, and the first match wins.
  // Names are used as they stand, such as "Nnu_AideInternet" or "CAlcul". "Mnu_Matériaux" only
  // matches if the caller passes the same byte encoding of "é". An unknown name gives nullptr.
  for (const CommandePrincipale& c : kCommandes)
    if (nom == c.nom) return &c;
  return nullptr;
}

}  // namespace quelor
