#pragma once
// A project folder, the shared state and a scripted platform for the cycle dialogs, and small
// helpers to act on a dialog as the user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/ui/Champs.h"
#include "cycles/ui/CommandesCycles.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor::test {

template <class T>
T* W(QDialog& d, const char* nom) {
  T* w = d.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w;
}
inline ChampTexte* Champ(QDialog& d, const char* nom) { return W<ChampTexte>(d, nom); }
inline QString Texte(QDialog& d, const char* nom) {
  if (auto* c = d.findChild<ChampTexte*>(QString::fromLatin1(nom))) return c->text();
  return W<QLabel>(d, nom)->text();
}

// Replaces a field's text by typing, one key at a time.
inline void Remplace(QDialog& d, const char* nom, const QString& texte) {
  ChampTexte* c = Champ(d, nom);
  c->setFocus();
  c->selectAll();
  if (texte.isEmpty()) {
    QTest::keyClick(c, Qt::Key_Backspace);
    return;
  }
  Tape(c, texte);
}
inline void Clique(QDialog& d, const char* nom) {
  if (auto* o = d.findChild<QRadioButton*>(QString::fromLatin1(nom))) {
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
    return;
  }
  W<QPushButton>(d, nom)->click();
}
inline bool Choisi(QDialog& d, const char* nom) { return W<QRadioButton>(d, nom)->isChecked(); }
// The field that has the focus after a key pressed in `depuis`.
inline QString Apres(QDialog& d, const char* depuis, Qt::Key touche) {
  QApplication::setActiveWindow(&d);
  Champ(d, depuis)->setFocus();
  QTest::keyClick(Champ(d, depuis), touche);
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName() : QString();
}
// The texts of the fields named by `prefixe` 1 to n.
inline QStringList Textes(QDialog& d, const char* prefixe, int n) {
  QStringList textes;
  for (int k = 1; k <= n; ++k)
    textes << Champ(d, (QString::fromLatin1(prefixe) + QString::number(k)).toLatin1().constData())->text();
  return textes;
}
inline bool Montre(QDialog& d, const char* nom) {
  QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w && !w->isHidden();
}

class CycleUi : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.ProjetEnMemoire = 1;
    etat.projet.FichierConfig = "TOUR.FCT";
    etat.config.VitesseBrocheMaxi = 3000;
  }

  void Cycles(std::initializer_list<int> numeros) {
    for (int n : numeros) Ecrit(dossier / ("CYCLE" + std::to_string(n) + ".DEF"), "x");
  }
  std::string Fichier(const std::string& nom) { return Lit(dossier / nom); }
  bool Existe(const std::string& nom) { return !Fichier(nom).empty(); }
  bool Present(const std::string& nom) { return std::filesystem::exists(dossier / nom); }

  // A step of the script: the function gets the dialog shown.
  void Puis(std::function<void(QDialog&)> f) { plateforme.dialogues.push_back(std::move(f)); }
  // A step that types the fields in turn, then clicks OK.
  void Remplit(std::vector<std::pair<const char*, QString>> champs) {
    Puis([champs = std::move(champs)](QDialog& d) {
      for (const auto& [nom, texte] : champs) Remplace(d, nom, texte);
      Clique(d, "Commande1");
    });
  }

  // A cycle command as the menu gives it.
  void Commande(const char* nom) { ExecuteCommandeCycle(ctx, nom); }
  std::vector<QString> Vus() { return plateforme.dialoguesVus; }
  std::vector<std::string> Messages() { return plateforme.hote.Textes(); }

  DossierTemporaire dossier;
  EtatPartage etat;
  PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
};

}  // namespace quelor::test
