/*
 * Each shown dialog goes through the next queued script and returns the result it is left with;
 * the printer dialogs are answered from fields the test sets, either a PDF path or a cancel.
 */
#include "support/ui/PlateformeScriptee.h"

#include <QApplication>
#include <QDialog>
#include <QPageSize>
#include <QPrinter>

namespace quelor::test {

int PlateformeScriptee::Executer(QDialog& dialogue) {
  dialoguesVus.push_back(dialogue.objectName());
  // Rejected stands unless the script accepts, so an unscripted dialog or one closed by its close
  // box reports a cancel.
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

bool PlateformeScriptee::ChoixImprimante(QPrinter& imprimante, int& copies) {
  ++choixImprimante;
  if (fichierImpression.isEmpty()) return false;
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  imprimante.setOutputFileName(fichierImpression);
  imprimante.setPageSize(QPageSize(QPageSize::A4));
  copies = copiesImpression;
  return true;
}

bool PlateformeScriptee::ChoixImpressionTexte(QPrinter& imprimante, int& copies, bool& selection) {
  if (!ChoixImprimante(imprimante, copies)) return false;
  // Selection is kept only when the dialog opened on it and the test allows it.
  selection = selection && selectionImpression;
  return true;
}

}  // namespace quelor::test
