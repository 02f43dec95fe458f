#pragma once
// Typing as a user would, any character included (QTest only knows ASCII keys).
#include <QString>

class QWidget;

namespace quelor::test {

void Tape(QWidget* champ, const QString& texte);

// Typing on the numeric keypad (ASCII only): its separator key gives the comma under a French
// layout.
void TapePave(QWidget* champ, const QString& texte);

}  // namespace quelor::test
