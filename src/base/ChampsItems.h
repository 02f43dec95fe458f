#pragma once
// A record's fields as lines of an item file: each field is a member pointer to a text, a 16-bit
// integer or a single, so one table gives both the writer and the reader of a layout.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/FichierItems.h"

namespace quelor {

template <class R>
using ChampItem = std::variant<std::string R::*, std::int16_t R::*, float R::*>;

template <class R>
using LignesItems = std::vector<std::vector<ChampItem<R>>>;

template <class R>
std::string EcritLignes(const R& r, const LignesItems<R>& lignes) {
  EcrivainItems e;
  for (const auto& ligne : lignes) {
    for (const auto& champ : ligne) {
      std::visit(
          [&](auto membre) {
            using T = std::decay_t<decltype(r.*membre)>;
            if constexpr (std::is_same_v<T, std::string>)
              e.Texte(r.*membre);
            else if constexpr (std::is_same_v<T, float>)
              e.Nombre(r.*membre);
            else
              e.Nombre(static_cast<int>(r.*membre));
          },
          champ);
    }
    e.FinLigne();
  }
  return e.Octets();
}

// Each field takes its value as soon as it is read: after a failure (ErreurLecture) the fields
// before it hold what was read.
template <class R>
void LitLignes(const std::string& octets, R& r, const LignesItems<R>& lignes) {
  LecteurItems l(octets);
  for (const auto& ligne : lignes) {
    for (const auto& champ : ligne) {
      std::visit(
          [&](auto membre) {
            using T = std::decay_t<decltype(r.*membre)>;
            if constexpr (std::is_same_v<T, std::string>)
              r.*membre = l.Texte();
            else if constexpr (std::is_same_v<T, float>)
              r.*membre = l.Simple();
            else
              r.*membre = l.Entier16();
          },
          champ);
    }
  }
}

template <class R>
void CopieChamps(const R& source, R& cible, const LignesItems<R>& lignes) {
  for (const auto& ligne : lignes)
    for (const auto& champ : ligne) std::visit([&](auto membre) { cible.*membre = source.*membre; }, champ);
}

}  // namespace quelor
