#pragma once
// Page 2 of Mirastel, modal over page 1: absorbed power, cutting time and roughness. A new page is
// made at each opening, so its boxes start empty; its close box goes back to page 1.
#include <QDialog>

namespace mirastel {

class Systeme;

class FrmMirastel2 : public QDialog {
 public:
  explicit FrmMirastel2(Systeme& systeme, QWidget* parent = nullptr);
};

}  // namespace mirastel
