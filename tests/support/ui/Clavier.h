#pragma once
// Typing as a user would, any character included (QTest only knows ASCII keys).
#include <QString>

class QWidget;

namespace quelor::test {

void Tape(QWidget* champ, const QString& texte);

}  // namespace quelor::test
