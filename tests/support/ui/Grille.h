#pragma once
// The point grid `frmcnt` driven as the user drives it: its cells, its edit box and "&Valider".
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "support/ui/Clavier.h"

namespace quelor::test {

inline QTableWidget* Grille(QDialog& d) { return d.findChild<QTableWidget*>(QStringLiteral("Grille1")); }
inline QLineEdit* BoiteGrille(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Texte1")); }
// Rows and columns counted from 1, as the point rows and the grid's columns are.
inline QString Cellule(QDialog& d, int ligne, int colonne) { return Grille(d)->item(ligne - 1, colonne - 1)->text(); }

// A click on a cell.
inline void CliqueCellule(QDialog& d, int ligne, int colonne) {
  QTableWidget* g = Grille(d);
  QTableWidgetItem* item = g->item(ligne - 1, colonne - 1);
  g->scrollToItem(item);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(item).center());
}

// Types the points from the current cell (row 1, column 1 when the grid opens): Enter from the
// grid into the edit box, each point's cells in turn with Enter between them, Down to the next
// row. Then saves them: the line-or-arc cell of the row after the last point, and "&Valider",
// whose question the host answers.
inline void SaisitContour(QDialog& d, const std::vector<QStringList>& points) {
  QTest::keyClick(Grille(d), Qt::Key_Return);
  QLineEdit* boite = BoiteGrille(d);
  for (const QStringList& cellules : points) {
    for (qsizetype c = 0; c < cellules.size(); ++c) {
      if (c > 0) QTest::keyClick(boite, Qt::Key_Return);
      Tape(boite, cellules[c]);
    }
    QTest::keyClick(boite, Qt::Key_Down);
  }
  CliqueCellule(d, static_cast<int>(points.size()) + 1, 3);
  QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Commande1")), Qt::LeftButton);
}

}  // namespace quelor::test
