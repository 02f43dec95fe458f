/*
 * Shows pages as tabs whose titles are checkable, auto-exclusive tool buttons laid on a grid,
 * parRangee to a row, over a QStackedWidget that holds the pages. When a title is checked, its
 * toggled signal calls Montre. Montre switches the stack, checks the matching title and gives Tab
 * focus to that title only. keyPressEvent turns Ctrl+Tab into a call to Montre.
 */
#include "base/ui/Onglets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quelor {

OngletsEnRangees::OngletsEnRangees(int parRangee, QWidget* parent)
    : QWidget(parent), parRangee_(parRangee < 1 ? 1 : parRangee) {
  // The titles share one parent: Qt then moves among them with the arrows.
  bandeau_ = new QWidget(this);
  rangees_ = new QGridLayout(bandeau_);
  rangees_->setContentsMargins(0, 0, 0, 0);
  rangees_->setSpacing(0);
  pages_ = new QStackedWidget(this);
  pages_->setFrameShape(QFrame::StyledPanel);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(bandeau_);
  l->addWidget(pages_, 1);
}

int OngletsEnRangees::Ajoute(QWidget* page, const QString& titre) {
  const int index = Nombre();
  auto* bouton = new QToolButton(bandeau_);
  bouton->setText(titre);
  bouton->setCheckable(true);
  bouton->setAutoExclusive(true);
  bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // With parRangee 4, index 5 lands in row 1, column 1.
  rangees_->addWidget(bouton, index / parRangee_, index % parRangee_);
  titres_.push_back(bouton);
  pages_->addWidget(page);
  // toggled also fires when a title is unchecked; only the checked one shows its page.
  connect(bouton, &QToolButton::toggled, this, [this, index](bool choisi) {
    if (choisi) Montre(index);
  });
  if (index == 0) Montre(0);
  else bouton->setFocusPolicy(Qt::NoFocus);
  return index;
}

QString OngletsEnRangees::Titre(int index) const {
  const QAbstractButton* b = BoutonTitre(index);
  return b ? b->text() : QString();
}

QAbstractButton* OngletsEnRangees::BoutonTitre(int index) const {
  return index >= 0 && index < Nombre() ? titres_[static_cast<std::size_t>(index)] : nullptr;
}

int OngletsEnRangees::Courant() const { return pages_->currentIndex(); }

void OngletsEnRangees::Montre(int index) {
  if (index < 0 || index >= Nombre()) return;
  pages_->setCurrentIndex(index);
  for (int i = 0; i < Nombre(); ++i) {
    QToolButton* b = titres_[static_cast<std::size_t>(i)];
    b->setFocusPolicy(i == index ? Qt::TabFocus : Qt::NoFocus);
    // setChecked fires toggled, which calls Montre again. The title is then already checked, so
    // the recursion stops there, and auto-exclusion unchecks the previous title.
    if (i == index && !b->isChecked()) b->setChecked(true);
  }
}

void OngletsEnRangees::keyPressEvent(QKeyEvent* evenement) {
  const Qt::KeyboardModifiers m = evenement->modifiers();
  const int touche = evenement->key();
  if (!(m & Qt::ControlModifier) || (touche != Qt::Key_Tab && touche != Qt::Key_Backtab) || Nombre() < 2) {
    QWidget::keyPressEvent(evenement);
    return;
  }
  // Qt reports Shift+Tab as Key_Backtab, so either form steps backwards.
  const int pas = touche == Qt::Key_Backtab || (m & Qt::ShiftModifier) ? -1 : 1;
  // With 3 pages and page 0 shown, a step of -1 gives (0 - 1 + 3) % 3 = 2, the last page.
  Montre((Courant() + pas + Nombre()) % Nombre());
  // The page left may have held the focus: it goes to the title shown.
  titres_[static_cast<std::size_t>(Courant())]->setFocus(Qt::TabFocusReason);
}

}  // namespace quelor
