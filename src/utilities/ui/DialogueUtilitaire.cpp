/*
 * Base of the utility dialogs. Its constructor parents the dialog on the platform's window, gives
 * it a fixed-size frame with a title and a close button, and sets its object name, title and font.
 * Bouton makes push buttons in the same face whose auto-default and default flags are both off.
 */
#include "utilities/ui/DialogueUtilitaire.h"

#include <QPushButton>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {

DialogueUtilitaire::DialogueUtilitaire(Contexte& ctx, const char* nom, const QString& legende)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QString::fromLatin1(nom));
  setWindowTitle(legende);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
}

QPushButton* DialogueUtilitaire::Bouton(const char* nom, const QString& texte, QWidget* parent) {
  // With no parent given, the button belongs to this dialog, which then owns and deletes it.
  auto* b = new QPushButton(texte, parent ? parent : this);
  b->setObjectName(QString::fromLatin1(nom));
  b->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  // With auto-default off, Enter does not press whichever button has the focus.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

}  // namespace quelor
