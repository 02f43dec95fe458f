/*
 * Builds the modal about box. It holds a title and version on coloured boxed labels, up to three
 * link rows read from the program folder, a header, the list of post processors with the window
 * image, and an OK button. Each link label hands its address to the platform when clicked instead
 * of letting Qt open it. The window gets its fixed size only after every row is in, so skipped
 * link rows make it smaller.
 */
#include "utilities/ui/FrmAbout.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/Champs.h"
#include "base/ui/Icones.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"
#include "utilities/Aide.h"

namespace quelor {
namespace {

void Fond(QLabel* l, const QColor& couleur) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, couleur);
  l->setPalette(p);
  // Without auto-fill the label would not paint the Window colour set just above.
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
}

constexpr const char* kPostProcesseurs[] = {
    "* NUM 720 TR - 750 TR - 760 TR",
    "* NUM 1020 TR - 1040 TR - 1060 TR axe C",
    "* NUM TPlus Light ISO",
    "* FANUC Série 0T - 1T - 10T- 11T - 15T - 0TD",
    "* GEFANUC Série 20TA   ( 2 post processeurs )",
    "* FAGOR Conventional Plus",
    "* GEFANUC Série 21i-T",
    "* MATRA MANURHIN",
    "* SIEMENS 820 T",
};

}  // namespace

FrmAbout::FrmAbout(Contexte& ctx) : DialogueUtilitaire(ctx, "frmAbout", QStringLiteral("A propos")) {
  // No close box: "&OK", Enter and Escape close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* titre = new QLabel(QStringLiteral("Quelor pour Windows 95/98/NT/XP"), this);
  titre->setObjectName(QStringLiteral("Label1"));
  titre->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true, true));
  Fond(titre, kCyanClair);

  auto* cadre = new QGroupBox(this);
  auto* g = new QGridLayout(cadre);
  auto* version = new QLabel(QStringLiteral("Version 1.7.0"), cadre);
  version->setObjectName(QStringLiteral("Label2"));
  version->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  Fond(version, kVertClair);
  g->addWidget(version, 0, 0, 1, 2);

  // A link row is shown only with an address that may open.
  const Liens liens = LitLiens(ctx_.etat.environnement.RepProgramme);
  struct Lien {
    const char* nom;
    const char* legende;
    std::string affiche;
    std::string adresse;
  };
  // Each row keeps the shown text apart from the address built from it; the row appears only when
  // that address is not empty.
  const Lien lignes[] = {{"lblMail", "E-Mail :", liens.mail, AdresseMail(liens.mail)},
                         {"lblURL", "URL :", liens.site, AdresseWeb(liens.site)},
                         {"lblDidacticiel", "Didacticiel :", liens.didacticiel, AdresseWeb(liens.didacticiel)}};
  // Row 0 holds the version, so links start at row 1 and the rows close up when one is skipped.
  int ligne = 1;
  for (const Lien& l : lignes) {
    if (l.adresse.empty()) continue;
    auto* legende = new QLabel(QString::fromUtf8(l.legende), cadre);
    legende->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* lien = new QLabel(cadre);
    lien->setObjectName(QString::fromLatin1(l.nom));
    lien->setTextFormat(Qt::RichText);
    // Both the address and the shown text are HTML-escaped so that a quote, < or & in either
    // cannot break the anchor markup.
    lien->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff;\">%2</a>")
                      .arg(Q(l.adresse).toHtmlEscaped(), Q(l.affiche).toHtmlEscaped()));
    lien->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Qt opens nothing itself; clicks arrive through linkActivated below.
    lien->setOpenExternalLinks(false);
    lien->setCursor(Qt::PointingHandCursor);
    // Whatever the desktop answers, the box stays as it is.
    connect(lien, &QLabel::linkActivated, this, [this](const QString& adresse) { ctx_.plateforme.OuvrirAdresse(adresse); });
    g->addWidget(legende, ligne, 0);
    g->addWidget(lien, ligne, 1);
    ++ligne;
  }

  auto* entete = new QLabel(QStringLiteral("F.A.O. en Tournage Commande Numérique pour CNC :"), this);
  QFont souligne = entete->font();
  souligne.setUnderline(true);
  entete->setFont(souligne);
  entete->setAlignment(Qt::AlignCenter);

  auto* post = new QGroupBox(QStringLiteral("Les post processeurs"), this);
  auto* lp = new QGridLayout(post);
  int k = 0;
  // One label per entry, one grid row each, in the array's order.
  for (const char* p : kPostProcesseurs) lp->addWidget(new QLabel(QString::fromUtf8(p), post), k++, 0);
  auto* icone = new QLabel(post);
  icone->setPixmap(ImageFenetre());
  // After the loop k equals the number of controllers (nine here), so the image sits beside the
  // last one, in row 8.
  lp->addWidget(icone, k - 1, 1, Qt::AlignRight | Qt::AlignBottom);

  auto* ok = Bouton("cmdAbout", QStringLiteral("&OK"));
  // Unlike the other buttons made by Bouton, OK is made the default, so Enter presses it.
  ok->setAutoDefault(true);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* page = new QVBoxLayout(this);
  page->addWidget(titre);
  page->addWidget(cadre);
  page->addWidget(entete);
  page->addWidget(post);
  page->addWidget(ok, 0, Qt::AlignHCenter);
  setFixedSize(sizeHint());
  CentreFeuille(*this);
}

}  // namespace quelor
