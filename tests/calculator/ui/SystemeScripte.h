#pragma once
// Mirastel's desktop for window tests: boxes logged, the modal page handed to a script, the end of
// the program counted.
#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

#include "calculator/ui/Systeme.h"

namespace mirastel::test {

struct BoiteVue {
  QString texte;
  QString titre;
  QMessageBox::Icon icone;
};

class SystemeScripte : public Systeme {
 public:
  std::vector<BoiteVue> boites;
  // Each page shown is handed, visible, to the next function; a page still open afterwards is
  // closed by its close box.
  std::deque<std::function<void(QDialog&)>> pages;
  int quitte = 0;

  void Message(QWidget*, const QString& texte, const QString& titre, QMessageBox::Icon icone) override {
    boites.push_back({texte, titre, icone});
  }
  int Executer(QDialog& page) override {
    page.setResult(QDialog::Rejected);
    page.show();
    QApplication::processEvents();
    if (!pages.empty()) {
      auto script = std::move(pages.front());
      pages.pop_front();
      script(page);
    }
    if (page.isVisible()) page.close();
    QApplication::processEvents();
    return page.result();
  }
  void Quitter() override { ++quitte; }
};

}  // namespace mirastel::test
