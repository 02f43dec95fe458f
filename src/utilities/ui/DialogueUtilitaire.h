#pragma once
// What the utility windows share: a fixed modal window without minimise or maximise button, its
// texts in bold and its buttons in plain type, none of them the default button.
#include <QDialog>

#include "modele/ui/Contexte.h"

class QPushButton;

namespace quelor {

class DialogueUtilitaire : public QDialog {
  Q_OBJECT
 public:
  DialogueUtilitaire(Contexte& ctx, const char* nom, const QString& legende);

 protected:
  // A push button that Enter never presses unless asked.
  QPushButton* Bouton(const char* nom, const QString& texte, QWidget* parent = nullptr);

  Contexte& ctx_;
};

// 15 twips to the pixel, at the usual 96 dots per inch.
inline int Pixels(int twips) { return (twips + 7) / 15; }

}  // namespace quelor
