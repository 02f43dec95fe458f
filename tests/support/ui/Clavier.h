#pragma once
// Typing as a user would, any character included (QTest only knows ASCII keys).
#include <QString>

class QWidget;

namespace quelor::test {

void Tape(QWidget* champ, const QString& texte);

// Typing on the numeric keypad (ASCII only): its separator key gives the comma under a French
// layout.
void TapePave(QWidget* champ, const QString& texte);

// What a French keyboard's dead keys compose (^ then e gives ê), and what an input method or an
// on-screen keyboard types: Qt hands it to the focused widget as one commit, not as a key press.
// With `compose`, the composition shows that text first, as some input methods do.
void Compose(QWidget* champ, const QString& texte, const QString& compose = QString());

// One key press whose text holds several characters.
void TapeTouche(QWidget* champ, const QString& texte);

}  // namespace quelor::test
