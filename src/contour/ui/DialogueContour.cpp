/*
 * Builds the base shared by the contour dialogs: a fixed-size window with only a title and a close
 * button, the dialogs' font, and an Escape key that does nothing. It also builds the OK/Annuler
 * button row the derived dialogs add to their layouts. Derived dialogs reach the shared state and
 * the platform through ctx_.
 */
#include "contour/ui/DialogueContour.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {

// With CustomizeWindowHint, only the hints listed are kept, so there is no minimise or maximise
// button.
DialogueContour::DialogueContour(Contexte& ctx, const char* nom, const QString& legende)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QString::fromLatin1(nom));
  setWindowTitle(legende);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
}

void DialogueContour::keyPressEvent(QKeyEvent* evenement) {
  // Escape is accepted and dropped so that QDialog does not reject the dialog; every other key
  // goes on to QDialog.
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

QHBoxLayout* DialogueContour::LigneOKAnnuler(QPushButton*& ok, QPushButton*& annuler) {
  // The buttons are children of the dialog, so Qt deletes them with it. The caller gets them back
  // through the reference parameters so it can connect them.
  ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("Commande1"));
  annuler = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler->setObjectName(QStringLiteral("Commande2"));
  for (QPushButton* b : {ok, annuler}) {
    b->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    // Each button is at least Px(1215) = 81 pixels wide.
    b->setMinimumWidth(Px(1215));
    // Neither is the default button: Enter in a box or on an option does not press "&OK".
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // The row has no parent; the layout it is added to takes ownership of it.
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  boutons->addStretch();
  return boutons;
}

}  // namespace quelor
