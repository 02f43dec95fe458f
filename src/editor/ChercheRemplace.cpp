#include "editor/ChercheRemplace.h"

#include <algorithm>

#include "base/Cp1252.h"
#include "base/Hote.h"

namespace quelor {
namespace {

// A number inside a message: a blank (the sign's place) and the digits.
std::string Nombre(std::size_t n) {
  std::string r(1, ' ');
  r += std::to_string(n);
  return r;
}

std::u16string VersU16(std::string_view utf8) {
  std::u16string r;
  for (const char32_t c : VersU32(utf8)) r += c < 0x10000 ? static_cast<char16_t>(c) : u'\uFFFD';
  return r;
}

std::string DepuisU16(std::u16string_view t) {
  std::u32string r(t.begin(), t.end());
  return VersUtf8(r);
}

void EnMinuscules(std::u16string& t) {
  for (char16_t& c : t) c = static_cast<char16_t>(Minuscule(c));
}

// The search of one run over the text as it stood when the run began. A replacement is never
// searched again (the search resumes after it), so the text before it no longer matters and the
// text after it is the original one: hits are found in the original and placed by the shift that
// the replacements so far made.
class Recherche {
 public:
  Recherche(const ZoneTexte& zone, std::u16string motif, bool casse) : motif_(std::move(motif)) {
    texte_ = zone.Texte();
    if (!casse) {
      EnMinuscules(texte_);
      EnMinuscules(motif_);
    }
  }

  // The next hit at or after `depuis` (an index of the original text).
  bool Suivante(std::size_t depuis) {
    if (depuis > texte_.size()) return false;
    const std::size_t p = std::u16string_view(texte_).find(motif_, depuis);
    if (p == std::u16string_view::npos) return false;
    // Line breaks before the hit, counted on from the last hit.
    lignes_ += static_cast<std::size_t>(std::count(texte_.begin() + static_cast<std::ptrdiff_t>(compte_),
                                                   texte_.begin() + static_cast<std::ptrdiff_t>(p), u'\n'));
    compte_ = p;
    hit_ = p;
    return true;
  }

  // The hit in the text as it stands now: 0-based index, and its 1-based position with CR LF.
  std::size_t Index() const { return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(hit_) + decalage_); }
  std::size_t Position() const {
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(hit_ + lignes_) + decalage_ + decalageLignes_) + 1;
  }
  std::size_t Hit() const { return hit_; }
  std::size_t Longueur() const { return motif_.size(); }

  // The hit was replaced by that text.
  void Remplacee(std::u16string_view par, std::u16string_view cherche) {
    decalage_ += static_cast<std::ptrdiff_t>(par.size()) - static_cast<std::ptrdiff_t>(cherche.size());
    decalageLignes_ += std::count(par.begin(), par.end(), u'\n') - std::count(cherche.begin(), cherche.end(), u'\n');
  }

 private:
  std::u16string texte_;
  std::u16string motif_;
  std::size_t hit_ = 0;
  std::size_t compte_ = 0;  // line breaks of the original counted up to here
  std::size_t lignes_ = 0;
  std::ptrdiff_t decalage_ = 0;
  std::ptrdiff_t decalageLignes_ = 0;
};

std::u16string Entoure(std::u16string t, bool motEntier) { return motEntier ? u" " + t + u" " : t; }

}  // namespace

void ChercheTexte(ZoneTexte& zone, Hote& hote, const ChoixRecherche& choix) {
  if (choix.ResultatDialogue != kRechercheUne || choix.cherche.empty()) return;
  const std::u16string s = Entoure(VersU16(choix.cherche), choix.motEntier);
  const std::string w = choix.motEntier ? "a" : "n'a pas";
  const std::string c = choix.respecteCasse ? "a" : "n'a pas";
  Recherche recherche(zone, s, choix.respecteCasse);
  zone.DonneFocus();
  std::size_t depuis = 0;
  while (recherche.Suivante(depuis)) {
    zone.Selectionne(recherche.Index(), recherche.Longueur());
    zone.DonneFocus();
    const int r = hote.Message("La chaîne a été trouvée en position" + Nombre(recherche.Position()) +
                                   ". Poursuivre la recherche ?",
                               "Rechercher", Icone::Question, Boutons::OuiNon, 1);
    if (r != kRepOui) return;
    depuis = recherche.Hit() + 1;
  }
  hote.Message("La chaîne de recherche <" + DepuisU16(s) + "> n'a pas été trouvée. " + "La chaîne " + w +
                   " été recherchée comme mot entier." + " Il " + c + " été tenu compte de la casse. " +
                   " La recherche est terminée.",
               "Rechercher", Icone::Information);
}

void RemplaceTexte(ZoneTexte& zone, Hote& hote, const ChoixRecherche& choix) {
  const int mode = choix.ResultatDialogue;
  if ((mode != kRechercheUne && mode != kRemplacerTout) || choix.cherche.empty()) return;
  const std::u16string s = Entoure(VersU16(choix.cherche), choix.motEntier);
  // What the text cannot hold is dropped before it goes in.
  std::u16string r = VersU16(choix.remplace);
  std::erase_if(r, [](char16_t x) { return !TenuEnCp1252(static_cast<char32_t>(x)); });
  r = Entoure(r, choix.motEntier);
  const std::string w = choix.motEntier ? "a" : "n'a pas";
  const std::string c = choix.respecteCasse ? "a" : "n'a pas";

  std::size_t trouvees = 0, remplacees = 0;
  Recherche recherche(zone, s, choix.respecteCasse);
  zone.DonneFocus();
  if (mode == kRemplacerTout) zone.DebutGroupe();
  std::size_t depuis = 0;
  bool fin = false;  // no further hit: the summary
  for (;;) {
    if (!recherche.Suivante(depuis)) {
      fin = true;
      break;
    }
    ++trouvees;
    zone.Selectionne(recherche.Index(), recherche.Longueur());
    zone.DonneFocus();
    if (mode == kRemplacerTout) {
      ++remplacees;
      zone.RemplaceSelection(r);
      recherche.Remplacee(r, s);
      depuis = recherche.Hit() + s.size();
      continue;
    }
    const std::size_t position = recherche.Position();
    if (hote.Message("Le texte en position " + Nombre(position) + " doit-il être remplacé ?", "Remplacer",
                     Icone::Question, Boutons::OuiNon, 1) != kRepOui) {
      zone.Selectionne(recherche.Index(), 0);
      zone.DonneFocus();
      depuis = recherche.Hit() + 1;
      continue;
    }
    ++remplacees;
    zone.RemplaceSelection(r);
    recherche.Remplacee(r, s);
    if (hote.Message("Le texte a été trouvé en position " + Nombre(position) +
                         " et remplacé. Voulez-vous poursuivre la recherche et le remplacement ?",
                     "Remplacer", Icone::Question, Boutons::OuiNon, 1) != kRepOui)
      break;
    depuis = recherche.Hit() + s.size();
  }
  if (mode == kRemplacerTout) zone.FinGroupe();
  if (!fin) return;
  hote.Message("la chaîne de recherche <" + DepuisU16(s) + "> n'a pas été trouvée. " + "La chaîne " + w +
                   " été cherchée comme mot entier." + " La casse " + c + " été prise en compte. " +
                   " La recherche est terminée. " + "La chaîne de recherche a été trouvée" + Nombre(trouvees) +
                   " fois et remplacée " + Nombre(remplacees) + " fois.",
               "Remplacer", Icone::Information);
}

}  // namespace quelor
