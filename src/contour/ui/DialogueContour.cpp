#include "contour/ui/DialogueContour.h"

#include <QKeyEvent>

#include "app/ui/Champs.h"
#include "app/ui/Plateforme.h"

namespace quelor {

DialogueContour::DialogueContour(Contexte& ctx, const char* nom, const QString& legende)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QString::fromLatin1(nom));
  setWindowTitle(legende);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
}

void DialogueContour::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

}  // namespace quelor
