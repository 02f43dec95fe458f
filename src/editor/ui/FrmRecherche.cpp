/*
 * Builds the editor's modal find or replace dialog and turns its state into a ChoixRecherche. The
 * constructor lays out one search box (two in replace form), each limited to cp1252 text, the case
 * and whole-word boxes, and a row of buttons. Every button, "&Annuler" included, stores its result
 * code in resultat_ and accepts. The caller therefore reads the outcome from
 * Choix().ResultatDialogue and not from the dialog's own result.
 */
#include "editor/ui/FrmRecherche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {
namespace {

// This limits what can be typed into each box, at 255 characters.
constexpr int kLongueurBoite = 255;

// Creates the box inside its group box and gives the group box a layout holding only that box, so
// it is called once per group box.
ChampTexte* Boite(QGroupBox* cadre, const char* nom) {
  auto* t = new ChampTexte(cadre);
  t->setObjectName(QString::fromLatin1(nom));
  t->setMaxLength(kLongueurBoite);
  t->DefinitCp1252(true);  // what is searched or put in its place is text of the file
  t->setMinimumWidth(300);
  auto* l = new QVBoxLayout(cadre);
  l->addWidget(t);
  return t;
}

}  // namespace

FrmRecherche::FrmRecherche(QWidget* editeur, bool remplacer, const QString& selection)
    : QDialog(editeur, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(remplacer ? QStringLiteral("frmReplace") : QStringLiteral("frmFindTexte"));
  setWindowTitle(remplacer ? QStringLiteral("Remplacer") : QStringLiteral("Rechercher"));
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

  auto* page = new QVBoxLayout(this);
  auto* cadreCherche = new QGroupBox(QStringLiteral("Rechercher :"), this);
  texte1_ = Boite(cadreCherche, "Text1");
  page->addWidget(cadreCherche);
  if (remplacer) {
    auto* cadreRemplace = new QGroupBox(QStringLiteral("Remplacer par :"), this);
    texte2_ = Boite(cadreRemplace, "Text2");
    page->addWidget(cadreRemplace);
  }
  auto* cadreOptions = new QGroupBox(QStringLiteral("Options :"), this);
  chMajMin_ = new QCheckBox(QStringLiteral("Respecter la casse"), cadreOptions);
  chMajMin_->setObjectName(QStringLiteral("chMajMin"));
  chMot_ = new QCheckBox(QStringLiteral("Mot entier"), cadreOptions);
  chMot_->setObjectName(QStringLiteral("chMot"));
  auto* options = new QVBoxLayout(cadreOptions);
  options->addWidget(chMajMin_);
  options->addWidget(chMot_);
  page->addWidget(cadreOptions);

  struct Bouton {
    const char* legende;
    int resultat;
    QStyle::StandardPixmap image;
  };
  // The replace form's first two buttons take SP_CustomBase as a "no icon" marker, which the loop
  // checks before setting an icon.
  const std::vector<Bouton> liste =
      remplacer ? std::vector<Bouton>{{"Remplacer", kRechercheUne, QStyle::SP_CustomBase},
                                      {"Remplacer tout", kRemplacerTout, QStyle::SP_CustomBase},
                                      {"&Annuler", kRechercheAnnulee, QStyle::SP_DialogCancelButton}}
                : std::vector<Bouton>{{"&OK", kRechercheUne, QStyle::SP_DialogOkButton},
                                      {"&Annuler", kRechercheAnnulee, QStyle::SP_DialogCancelButton}};
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    auto* b = new QPushButton(QString::fromUtf8(liste[i].legende), this);
    // The names run btnCommand0, btnCommand1 and so on in list order, which is the index Bouton(n)
    // uses.
    b->setObjectName(QStringLiteral("btnCommand%1").arg(i));
    if (liste[i].image != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(liste[i].image));
    // No button is default or auto-default, so Enter in a text box does not press any of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    // The code is copied into each lambda, so every button keeps its own result.
    const int resultat = liste[i].resultat;
    connect(b, &QPushButton::clicked, this, [this, resultat] {
      resultat_ = resultat;
      accept();
    });
    boutons_.append(b);
    rangee->addWidget(b);
  }
  rangee->addStretch();
  page->addLayout(rangee);

  // The box's maximum length limits typing only: a longer selection is shown whole.
  if (!selection.isEmpty()) texte1_->setText(selection);
  // The size is fixed only after all widgets and the prefilled text are in, so it fits the one-box
  // or two-box form.
  setFixedSize(sizeHint());
  // The dialog is centred on the editor's geometry when an editor is given.
  if (editeur) move(editeur->geometry().center() - rect().center());
}

// Any n outside the list gives nullptr: 0..1 is valid in the find form and 0..2 in the replace
// form.
QPushButton* FrmRecherche::Bouton(int n) const { return n >= 0 && n < boutons_.size() ? boutons_[n] : nullptr; }

ChoixRecherche FrmRecherche::Choix() const {
  ChoixRecherche c;
  c.ResultatDialogue = resultat_;
  c.cherche = S(texte1_->text());
  // texte2_ is created only in the replace form, so a find leaves remplace at its default.
  if (texte2_) c.remplace = S(texte2_->text());
  c.motEntier = chMot_->isChecked();
  c.respecteCasse = chMajMin_->isChecked();
  return c;
}

}  // namespace quelor
