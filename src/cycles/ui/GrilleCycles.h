#pragma once
// The grid of 24 cycle rows that the order and cycle management windows show: read-only cells, one
// current cell at a time, fixed headings and column widths in twips.
#include <QStringList>
#include <span>

class QTableWidget;
class QWidget;

namespace quelor {

struct ColonneGrille {
  const char* entete;
  int largeur;  // twips
  bool centre;
};

// The grid with its headings; a column is as wide as designed, or as its heading when the face at
// hand is wider. It shows twelve rows and scrolls to the others.
QTableWidget* GrilleCycles(QWidget* parent, std::span<const ColonneGrille> colonnes, int hauteurEntete);

// Widens the column, and the grid with it, so that each of its cells and each of `textes` shows
// whole.
void ElargitColonne(QTableWidget* grille, int colonne, const QStringList& textes);

}  // namespace quelor
