#pragma once
// A scratch program folder, configuration folder and data root with a main window, and small
// helpers to act on the utility windows as the user would.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "app/ChargeIni.h"
#include "app/ui/Feuille1.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"
#include "utilities/Configuration.h"

namespace quelor::test {

template <class T>
T* W(QWidget& d, const char* nom) {
  T* w = d.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w;
}
inline QString Etiquette(QWidget& d, const char* nom) { return W<QLabel>(d, nom)->text(); }
inline void Appuie(QWidget& d, const char* nom) { W<QPushButton>(d, nom)->click(); }

class Utilitaires : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear();
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
    std::filesystem::create_directories(dossier / "prog");
  }
  void TearDown() override { QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear(); }

  // The main window after start-up, with the default settings.
  Feuille1& Fenetre() {
    if (!feuille) {
      feuille = std::make_unique<Feuille1>(etat, plateforme);
      feuille->Charge();
    }
    return *feuille;
  }
  // The next dialog shown is handed to `script`.
  void Puis(std::function<void(QDialog&)> script) { plateforme.dialogues.push_back(std::move(script)); }

  DossierTemporaire dossier;
  EtatPartage etat;
  PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
  std::unique_ptr<Feuille1> feuille;
};

}  // namespace quelor::test
