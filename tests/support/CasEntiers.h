#pragma once
// What a whole-number field makes of a decimal separator, the same for Quelor's fields and
// Mirastel's boxes: for each input, the text shown and the value used under each rule. The value
// is never the digits joined across the separator (105 for "10,5").
#include "base/Nombres.h"

namespace quelor::test {

struct ResultatEntier {
  const char* texte;
  double valeur;
  bool bip;  // the field beeped: a separator was refused
};

struct CasEntier {
  const char* nom;
  const char* frappe;
  ResultatEntier arrondi;
  ResultatEntier refus;
  const ResultatEntier& Selon(SeparateurEntier regle) const {
    return regle == SeparateurEntier::Arrondi ? arrondi : refus;
  }
};

inline constexpr CasEntier kCasEntiers[] = {
    // 10.5 is a tie: it goes to the even 10.
    {"virgule", "10,5", {"10.5", 10, false}, {"10", 10, true}},
    {"point", "10.5", {"10.5", 10, false}, {"10", 10, true}},
    {"moitie_vers_pair", "11,5", {"11.5", 12, false}, {"11", 11, true}},
    {"plus_proche", "12,7", {"12.7", 13, false}, {"12", 12, true}},
    // One separator only: the second goes with what follows it.
    {"deux_separateurs", "10.5.3", {"10.5", 10, true}, {"10", 10, true}},
    {"virgule_puis_point", "10,5.3", {"10.5", 10, true}, {"10", 10, true}},
    {"separateur_en_tete", ",5", {".5", 0, false}, {"", 0, true}},
    {"chiffres_seuls", "12", {"12", 12, false}, {"12", 12, false}},
};

}  // namespace quelor::test
