#include "support/ui/PlateformeScriptee.h"

#include <QApplication>
#include <QDialog>

namespace quelor::test {

int PlateformeScriptee::Executer(QDialog& dialogue) {
  dialoguesVus.push_back(dialogue.objectName());
  dialogue.setResult(QDialog::Rejected);
  dialogue.show();
  QApplication::processEvents();
  if (!dialogues.empty()) {
    auto script = std::move(dialogues.front());
    dialogues.pop_front();
    script(dialogue);
  }
  if (dialogue.isVisible()) dialogue.close();
  QApplication::processEvents();
  return dialogue.result();
}

}  // namespace quelor::test
