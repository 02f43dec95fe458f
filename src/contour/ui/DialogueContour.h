#pragma once
// What the contour dialogs share: a fixed, centred modal window without minimise or maximise
// button, placed in twips as the forms were drawn, and deaf to Escape (only its buttons and its
// close box end it).
#include <QDialog>
#include <QRect>

#include "modele/ui/Contexte.h"

class QHBoxLayout;
class QPushButton;

namespace quelor {

// 15 twips to the pixel, at the usual 96 dots per inch.
inline int Px(int twips) { return (twips + 7) / 15; }
inline QRect Place(int gauche, int haut, int largeur, int hauteur) {
  return QRect(Px(gauche), Px(haut), Px(largeur), Px(hauteur));
}

class DialogueContour : public QDialog {
  Q_OBJECT
 public:
  DialogueContour(Contexte& ctx, const char* nom, const QString& legende);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  // The centred row of `Commande1` "&OK" and `Commande2` "&Annuler".
  QHBoxLayout* LigneOKAnnuler(QPushButton*& ok, QPushButton*& annuler);

  Contexte& ctx_;
};

}  // namespace quelor
