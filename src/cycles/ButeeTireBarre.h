#pragma once
// The bar stop (type 11) and the bar puller (type 14): the defaults of a new cycle and the order in
// which Enter, Down and Up move through the fields of their dialog.
#include <cstdint>

namespace quelor {

struct EtatPartage;

// The defaults of a new bar stop or bar puller, by `TypeCycle` (14 the puller, any other the stop):
// the lowest free cycle number, tool and corrector numbers equal to it, designation, tool name,
// comment, the three points and the cutting data at 0, and the tool picture. The puller's own
// retract point is left as the record holds it.
void DefautsButeeTireBarre(EtatPartage& etat);

// The dialog's fields by number: 1 tool name, 2 tool number, 3 corrector, 10 comment, 4 to 9 the
// approach, retract and stop (or gripping) points, 11 and 12 the puller's retract point. The next
// field for Enter or Down and the previous one for Up; 0 for a number that is not a field. The ring
// is not symmetric: Up from the approach X skips the comment, and the bar stop's ring leaves out the
// puller's fields.
int ChampSuivantButee(int champ, std::int16_t typeCycle);
int ChampPrecedentButee(int champ, std::int16_t typeCycle);

}  // namespace quelor
