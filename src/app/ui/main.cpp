#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <clocale>

#include "app/ui/Feuille1.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // QApplication takes the desktop's locale; no number text of the C library may follow it.
  std::setlocale(LC_NUMERIC, "C");
  quelor::ChargeTraductionsQt();
  // Settings in ~/.config/Quelor, projects by default in ~/.local/share/Quelor.
  QApplication::setApplicationName(QStringLiteral("Quelor"));

  quelor::EtatPartage etat;
  etat.environnement.RepProgramme = quelor::S(QApplication::applicationDirPath());
  etat.environnement.RepConfiguration =
      quelor::S(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  etat.environnement.RepDonnees =
      quelor::S(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  etat.environnement.RepPersonnel = quelor::S(QDir::homePath());
  etat.environnement.CheminsProgrammes = quelor::S(qEnvironmentVariable("PATH"));

  quelor::Plateforme plateforme;
  quelor::Feuille1 feuille(etat, plateforme);
  feuille.Charge();
  feuille.showMaximized();
  return QApplication::exec();
}
