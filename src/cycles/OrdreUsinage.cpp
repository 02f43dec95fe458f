/*
 * Keeps the machining order in two tables of the shared state: OrdreLigne gives each grid row its
 * position, and OrdreCycles gives each position a cycle number. PrepareOrdre clears both and
 * reloads the rows from SEQUENCE.ORD, and the selection calls then edit the rows. ValideOrdre
 * compacts the positions and rebuilds OrdreCycles from the rows. EnregistreOrdre writes NAME.ORD,
 * SEQUENCE.ORD and the project file after it.
 */
#include "cycles/OrdreUsinage.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersCycle.h"

namespace quelor {

TableOrdre LitSequence(const std::string& octets) {
  TableOrdre lignes{};
  // Positions already taken, indexed 1..24: a later row naming the same position is left at 0.
  std::array<bool, 25> tenue{};
  LecteurItems l(octets);
  for (std::size_t i = 1; i <= 24; ++i) {
    std::string item;
    try {
      item = l.Texte();
    } catch (const ErreurLecture&) {
      break;  // the file ends early: the remaining rows stay at 0
    }
    // Only a whole number names a position; one too large for an integer reads as unreadable.
    const auto v = NombreExact(item);
    const auto entier = v ? VersEntier32(*v) : std::nullopt;
    // Comparing back to the read value drops anything the conversion changed, such as 3.5, and
    // that row keeps 0.
    if (!entier || static_cast<double>(*entier) != *v) continue;
    const int p = *entier;
    // Position 0 also ends up here and leaves the row at 0.
    if (p < 1 || p > 24 || tenue[static_cast<std::size_t>(p)]) continue;
    tenue[static_cast<std::size_t>(p)] = true;
    lignes[i] = static_cast<std::int16_t>(p);
  }
  return lignes;
}

std::string OctetsSequence(const TableOrdre& ordreLigne) {
  EcrivainItems e;
  for (std::size_t i = 1; i <= 24; ++i) e.Nombre(static_cast<int>(ordreLigne[i])).FinLigne();
  return e.Octets();
}

std::string OctetsOrdre(const TableOrdre& ordreCycles, int n) {
  EcrivainItems e;
  // An n above 24 writes 24 lines; an n of 0 or less writes no line.
  for (int k = 1; k <= std::min(n, 24); ++k) e.Nombre(static_cast<int>(ordreCycles[static_cast<std::size_t>(k)])).FinLigne();
  return e.Octets();
}

std::string CheminOrdre(const EtatPartage& etat) {
  const std::string& projet = etat.projet.FichierProjet;
  // Drops the last four characters: "PIECE.ABC" gives "PIECE".
  const std::string nom = projet.size() >= 4 ? projet.substr(0, projet.size() - 4) : std::string();
  return AjouteBackslash(etat.projet.RepProjet) + nom + ".ORD";
}

std::string CheminSequence(const EtatPartage& etat) {
  return AjouteBackslash(etat.projet.RepProjet) + "SEQUENCE.ORD";
}

void PrepareOrdre(EtatPartage& etat, Hote& hote) {
  etat.OrdreCycles.fill(0);
  etat.OrdreLigne.fill(0);
  // A missing or unreadable SEQUENCE.ORD leaves every row at 0. Rows past the listed cycles are
  // later ignored by LigneAvecCycle and zeroed by ValideOrdre.
  if (const auto octets = LitFichier(CheminSequence(etat))) etat.OrdreLigne = LitSequence(*octets);
  ListeCycles(etat, hote);
}

bool LigneAvecCycle(const EtatPartage& etat, int ligne) {
  return ligne >= 1 && ligne <= std::min<int>(etat.liste.NbCyclesListe, 24);
}

std::string TexteOrdre(const EtatPartage& etat, int ligne) {
  if (!LigneAvecCycle(etat, ligne)) return {};
  return TexteNombre(static_cast<int>(etat.OrdreLigne[static_cast<std::size_t>(ligne)]));
}

int PositionLibre(const TableOrdre& ordreLigne) {
  for (int p = 1; p <= 24; ++p)
    if (std::find(ordreLigne.begin() + 1, ordreLigne.begin() + 25, p) == ordreLigne.begin() + 25) return p;
  return 25;
}

bool SelectionneLigne(EtatPartage& etat, int ligne) {
  if (!LigneAvecCycle(etat, ligne)) return false;
  const auto r = static_cast<std::size_t>(ligne);
  if (etat.OrdreLigne[r] != 0) return false;
  const int p = PositionLibre(etat.OrdreLigne);
  if (p > 24) return false;
  etat.OrdreLigne[r] = static_cast<std::int16_t>(p);
  // ValideOrdre rebuilds OrdreCycles from the rows, so this entry matters only until validation.
  etat.OrdreCycles[static_cast<std::size_t>(p)] = etat.liste.ListeNumCycle[r];
  return true;
}

bool DeselectionneLigne(EtatPartage& etat, int ligne) {
  if (!LigneAvecCycle(etat, ligne)) return false;
  const auto r = static_cast<std::size_t>(ligne);
  if (etat.OrdreLigne[r] == 0) return false;
  // The position's OrdreCycles entry stays. PositionLibre looks only at OrdreLigne, so the
  // position is free again at once.
  etat.OrdreLigne[r] = 0;
  return true;
}

void DeselectionneTout(EtatPartage& etat) {
  for (std::size_t i = 1; i <= 24; ++i) {
    etat.OrdreLigne[i] = 0;
    etat.OrdreCycles[i] = 0;
  }
}

int ValideOrdre(EtatPartage& etat) {
  // Positions freed and not taken again, or rows shifted since SEQUENCE.ORD was written, leave
  // gaps: the order is the order of the positions, renumbered from 1.
  std::vector<int> lignes;
  for (int i = 1; i <= 24; ++i) {
    if (LigneAvecCycle(etat, i) && etat.OrdreLigne[static_cast<std::size_t>(i)] != 0)
      lignes.push_back(i);
    else
      etat.OrdreLigne[static_cast<std::size_t>(i)] = 0;
  }
  // Rows 2, 5 and 7 holding 4, 1 and 9 sort to 5, 2, 7 and then become positions 1, 2 and 3.
  std::sort(lignes.begin(), lignes.end(), [&etat](int a, int b) {
    return etat.OrdreLigne[static_cast<std::size_t>(a)] < etat.OrdreLigne[static_cast<std::size_t>(b)];
  });
  etat.OrdreCycles.fill(0);
  int n = 0;
  for (const int i : lignes) {
    ++n;
    etat.OrdreLigne[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(n);
    etat.OrdreCycles[static_cast<std::size_t>(n)] = etat.liste.ListeNumCycle[static_cast<std::size_t>(i)];
  }
  etat.projet.NbCyclesOrdre = static_cast<std::int16_t>(n);
  return n;
}

bool EnregistreOrdre(EtatPartage& etat, Hote& hote) {
  // Only the count is put back on failure; the renumbered tables stay as ValideOrdre left them.
  const std::int16_t avant = etat.projet.NbCyclesOrdre;
  const int n = ValideOrdre(etat);
  etat.FichierOrdre = CheminOrdre(etat);
  // The && stops at the first failed write, so the files after it are not written.
  const bool ecrit = EcritFichier(hote, etat.FichierOrdre, OctetsOrdre(etat.OrdreCycles, n)) &&
                     EcritFichier(hote, CheminSequence(etat), OctetsSequence(etat.OrdreLigne)) &&
                     SauveProjet(etat, hote);
  if (!ecrit) etat.projet.NbCyclesOrdre = avant;
  return ecrit;
}

}  // namespace quelor
