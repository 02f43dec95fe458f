#pragma once
// Tabs whose titles stand in rows over their pages: a tab bar keeps every title on one line, and
// past a few titles it hides them behind scroll arrows.
#include <QWidget>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QStackedWidget;
class QToolButton;

namespace quelor {

// The titles are buttons, `parRangee` to a row, over the page of the one chosen. The keys of a tab
// widget: Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page (round), the arrows move
// among the titles and show the page of the one reached; Tab stops on the current title only.
class OngletsEnRangees : public QWidget {
  Q_OBJECT
 public:
  explicit OngletsEnRangees(int parRangee, QWidget* parent = nullptr);

  // Adds a page after the others; returns its index. The first page is shown.
  int Ajoute(QWidget* page, const QString& titre);
  int Nombre() const { return static_cast<int>(titres_.size()); }
  QString Titre(int index) const;
  QAbstractButton* BoutonTitre(int index) const;
  int Courant() const;
  void Montre(int index);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  int parRangee_;
  QWidget* bandeau_;
  QGridLayout* rangees_;
  QStackedWidget* pages_;
  std::vector<QToolButton*> titres_;
};

}  // namespace quelor
