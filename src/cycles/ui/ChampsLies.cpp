/*
 * Ties a text field to a value of the shared state. Each edit parses the text, stores the number,
 * runs the optional follow-up and then strips the leading blanks. Stripping the blanks edits the
 * text once more, which runs the same handling again.
 */
#include "cycles/ui/ChampsLies.h"

#include "base/Nombres.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/ui/DialogueCycle.h"

namespace quelor {

void RetireBlancsDebut(ChampTexte* champ) { champ->CorrigeSaisie(SansBlancsDebut(champ->text())); }

void LieSimple(ChampTexte* champ, float& valeur, std::function<void()> ensuite) {
  QObject::connect(champ, &QLineEdit::textChanged, champ, [champ, &valeur, ensuite] {
    valeur = ValeurSimple(champ->text());
    if (ensuite) ensuite();
    RetireBlancsDebut(champ);
  });
}

void LieEntier(ChampTexte* champ, std::int16_t& valeur, std::int16_t (*conversion)(double),
               std::function<void()> ensuite) {
  QObject::connect(champ, &QLineEdit::textChanged, champ, [champ, &valeur, conversion, ensuite] {
    const double v = ValeurTexte(S(champ->text()));
    valeur = conversion ? conversion(v) : Entier16Borne(v);
    if (ensuite) ensuite();
    RetireBlancsDebut(champ);
  });
}

}  // namespace quelor
