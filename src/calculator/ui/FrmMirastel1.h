#pragma once
// Page 1 of Mirastel, its start-up window: cutting speed, spindle speed and chip volume.
#include <QWidget>

class QCloseEvent;

namespace mirastel {

class Systeme;

class FrmMirastel1 : public QWidget {
 public:
  explicit FrmMirastel1(Systeme& systeme, QWidget* parent = nullptr);

 protected:
  // The close box ends the program.
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void PageSuivante();
  Systeme& systeme_;
};

}  // namespace mirastel
