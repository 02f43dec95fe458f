/*
 * Builds page 1 as a top-level window with three calculation frames stacked over a bar of three
 * buttons. Every desktop action (the about box, opening page 2, ending the program) goes through
 * the `Systeme` it was given, which must outlive the window. Page 2 is built afresh on the stack
 * at each opening and run modally through `Systeme::Executer`. The Quit button and the close box
 * both end the program through `Systeme::Quitter`.
 */
#include "calculator/ui/FrmMirastel1.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculator/ui/Calculs.h"
#include "calculator/ui/FrmMirastel2.h"
#include "calculator/ui/Systeme.h"

namespace mirastel {

// With CustomizeWindowHint only the listed hints apply, so the window has a minimize and a close
// button but no maximize button.
FrmMirastel1::FrmMirastel1(Systeme& systeme, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      systeme_(systeme) {
  setObjectName(QStringLiteral("FrmMirastel1"));
  setWindowTitle(QStringLiteral("Utilitaire de calcul sur la coupe 1/2"));

  auto* page = new QVBoxLayout(this);
  page->addWidget(new CadreCalcul(CadreVitesseCoupe(), systeme_, this));
  page->addWidget(new CadreCalcul(CadreFrequenceRotation(), systeme_, this));
  page->addWidget(new CadreCalcul(CadreVolumeCopeaux(), systeme_, this));

  auto* bas = new QGroupBox(this);
  bas->setObjectName(QStringLiteral("Frame4"));
  auto* boutons = new QHBoxLayout(bas);
  // Buttons land in the bar in call order; the stretch added between the first and the second
  // pushes the next-page and quit buttons to the right.
  const auto bouton = [&](const char* nom, const QString& legende) {
    auto* b = new QPushButton(legende, bas);
    b->setObjectName(QString::fromLatin1(nom));
    boutons->addWidget(b);
    return b;
  };
  QPushButton* aPropos = bouton("Command3", QStringLiteral("&A Propos..."));
  boutons->addStretch();
  QPushButton* suivante = bouton("Command1", QStringLiteral("Page suivante...>"));
  QPushButton* quitter = bouton("Command2", QStringLiteral("&Quitter"));
  page->addWidget(bas);

  connect(aPropos, &QPushButton::clicked, this, [this] {
    systeme_.Message(this, QStringLiteral("Mirastel v 1.1.0 - Calcul des paramètres de coupe en tournage"),
                     QStringLiteral("A propos"), QMessageBox::Information);
  });
  connect(suivante, &QPushButton::clicked, this, [this] { PageSuivante(); });
  connect(quitter, &QPushButton::clicked, this, [this] { systeme_.Quitter(); });

  // The size must be settled first, because `CentreFenetre` centres the window with its current
  // size.
  adjustSize();
  CentreFenetre(*this);
}

void FrmMirastel1::PageSuivante() {
  // The page is a local: `Executer` returns only when it closes, and the page is destroyed right
  // after.
  FrmMirastel2 page(systeme_, this);
  systeme_.Executer(page);
}

void FrmMirastel1::closeEvent(QCloseEvent* evenement) {
  // The close is accepted first; `Quitter` then ends every event loop.
  evenement->accept();
  systeme_.Quitter();
}

}  // namespace mirastel
