/*
 * Builds page 2 as a modal dialog of fixed size with three calculation frames and a bar of two
 * buttons. All of its push buttons, the frames' included, are collected so that none of them is
 * pressed by Enter. Previous page rejects the dialog, so that `Executer` on page 1 returns; Quit
 * ends the program through the given `Systeme`, which must outlive the dialog.
 */
#include "calculator/ui/FrmMirastel2.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculator/ui/Calculs.h"
#include "calculator/ui/Systeme.h"

namespace mirastel {

FrmMirastel2::FrmMirastel2(Systeme& systeme, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmMirastel2"));
  setWindowTitle(QStringLiteral("Utilitaire de calcul sur la coupe 2/2"));
  setModal(true);

  auto* page = new QVBoxLayout(this);
  // The dialog takes the size of its layout and cannot be resized by the user.
  page->setSizeConstraint(QLayout::SetFixedSize);
  // Buttons inside a QDialog are auto-default, so Enter in an input box would otherwise press one
  // of them.
  QList<QPushButton*> tous;
  for (const DescriptionCadre& d : {CadrePuissance(), CadreTempsCoupe(), CadreRugosite()}) {
    auto* cadre = new CadreCalcul(d, systeme, this);
    page->addWidget(cadre);
    tous << cadre->Boutons();
  }

  auto* boutons = new QHBoxLayout;
  auto* precedente = new QPushButton(QStringLiteral("<  Page précédente..."), this);
  precedente->setObjectName(QStringLiteral("Command1"));
  auto* quitter = new QPushButton(QStringLiteral("Quitter"), this);
  quitter->setObjectName(QStringLiteral("Command2"));
  boutons->addWidget(precedente);
  boutons->addStretch();
  boutons->addWidget(quitter);
  page->addLayout(boutons);
  tous << precedente << quitter;
  // No button of this page takes Enter.
  for (QPushButton* b : tous) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  // Reject ends the dialog's exec with the Rejected code, which brings the user back to page 1.
  connect(precedente, &QPushButton::clicked, this, &QDialog::reject);
  connect(quitter, &QPushButton::clicked, this, [&systeme] { systeme.Quitter(); });

  adjustSize();
  // Centred only after adjustSize, since the centring uses the current size.
  CentreFenetre(*this);
}

}  // namespace mirastel
