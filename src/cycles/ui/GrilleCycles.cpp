/*
 * Builds the read-only cycle grids and widens a column to fit its texts. GrilleCycles turns each
 * column's twip width into pixels, never narrower than its heading. It then fixes the grid's size
 * to the columns plus frame and vertical scroll bar, with twelve rows in view. ElargitColonne
 * measures texts the way the style measures view items. When more room is needed, it grows the
 * column and the fixed grid width by the same amount.
 */
#include "cycles/ui/GrilleCycles.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>

#include "base/ui/Champs.h"
#include "contour/ui/DialogueContour.h"

namespace quelor {

QTableWidget* GrilleCycles(QWidget* parent, std::span<const ColonneGrille> colonnes, int hauteurEntete) {
  // The row count is always 24, whatever the columns.
  auto* grille = new QTableWidget(24, static_cast<int>(colonnes.size()), parent);
  grille->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille->setSelectionMode(QAbstractItemView::SingleSelection);
  grille->setSelectionBehavior(QAbstractItemView::SelectItems);
  grille->setTabKeyNavigation(false);
  grille->verticalHeader()->hide();
  grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are fixed at the font's height plus 6 pixels.
  grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 6);
  QHeaderView* entetes = grille->horizontalHeader();
  entetes->setSectionsClickable(false);
  entetes->setSectionResizeMode(QHeaderView::Fixed);
  // The header takes the designed height in twips or the font's height plus 4 pixels, whichever is
  // larger.
  entetes->setFixedHeight(std::max(Px(hauteurEntete), entetes->fontMetrics().height() + 4));
  int largeur = 0;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const QString texte = QString::fromUtf8(colonnes[static_cast<std::size_t>(c)].entete);
    grille->setHorizontalHeaderItem(c, new QTableWidgetItem(texte));
    const int l = std::max(Px(colonnes[static_cast<std::size_t>(c)].largeur), entetes->fontMetrics().horizontalAdvance(texte) + 10);
    grille->setColumnWidth(c, l);
    largeur += l;
  }
  // The scroll bar's width is always reserved, since 24 rows do not fit in the twelve shown.
  grille->setFixedWidth(largeur + 2 * grille->frameWidth() + grille->verticalScrollBar()->sizeHint().width());
  // The height shows exactly twelve rows below the header.
  grille->setFixedHeight(entetes->height() + 12 * grille->verticalHeader()->defaultSectionSize() + 2 * grille->frameWidth());
  return grille;
}

namespace {

// The width a cell needs to show the text whole, as the grid itself measures its cells.
int LargeurCellule(const QTableWidget* grille, const QString& texte) {
  QStyleOptionViewItem option;
  option.initFrom(grille);
  option.font = grille->font();
  option.fontMetrics = QFontMetrics(option.font);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = texte;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  const int cellule = grille->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), grille).width();
  // One pixel is added for the grid line when grid lines are drawn.
  return cellule + (grille->showGrid() ? 1 : 0);
}

}  // namespace

void ElargitColonne(QTableWidget* grille, int colonne, const QStringList& textes) {
  int largeur = grille->columnWidth(colonne);
  for (const QString& t : textes) largeur = std::max(largeur, LargeurCellule(grille, t));
  for (int ligne = 0; ligne < grille->rowCount(); ++ligne)
    if (const QTableWidgetItem* item = grille->item(ligne, colonne))
      largeur = std::max(largeur, LargeurCellule(grille, item->text()));
  // Only growth is applied; a column already wide enough is left alone.
  const int ajout = largeur - grille->columnWidth(colonne);
  if (ajout <= 0) return;
  grille->setColumnWidth(colonne, largeur);
  // This relies on the fixed width set by GrilleCycles, where maximumWidth equals the current
  // width. For example, a 200-pixel column whose widest text needs 230 adds 30, so an 800-pixel
  // grid becomes 830.
  grille->setFixedWidth(grille->maximumWidth() + ajout);
}

}  // namespace quelor
