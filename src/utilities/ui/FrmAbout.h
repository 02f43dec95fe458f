#pragma once
// The about box `frmAbout`: the program, its version, its controllers and three links.
#include "utilities/ui/DialogueUtilitaire.h"

namespace quelor {

class FrmAbout : public DialogueUtilitaire {
  Q_OBJECT
 public:
  explicit FrmAbout(Contexte& ctx);
};

}  // namespace quelor
