#include "support/ui/Clavier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace quelor::test {

void Tape(QWidget* champ, const QString& texte) {
  for (const QChar c : texte) {
    if (c.unicode() < 0x80 && c.isPrint()) {
      QTest::keyClick(champ, c.toLatin1());
      continue;
    }
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(champ, &relache);
  }
}

void TapePave(QWidget* champ, const QString& texte) {
  for (const QChar c : texte) QTest::keyClick(champ, c.toLatin1(), Qt::KeypadModifier);
}

}  // namespace quelor::test
