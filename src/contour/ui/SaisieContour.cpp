#include "contour/ui/SaisieContour.h"

namespace quelor {

void SaisieContour(Contexte&, const std::string&, const std::string&) {}
void ChoixTypeContour(Contexte&) {}
void ChoixTypeBrut(Contexte&) {}

}  // namespace quelor
