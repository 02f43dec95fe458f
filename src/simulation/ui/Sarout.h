#pragma once
// The simulation window `Sarout`: the picture at the top left (four fifths of the window's width and
// height), the command column at its right, the phase and the cycle header below. It shows the
// model's labels and buttons after each event and ticks the run from its timer.
#include <QDialog>
#include <QHash>
#include <QTimer>
#include <memory>

#include "modele/ui/Contexte.h"
#include "simulation/ModeleSarout.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace quelor {

class VueSurface;

class Sarout : public QDialog {
  Q_OBJECT
 public:
  // The clock paces the moves and the waits; none: the monotonic clock.
  explicit Sarout(Contexte& ctx, Horloge* horloge = nullptr, QWidget* parent = nullptr);
  ~Sarout() override;

  ModeleSarout& Modele() { return *modele_; }
  VueSurface& Picture() { return *picture_; }

 protected:
  void showEvent(QShowEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void Construit();
  // Runs a handler of the model, then shows what it changed and sets the timer.
  void Fais(const std::function<void()>& action);
  void Actualise();
  void Planifie();
  void Activation();
  void Images();

  Contexte& ctx_;
  std::unique_ptr<Horloge> horlogePropre_;
  VueSurface* picture_ = nullptr;
  std::unique_ptr<ModeleSarout> modele_;
  QTimer minuteur_;
  bool ouvert_ = false;
  bool ferme_ = false;
  QHash<int, QLabel*> labels_;
  QHash<int, QPushButton*> commandes_;
  QHash<int, QRadioButton*> options_;
  QHash<int, QWidget*> cadres_;
  QCheckBox* check1_ = nullptr;
  QSlider* slider1_ = nullptr;
  QSlider* slider2_ = nullptr;
  QLabel* lblX_ = nullptr;
  QLabel* lblZ_ = nullptr;
};

}  // namespace quelor
