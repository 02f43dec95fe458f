#include "utilities/ui/Images.h"

namespace quelor {

// The window comes with the utilities.
void AfficheImages(Contexte&, const std::string&) {}

}  // namespace quelor
