/*
 * Gives the desktop behaviour of `Systeme` (modal message boxes, modal execution, ending the
 * program) and two free helpers for translations and centring windows.
 */
#include "calculator/ui/Systeme.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace mirastel {

Systeme::~Systeme() = default;

void Systeme::Message(QWidget* parent, const QString& texte, const QString& titre, QMessageBox::Icon icone) {
  // exec blocks in a nested event loop until the box is closed.
  QMessageBox boite(icone, titre, texte, QMessageBox::Ok, parent);
  boite.exec();
}

int Systeme::Executer(QDialog& dialogue) { return dialogue.exec(); }

// exit rather than quit: every event loop ends, the modal page's included, and no window is asked
// whether it may close.
void Systeme::Quitter() { QCoreApplication::exit(0); }

bool InstalleTraductionsQt() {
  // The translator is static because it must stay alive while installed; once loaded, later calls
  // return true without loading it again.
  static QTranslator traduction;
  if (!traduction.isEmpty()) return true;
  if (!traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(&traduction);
}

void CentreFenetre(QWidget& fenetre) {
  // A window that has no screen yet falls back to the primary screen; with no screen at all the
  // window is left where it is.
  QScreen* ecran = fenetre.screen() ? fenetre.screen() : QApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->geometry();
  // The whole screen geometry is used. For example, a screen 1920 wide starting at x 0 and a
  // window 400 wide give x = 0 + 960 - 200 = 760.
  fenetre.move(zone.x() + zone.width() / 2 - fenetre.width() / 2, zone.y() + zone.height() / 2 - fenetre.height() / 2);
}

}  // namespace mirastel
