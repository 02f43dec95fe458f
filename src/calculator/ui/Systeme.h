#pragma once
// What Mirastel asks of the desktop: message boxes, its modal page and the end of the program, in
// one place that tests can answer.
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace mirastel {

class Systeme {
 public:
  virtual ~Systeme();

  // A box with an OK button.
  virtual void Message(QWidget* parent, const QString& texte, const QString& titre, QMessageBox::Icon icone);
  // Shows a window modally; returns its result code.
  virtual int Executer(QDialog& dialogue);
  // Ends the program at once, whatever window is open.
  virtual void Quitter();
};

// Qt's own texts (the boxes' buttons, the edit menus) in French, from Qt's translations folder;
// false when they are not installed.
bool InstalleTraductionsQt();

// Moves a window to the centre of the screen, with its current size.
void CentreFenetre(QWidget& fenetre);

}  // namespace mirastel
