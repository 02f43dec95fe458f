/*
 * Builds one calculation frame from its description and keeps each input box to what it may hold.
 * A ChampSaisie carries a Filtre that checks every edit. Boxes with free characters drop refused
 * ones. Digit-only boxes hand the edit to a SuiviSaisie, which compares it with the state Retient
 * recorded before it. CadreCalcul lays out the formula, labels, boxes and buttons in one grid.
 * Calculer reads the boxes in order, runs the description's calculation and shows its text or an
 * error box.
 */
#include "calculator/ui/CadreCalcul.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <string>

#include "base/Nombres.h"
#include "calculator/ui/Systeme.h"

namespace mirastel {
namespace {

const QColor kVertClair(192, 255, 192);
const QColor kCyanClair(192, 255, 255);
constexpr int kLibelleLong = 280;  // pixels

// A view over the string's UTF-16 buffer, without copying: it is valid only while that QString
// exists unchanged.
std::u16string_view Vue(const QString& texte) {
  return {reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<std::size_t>(texte.size())};
}

}  // namespace

// Drops every refused character of an edit, whether typed or pasted, and makes a decimal comma the
// point where the box takes the point. The boxes are only ever filled by the user, so the whole
// text can be filtered; a whole-number box looks at what the edit brings, for its separator.
class ChampSaisie::Filtre : public QValidator {
 public:
  explicit Filtre(ChampSaisie* champ) : QValidator(champ), champ_(champ) {}
  // A digit-only box (entier_) goes through the tracker; any other box goes through the character
  // filter.
  State validate(QString& texte, int& position) const override {
    return champ_->entier_ ? Entier(texte, position) : Caracteres(texte, position);
  }

 private:
  // Maps each character by CaractereSaisi and keeps those in the box's set, moving the cursor back
  // once for each character dropped before it: in a decimal box, "1a2" with the cursor at 3
  // becomes "12" with the cursor at 2. Surrogate halves are not mapped. The answer is always
  // Acceptable, because the text has already been cut down to what is allowed.
  State Caracteres(QString& texte, int& position) const {
    QString garde;
    int curseur = position;
    for (qsizetype i = 0; i < texte.size(); ++i) {
      const QChar c = texte[i].isSurrogate()
                          ? texte[i]
                          : QChar(static_cast<char16_t>(quelor::CaractereSaisi(texte[i].unicode(), champ_->jeu_)));
      if (champ_->caracteres_.contains(c))
        garde += c;
      else if (i < position)
        --curseur;
    }
    if (garde != texte) {
      texte = garde;
      position = curseur;
    }
    return Acceptable;
  }

  // The tracker judges the edit against the text recorded before it, rounding at a separator; a
  // refused separator is noted, beeped and signalled.
  State Entier(QString& texte, int& position) const {
    quelor::SuiviSaisie& suivi = champ_->suivi_;
    const quelor::SuiviSaisie::EditionEntiere r =
        suivi.Entier(Vue(texte), static_cast<std::size_t>(position), quelor::SeparateurEntier::Arrondi);
    if (r.refus) {
      suivi.NoteRefus(r.texte, r.curseur);
      QApplication::beep();
      emit champ_->SeparateurRefuse();
    }
    // Answering Invalid makes Qt drop the edit, cursor included, instead of rewriting the box with
    // the same text.
    if (r.texte == suivi.Avant() && Vue(texte) != r.texte) return Invalid;  // refused whole: no change at all
    if (Vue(texte) != r.texte) {
      texte = QString::fromStdU16String(r.texte);
      position = static_cast<int>(r.curseur);
    }
    return Acceptable;
  }

