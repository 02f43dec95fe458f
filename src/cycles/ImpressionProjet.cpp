/*
 * Turns the project and its cycle list into a PageImprimee, a list of texts and rules placed in
 * millimetres. It writes two header lines, a header row at 32 and one 10 mm row per cycle.
 * NombreImprimante formats the three numeric columns.
 */
#include "cycles/ImpressionProjet.h"

#include <algorithm>
#include <cstdlib>

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"

namespace quelor {

std::string NombreImprimante(int v) {
  // The magnitude goes through long long, so even the smallest int has a positive value to print:
  // -7 gives "-", then TexteNombre(7), then a blank.
  return (v < 0 ? "-" : " ") + TexteNombre(static_cast<long long>(std::llabs(v))) + " ";
}

PageImprimee MiseEnPageProjet(const EtatPartage& etat) {
  const Projet& p = etat.projet;
  const ListeCyclesProjet& l = etat.liste;
  // The clamp keeps rows within 1..24, and a negative count prints an empty table.
  const int n = std::clamp<int>(l.NbCyclesListe, 0, 24);
  PageImprimee page;
  const auto texte = [&page](double x, double y, std::string t) { page.textes.push_back({x, y, std::move(t)}); };
  const auto trait = [&page](double x1, double y1, double x2, double y2) { page.traits.push_back({x1, y1, x2, y2}); };

  // No separator before "Matière : ", and the designation alone: the page has always read so.
  texte(10, 10,
        "Nom du projet : " + p.FichierProjet + " - Configuration Machine : " + Majuscules(p.FichierConfig) +
            "Matière : " + etat.matiere.MatDesignation);
  texte(10, 20,
        "Nom du programme : " + p.FichierProg + " - Numéro : " + TexteNombre(p.NumProg) + " (" + p.CommentaireProg +
            ")");
  trait(10, 30, 190, 30);
  texte(13, 32, "N°Cycle");
  texte(28, 32, "N°Outil");
  texte(40, 32, "N°Correct.");
  texte(56, 32, "Nom outil");
  texte(110, 32, "Désignation du cycle d'usinage");
  trait(10, 40, 190, 40);
  // The column rules run from the top rule down to the last row's rule: n = 3 gives 70, and no
  // cycle gives 40, the header rule.
  const double bas = 10.0 * n + 40;
  for (double x : {10.0, 25.0, 39.0, 54.0, 109.0, 190.0}) trait(x, 30, x, bas);
  for (int j = 1; j <= n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    // Each row's text sits 2 mm below the rule above it, which lies at 10j + 30.
    const double y = 10.0 * j + 32;
    texte(15, y, NombreImprimante(l.ListeNumCycle[k]));
    texte(30, y, NombreImprimante(l.ListeNumOutil[k]));
    texte(43, y, NombreImprimante(l.ListeNumCorrecteur[k]));
    texte(55, y, Trim(l.ListeNomOutil[k]));
    texte(110, y, Trim(l.ListeDesignation[k]));
    texte(110, y + 4, Trim(l.ListeCommentaire[k]));
    trait(10, 10.0 * j + 40, 190, 10.0 * j + 40);
  }
  return page;
}

}  // namespace quelor
