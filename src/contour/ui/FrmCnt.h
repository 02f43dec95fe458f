#pragma once
// The point grid window `frmcnt`: the contour's points typed row by row, saved on "&Valider".
#include <QLineEdit>
#include <functional>
#include <string>

#include "contour/GrilleContour.h"
#include "contour/ui/DialogueContour.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quelor {

class FrmCnt;

// The edit box `Texte1` of the current cell: Up, Down and Enter move the cell, each column lets
// only its own characters be typed or composed, and nothing can be pasted; the other editing keys
// are a field's.
class BoiteCellule : public QLineEdit {
  Q_OBJECT
 public:
  BoiteCellule(FrmCnt& feuille, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void inputMethodEvent(QInputMethodEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  // Puts in, one at a time as keys would, the characters of `texte` that the column takes, while
  // the box has room for them beside its text less the selection and `remplaces` others.
  void Entre(const QString& texte, const int& remplaces, const std::function<void(QChar)>& insere);
  FrmCnt& feuille_;
};

class FrmCnt : public DialogueContour {
  Q_OBJECT
 public:
  explicit FrmCnt(Contexte& ctx);

  // Caption with the caller's word, headings and rows for the current cycle, cell (1, 1).
  void Ouvre(const std::string& mot);

  GrilleContour& Modele() { return modele_; }

 private:
  friend class BoiteCellule;
  void ToucheBoite(int code);
  void TexteChange(const QString& texte);
  void CelluleDeplacee(int ligne, int colonne);
  void CelluleCliquee(int ligne, int colonne);
  void Valider();
  void Aide();
  void Supprimer();
  void Inserer();
  // Puts the model's cells, labels, edit box, captions and current cell into the window.
  void Affiche();
  // Once, in the window's font: the labels as wide as their widest texts, the edit box after them.
  void PlaceEtiquettes();
  bool eventFilter(QObject* objet, QEvent* evenement) override;

  GrilleContour modele_;
  QLabel* etiquette1_;
  QLabel* etiquette2_;
  BoiteCellule* texte1_;
  QTableWidget* grille_;
  QPushButton* valider_;
  QPushButton* annuler_;
  QPushButton* supprimer_;
  QPushButton* inserer_;
  QPushButton* aide_;
  QPushButton* imprimer_;
  bool affichage_ = false;  // the program, not the user, is changing the widgets
  int ligneBoite_ = 0;     // the cell whose text the edit box holds; 0 once rows moved under it
  int colonneBoite_ = 0;
};

}  // namespace quelor
