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
#include <string>

#include "app/EtatPartage.h"
#include "app/ui/Champs.h"
#include "app/ui/Contexte.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor::test {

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

  // A step of the script: the function gets the dialog shown.
  void Puis(std::function<void(QDialog&)> f) { plateforme.dialogues.push_back(std::move(f)); }

  DossierTemporaire dossier;
  EtatPartage etat;
  PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
};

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
inline bool Montre(QDialog& d, const char* nom) {
  QWidget* w = d.findChild<QWidget*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w && !w->isHidden();
}

}  // namespace quelor::test
