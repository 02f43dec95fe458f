#include "cycles/ui/GrilleCycles.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "base/ui/Champs.h"
#include "contour/ui/DialogueContour.h"

namespace quelor {

QTableWidget* GrilleCycles(QWidget* parent, std::span<const ColonneGrille> colonnes, int hauteurEntete) {
  auto* grille = new QTableWidget(24, static_cast<int>(colonnes.size()), parent);
  grille->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille->setSelectionMode(QAbstractItemView::SingleSelection);
  grille->setSelectionBehavior(QAbstractItemView::SelectItems);
  grille->setTabKeyNavigation(false);
  grille->verticalHeader()->hide();
  grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 6);
  QHeaderView* entetes = grille->horizontalHeader();
  entetes->setSectionsClickable(false);
  entetes->setSectionResizeMode(QHeaderView::Fixed);
  entetes->setFixedHeight(std::max(Px(hauteurEntete), entetes->fontMetrics().height() + 4));
  int largeur = 0;
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const QString texte = QString::fromUtf8(colonnes[static_cast<std::size_t>(c)].entete);
    grille->setHorizontalHeaderItem(c, new QTableWidgetItem(texte));
    const int l = std::max(Px(colonnes[static_cast<std::size_t>(c)].largeur), entetes->fontMetrics().horizontalAdvance(texte) + 10);
    grille->setColumnWidth(c, l);
    largeur += l;
  }
  grille->setFixedWidth(largeur + 2 * grille->frameWidth() + grille->verticalScrollBar()->sizeHint().width());
  grille->setFixedHeight(entetes->height() + 12 * grille->verticalHeader()->defaultSectionSize() + 2 * grille->frameWidth());
  return grille;
}

}  // namespace quelor
