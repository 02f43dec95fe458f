/*
 * Feeds text to a widget as typing would: printable ASCII as key clicks, other characters as key
 * events that carry only their text, keypad keys with the keypad modifier, and input-method
 * composition ending in a commit.
 */
#include "support/ui/Clavier.h"

#include <QApplication>
#include <QInputMethodEvent>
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
    // keyClick takes a Latin-1 char, so other characters go out as press and release events with
    // key code 0 and the character as text.
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(champ, &relache);
  }
}

void TapePave(QWidget* champ, const QString& texte) {
  for (const QChar c : texte) QTest::keyClick(champ, c.toLatin1(), Qt::KeypadModifier);
}

void Compose(QWidget* champ, const QString& texte, const QString& compose) {
  // The pre-edit event shows the text being composed until the commit replaces it; an empty
  // compose sends only the commit.
  if (!compose.isEmpty()) {
    QInputMethodEvent enCours(compose, {});
    QApplication::sendEvent(champ, &enCours);
  }
  QInputMethodEvent commit;
  commit.setCommitString(texte);
  QApplication::sendEvent(champ, &commit);
}

void TapeTouche(QWidget* champ, const QString& texte) {
  QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, texte);
  QApplication::sendEvent(champ, &appui);
  QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, texte);
  QApplication::sendEvent(champ, &relache);
}

}  // namespace quelor::test
