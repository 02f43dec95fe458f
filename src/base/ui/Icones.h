#pragma once
// The button pictures of the three tool bars, drawn for this program at 16 and 32 pixels.
#include <QPixmap>

namespace quelor {

// barre 1, 2 or 3; image from 1 (15, 16 and 11 images); taille 16 or 32.
QPixmap ImageBarre(int barre, int image, int taille);

// The window icon and the picture in the middle of the main window.
QPixmap ImageFenetre();
QPixmap ImageAccueil();

}  // namespace quelor
