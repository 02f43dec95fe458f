// Mirastel: the cutting-data calculator that Quelor starts. It takes no arguments and reads or
// writes no file of its own.
#include <QApplication>
#include <clocale>

#include "calculator/ui/FrmMirastel1.h"
#include "calculator/ui/Systeme.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // QApplication takes the desktop's locale; no number text of the C library may follow it.
  std::setlocale(LC_NUMERIC, "C");
  mirastel::InstalleTraductionsQt();
  mirastel::Systeme systeme;
  mirastel::FrmMirastel1 page(systeme);
  page.show();
  return QApplication::exec();
}
