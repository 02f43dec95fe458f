#pragma once
// Reading numbers from text and the program's integer conversions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelor {

// The leading number of a text, "." as the decimal point: blanks before it are skipped, then an
// optional sign, digits, a point and digits, and an exponent ("1E-05"); reading stops at the first
// character that cannot continue the number. "12.5.3" gives 12.5; "", "-" and "abc" give 0.
double ValeurTexte(std::string_view texte);

// The whole text as a number (blanks around it allowed), or nothing. An empty text is 0.
std::optional<double> NombreExact(std::string_view texte);

// The character that a field of these characters enters for one typed or pasted: the decimal comma
// (a French keyboard's, its keypad's too) is the point where the characters hold the point and not
// the comma. Any other character stays itself, and so does the comma of free text ("") or digits.
char32_t CaractereSaisi(char32_t c, std::u32string_view caracteres);

// Whether a field of these characters takes whole numbers: digits and nothing else.
bool ChiffresSeuls(std::u32string_view caracteres);

// What a whole-number field does with a decimal separator (the comma or the point, from the
// keyboard, the keypad or a paste): never drop it between digits, which would join them into
// another number ("10,5" read as 105).
enum class SeparateurEntier {
  Arrondi,  // it takes one, entered as the point, and the value used is the nearest whole number,
            // shown in its place once the field is left
  Refuse,   // it refuses the separator and what the same input brings after it, with the beep
};

// One input (a key or a paste) into a whole-number field, filtered: `garde` the characters kept,
// the separator as the point; `refus` when a separator was refused, with all that followed it.
// `pointAutour`: the text the input goes into already holds the point. `suite`: the input
// continues one whose separator was refused (typed right after it), so it is refused whole. Any
// other character is dropped, as every numeric field drops it.
struct SaisieEntiere {
  std::u32string garde;
  bool refus = false;
};
SaisieEntiere FiltreEntier(std::u32string_view apporte, bool pointAutour, SeparateurEntier regle,
                           bool suite = false);

// Where an edit of a field's text put what it brings, in the new text: from `debut` to `fin`.
struct Edition {
  std::size_t debut = 0;
  std::size_t fin = 0;
};

// A field's text as it was before the edit being checked, and, in a whole-number field, where a
// refused separator left it: what is typed right there goes with the refusal.
class SuiviSaisie {
 public:
  // The text and its selection (the cursor when `longueur` is 0), after every change of either.
  // Moving, selecting or erasing ends what a refusal took with it.
  void Retient(std::u16string_view texte, std::size_t debut, std::size_t longueur);
  // Typing no longer goes with a refusal: the field lost the focus, or the program filled it.
  void Oublie() { refus_ = false; }
  std::u16string_view Avant() const { return avant_; }
  // Where the edit that made `texte` of the text retained put what it brings. Typing and pasting
  // replace the retained selection (or insert at the cursor); any other edit is found by what the
  // two texts share at each end.
  Edition Trouve(std::u16string_view texte) const;

  // That edit under the whole-number rule: the text kept, the cursor moved with it, and where the
  // edit's kept characters stand (from `debut`, `apporte` of them).
  struct EditionEntiere {
    std::u16string texte;
    std::size_t curseur = 0;
    std::size_t debut = 0;
    std::size_t apporte = 0;
    bool refus = false;  // a separator was refused, with what followed it: the field beeps
  };
  EditionEntiere Entier(std::u16string_view texte, std::size_t curseur, SeparateurEntier regle);
  // After a refusal, the text and cursor the field is left with (once cut to its length).
  void NoteRefus(std::u16string_view texte, std::size_t curseur);

 private:
  std::u16string avant_;
  std::size_t debut_ = 0;
  std::size_t longueur_ = 0;
  bool refus_ = false;
  std::u16string texteRefus_;
  std::size_t positionRefus_ = 0;
};

// The value of a whole-number field: its leading number to the nearest whole number, ties to even
// ("10.5" gives 10, "11.5" gives 12).
double EntierTexte(std::string_view texte);

// What a whole-number field that takes the separator shows once the user leaves it (or computes
// with it): the whole number it uses, when the text holds the point; any other text as it is.
std::string TexteEntierArrondi(std::string_view texte);

// Nearest integer, ties to even.
double ArrondiPair(double v);

// Conversions to the program's integers, ties to even; nothing when the value does not fit.
std::optional<std::int16_t> VersEntier16(double v);
std::optional<std::int32_t> VersEntier32(double v);

// Same, but a value that does not fit is held at the nearest bound (for display positions).
std::int16_t Entier16Borne(double v);

}  // namespace quelor
