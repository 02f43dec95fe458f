#include "calculator/ui/CadreCalcul.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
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
  State validate(QString& texte, int& position) const override {
    return champ_->entier_ ? Entier(texte, position) : Caracteres(texte, position);
  }

 private:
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

  State Entier(QString& texte, int& position) const {
    ChampSaisie& c = *champ_;
    const quelor::Edition e = quelor::TrouveEdition(Vue(c.avant_), static_cast<std::size_t>(c.debutAvant_),
                                                    static_cast<std::size_t>(c.longueurAvant_), Vue(texte));
    const auto debut = static_cast<qsizetype>(e.debut);
    const auto fin = static_cast<qsizetype>(e.fin);
    if (fin <= debut) return Acceptable;  // an erasure: the text's change ends what a refusal took
    const bool suite = c.positionRefus_ >= 0 && c.positionRefus_ == debut && c.avant_ == c.texteRefus_;
    const QString autour = texte.left(debut) + texte.mid(fin);
    const quelor::SaisieEntiere s =
        quelor::FiltreEntier(texte.mid(debut, fin - debut).toStdU32String(), autour.contains(QLatin1Char('.')),
                             quelor::SeparateurEntier::Arrondi, suite);
    const QString apporte = QString::fromStdU32String(s.garde);
    const QString garde = texte.left(debut) + apporte + texte.mid(fin);
    const qsizetype retires = (fin - debut) - apporte.size();
    const int curseur = position >= fin ? static_cast<int>(position - retires)
                                        : std::min(position, static_cast<int>(debut + apporte.size()));
    c.positionRefus_ = -1;
    if (s.refus) {
      c.texteRefus_ = garde;
      c.positionRefus_ = curseur;
      QApplication::beep();
      emit c.SeparateurRefuse();
    }
    if (garde == c.avant_ && texte != garde) return Invalid;  // refused whole: no change at all
    if (garde != texte) {
      texte = garde;
      position = curseur;
    }
    return Acceptable;
  }

  ChampSaisie* champ_;
};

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
  const auto retient = [this] {
    avant_ = text();
    debutAvant_ = hasSelectedText() ? selectionStart() : cursorPosition();
    longueurAvant_ = hasSelectedText() ? selectedText().size() : 0;
    // Moving, selecting or erasing ends what a refused separator took with it.
    if (longueurAvant_ > 0 || avant_ != texteRefus_ || debutAvant_ != positionRefus_) positionRefus_ = -1;
  };
  connect(this, &QLineEdit::textChanged, this, retient);
  connect(this, &QLineEdit::cursorPositionChanged, this, retient);
  connect(this, &QLineEdit::selectionChanged, this, retient);
}

void ChampSaisie::focusOutEvent(QFocusEvent* evenement) {
  positionRefus_ = -1;
  QLineEdit::focusOutEvent(evenement);
}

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
  resultat_->setFixedHeight(champs_.front()->sizeHint().height());
  copie_ = new QPushButton(QStringLiteral("..."), this);
  copie_->setObjectName(QString::fromUtf8(d.nomCopie));
  ordinaire(copie_);
  copie_->setToolTip(QStringLiteral("Copier le résultat dans le presse papier"));
  copie_->setFixedWidth(mesure.horizontalAdvance(QStringLiteral("...")) + 16);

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
  for (const ChampSaisie* c : champs_) textes << c->text();
  const std::optional<QString> resultat = calcul_(textes);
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