  ChampSaisie* champ_;
};

// entier_ is fixed once from the key set, by ChiffresSeuls on jeu_. The three connections refresh
// suivi_ after every edit, cursor move and selection change, so the validator always compares with
// the state just before the next edit.
ChampSaisie::ChampSaisie(const QString& caracteres, int longueur, QWidget* parent)
    : QLineEdit(parent),
      caracteres_(caracteres),
      jeu_(caracteres.toStdU32String()),
      entier_(quelor::ChiffresSeuls(jeu_)) {
  setValidator(new Filtre(this));
  setMaxLength(longueur);
  QPalette p = palette();
  p.setColor(QPalette::Base, kVertClair);
  setPalette(p);
  connect(this, &QLineEdit::textChanged, this, &ChampSaisie::Retient);
  connect(this, &QLineEdit::cursorPositionChanged, this, &ChampSaisie::Retient);
  connect(this, &QLineEdit::selectionChanged, this, &ChampSaisie::Retient);
}

// Records the text, where the next edit starts (the selection start, else the cursor) and how much
// it replaces (the selection length, else 0).
void ChampSaisie::Retient() {
  if (composition_) return;
  const bool selection = hasSelectedText();
  suivi_.Retient(Vue(text()), static_cast<std::size_t>(selection ? selectionStart() : cursorPosition()),
                 static_cast<std::size_t>(selection ? selectedText().size() : 0));
}

void ChampSaisie::inputMethodEvent(QInputMethodEvent* evenement) {
  // Qt tells of the cursor's move before it has the edit checked: until then, the text before the
  // commit stays the one the check compares with.
  composition_ = true;
  QLineEdit::inputMethodEvent(evenement);
  composition_ = false;
  Retient();
}

void ChampSaisie::focusOutEvent(QFocusEvent* evenement) {
  // The recorded state is dropped on every loss of focus, even a brief one.
  suivi_.Oublie();
  // A box or another window taking the focus for a moment is no leaving.
  if (evenement->reason() != Qt::ActiveWindowFocusReason && evenement->reason() != Qt::PopupFocusReason)
    MontreEntier();
  QLineEdit::focusOutEvent(evenement);
}

// Only boxes of digits are rewritten, and setText runs only when the text differs, so an unchanged
// box sends no textChanged.
void ChampSaisie::MontreEntier() {
  if (!entier_) return;
  const QString entier = QString::fromStdString(quelor::TexteEntierArrondi(text().toStdString()));
  if (entier != text()) setText(entier);
}

// The decimal point of the default QLocale, for example "," under a French locale.
std::string SeparateurSysteme() { return QLocale().decimalPoint().toStdString(); }

CadreCalcul::CadreCalcul(const DescriptionCadre& d, Systeme& systeme, QWidget* parent)
    : QGroupBox(QString::fromUtf8(d.titre), parent), systeme_(systeme), calcul_(d.calcul) {
  setObjectName(QString::fromUtf8(d.nom));
  QFont titre = font();
  titre.setPointSizeF(9.75);
  titre.setBold(true);
  setFont(titre);

  // Only the caption is bold: the frame's contents keep the ordinary font.
  QFont normale = QApplication::font();
  normale.setResolveMask(QFont::AllPropertiesResolved);  // not inherited from the caption
  const auto ordinaire = [normale](QWidget* w) { w->setFont(normale); };
  const QFontMetrics mesure(normale);

  auto* grille = new QGridLayout(this);
  const int lignes = static_cast<int>(d.entrees.size());
  // The formula's picture spans every row of column 0; column 1, the labels, takes the spare
  // width.
  grille->addWidget(new ImageFormule(d.formule, this), 0, 0, lignes, 1, Qt::AlignCenter);
  grille->setColumnStretch(1, 1);
  for (int i = 0; i < lignes; ++i) {
    const Entree& e = d.entrees[static_cast<std::size_t>(i)];
    const QString texte = QString::fromUtf8(e.libelle);
    auto* libelle = new QLabel(texte, this);
    ordinaire(libelle);
    libelle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the long labels wrap; the others keep one line however narrow the page.
    if (mesure.horizontalAdvance(texte) > kLibelleLong) {
      libelle->setWordWrap(true);
      libelle->setMinimumWidth(kLibelleLong);
    }
    auto* champ = new ChampSaisie(e.caracteres, e.longueur, this);
    ordinaire(champ);
    champ->setObjectName(QString::fromUtf8(e.nom));
    // Room for eight zeros plus 12 pixels, whatever the box's maximum length.
    champ->setFixedWidth(mesure.horizontalAdvance(QLatin1Char('0')) * 8 + 12);
    libelle->setBuddy(champ);
    champs_.append(champ);
    auto* unite = new QLabel(QString::fromUtf8(e.unite), this);
    ordinaire(unite);
    grille->addWidget(libelle, i, 1);
    grille->addWidget(champ, i, 2);
    grille->addWidget(unite, i, 3);
  }

  calculer_ = new QPushButton(QStringLiteral("Calculer"), this);
  calculer_->setObjectName(QString::fromUtf8(d.nomCalculer));
  ordinaire(calculer_);
  resultat_ = new QLabel(this);
  resultat_->setObjectName(QString::fromUtf8(d.nomResultat));
  ordinaire(resultat_);
  resultat_->setFrameStyle(QFrame::Box | QFrame::Plain);
  resultat_->setLineWidth(1);
  resultat_->setAlignment(Qt::AlignCenter);
  resultat_->setAutoFillBackground(true);
  QPalette p = resultat_->palette();
  p.setColor(QPalette::Window, kCyanClair);
  resultat_->setPalette(p);
  resultat_->setMinimumWidth(mesure.horizontalAdvance(QStringLiteral("0000000000")) + 8);
  // Matches the first box's height, so the description needs at least one entry.
  resultat_->setFixedHeight(champs_.front()->sizeHint().height());
  copie_ = new QPushButton(QStringLiteral("..."), this);
  copie_->setObjectName(QString::fromUtf8(d.nomCopie));
  ordinaire(copie_);
  copie_->setToolTip(QStringLiteral("Copier le résultat dans le presse papier"));
  copie_->setFixedWidth(mesure.horizontalAdvance(QStringLiteral("...")) + 16);

  // The buttons and the result sit on the middle row, rounding down: 2 rows give row 0, 3 rows
  // give row 1 and 5 rows give row 2.
  const int milieu = (lignes - 1) / 2;
  grille->addWidget(calculer_, milieu, 4);
  grille->addWidget(resultat_, milieu, 5);
  grille->addWidget(copie_, milieu, 6);

  connect(calculer_, &QPushButton::clicked, this, [this] { Calculer(); });
  connect(copie_, &QPushButton::clicked, this, [this] { Copier(); });
}

QList<QPushButton*> CadreCalcul::Boutons() const { return {calculer_, copie_}; }

void CadreCalcul::Calculer() {
  QStringList textes;
  for (ChampSaisie* c : champs_) {
    c->MontreEntier();  // the inputs shown are those the result comes from
    textes << c->text();
  }
  // The texts follow the order of the entries, which is the order in which the calculation indexes
  // them.
  const std::optional<QString> resultat = calcul_(textes);
  // On failure the previous result stays shown under the error box.
  if (!resultat) {
    systeme_.Message(window(), QStringLiteral("Paramètre incorrect !"), QStringLiteral("Erreur"),
                     QMessageBox::Critical);
    return;
  }
  resultat_->setText(*resultat);
}

void CadreCalcul::Copier() {
  QClipboard* presse = QGuiApplication::clipboard();
  presse->clear();
  presse->setText(resultat_->text());
}

}  // namespace mirastel
