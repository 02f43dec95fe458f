#include "base/ui/Champs.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QValidator>
#include <QWidget>

#include "base/Cp1252.h"
#include "base/Nombres.h"

namespace quelor {

namespace {

std::u16string_view Vue(const QString& texte) {
  return {reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<std::size_t>(texte.size())};
}

}  // namespace

// Drops every refused character that an edit brings in, whether typed or pasted. What the field
// held before the edit (the program's own filling included) is left as it is.
class ChampTexte::Filtre : public QValidator {
 public:
  explicit Filtre(ChampTexte* champ) : QValidator(champ), champ_(champ) {}
  State validate(QString& texte, int& position) const override {
    if (champ_->remplissage_) return Acceptable;
    SuiviSaisie& suivi = champ_->suivi_;
    if (champ_->entier_) {
      const SuiviSaisie::EditionEntiere r =
          suivi.Entier(Vue(texte), static_cast<std::size_t>(position), champ_->separateur_);
      if (r.refus) {
        QApplication::beep();
        emit champ_->SeparateurRefuse();
      }
      QString garde = QString::fromStdU16String(r.texte);
      return Termine(texte, position, garde, static_cast<int>(r.curseur), static_cast<qsizetype>(r.debut),
                     static_cast<qsizetype>(r.apporte), r.refus);
    }
    const Edition e = suivi.Trouve(Vue(texte));
    const auto debut = static_cast<qsizetype>(e.debut);
    const auto finInsere = static_cast<qsizetype>(e.fin);
    QString garde = texte.left(debut);
    int curseur = position;
    bool horsCp1252 = false;
    for (qsizetype i = debut; i < finInsere; ++i) {
      const QChar c = champ_->Saisi(texte[i]);
      const bool paire = c.isHighSurrogate() && i + 1 < finInsere;  // outside cp1252 in any case
      if (!paire && champ_->Accepte(c)) {
        garde += c;
      } else {
        horsCp1252 = horsCp1252 || paire || !TenuEnCp1252(c);
        if (i < position) curseur -= paire ? 2 : 1;
      }
      if (paire) ++i;
    }
    garde += texte.mid(finInsere);
    if (horsCp1252 && champ_->cp1252_ && champ_->frappe_) QApplication::beep();
    const qsizetype inseres = garde.size() - debut - (texte.size() - finInsere);
    return Termine(texte, position, garde, curseur, debut, inseres, false);
  }

 private:
  // What the edit brings in is cut to the maximum length; a longer filled value may shrink.
  State Termine(QString& texte, int& position, QString& garde, int curseur, qsizetype debut, qsizetype inseres,
                bool refus) const {
    SuiviSaisie& suivi = champ_->suivi_;
    const qsizetype limite = std::max<qsizetype>(champ_->longueur_, static_cast<qsizetype>(suivi.Avant().size()));
    const qsizetype trop = std::min(inseres, garde.size() - limite);
    if (trop > 0) {
      garde.remove(debut + inseres - trop, trop);
      curseur = std::min(curseur, static_cast<int>(debut + inseres - trop));
    }
    curseur = std::max(0, std::min(curseur, static_cast<int>(garde.size())));
    if (refus) suivi.NoteRefus(Vue(garde), static_cast<std::size_t>(curseur));
    // An edit refused whole is no change: Qt then puts the text back without telling it changed,
    // so what follows a field's changes does not run again for a key that did nothing.
    if (Vue(garde) == suivi.Avant() && texte != garde) return Invalid;
    if (garde != texte) {
      texte = garde;
      position = curseur;
    }
    return Acceptable;
  }

  ChampTexte* champ_;
};

ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent), filtre_(new Filtre(this)) {
  setValidator(filtre_);
  // What the validator needs to tell an edit's new characters from the text already there.
  connect(this, &QLineEdit::textChanged, this, &ChampTexte::Retient);
  connect(this, &QLineEdit::cursorPositionChanged, this, &ChampTexte::Retient);
  connect(this, &QLineEdit::selectionChanged, this, &ChampTexte::Retient);
}

void ChampTexte::Retient() {
  if (composition_) return;
  const bool selection = hasSelectedText();
  suivi_.Retient(Vue(text()), static_cast<std::size_t>(selection ? selectionStart() : cursorPosition()),
                 static_cast<std::size_t>(selection ? selectedText().size() : 0));
}

void ChampTexte::keyPressEvent(QKeyEvent* evenement) {
  frappe_ = !evenement->matches(QKeySequence::Paste);
  QLineEdit::keyPressEvent(evenement);
  frappe_ = false;
}

void ChampTexte::inputMethodEvent(QInputMethodEvent* evenement) {
  // Qt would put a commit into a read-only field all the same.
  if (isReadOnly()) {
    evenement->ignore();
    return;
  }
  // Qt tells of the cursor's move before it has the edit checked: until then, the text before the
  // commit stays the one the check compares with.
  composition_ = true;
  frappe_ = true;
  QLineEdit::inputMethodEvent(evenement);
  composition_ = false;
  frappe_ = false;
  Retient();
}

void ChampTexte::DefinitCaracteres(const QString& caracteres) {
  caracteres_ = caracteres;
  jeu_ = caracteres.toStdU32String();
  entier_ = ChiffresSeuls(jeu_);
}

void ChampTexte::focusOutEvent(QFocusEvent* evenement) {
  suivi_.Oublie();
  // A box or another window taking the focus for a moment is no leaving.
  if (evenement->reason() != Qt::ActiveWindowFocusReason && evenement->reason() != Qt::PopupFocusReason)
    MontreEntierArrondi();
  QLineEdit::focusOutEvent(evenement);
}

void ChampTexte::MontreEntierArrondi() {
  if (!entier_ || separateur_ != SeparateurEntier::Arrondi) return;
  const QString entier = QString::fromStdString(TexteEntierArrondi(text().toStdString()));
  if (entier != text()) setText(entier);
}

void ChampTexte::DefinitTexteLibre(bool libre) { libre_ = libre; }

void ChampTexte::DefinitCouleur(const QColor& fond) {
  QPalette p = palette();
  p.setColor(QPalette::Base, fond);
  setPalette(p);
  setAutoFillBackground(true);
}

bool ChampTexte::Accepte(QChar c) const {
  if (refuses_.contains(c)) return false;
  if (!caracteres_.isEmpty()) return caracteres_.contains(c);
  if (libre_) {
    if (c == QLatin1Char('"')) return false;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  }
  return !(libre_ || cp1252_) || TenuEnCp1252(c);
}

QChar ChampTexte::Saisi(QChar c) const {
  if (c.isSurrogate()) return c;
  return QChar(static_cast<char16_t>(CaractereSaisi(c.unicode(), jeu_)));
}

void ChampTexte::setText(const QString& texte) {
  suivi_.Oublie();
  remplissage_ = true;
  QLineEdit::setText(texte);
  remplissage_ = false;
}

void ChampTexte::RemplaceSaisie(const QString& texte) {
  setText(texte);
  selectAll();
}

void ChampTexte::CorrigeSaisie(const QString& texte) {
  if (texte == text()) return;  // Qt would still move the cursor to the end
  const qsizetype apres = text().size() - cursorPosition();
  setText(texte);
  setCursorPosition(static_cast<int>(std::max<qsizetype>(0, texte.size() - apres)));
}

AnneauFocus::AnneauFocus(QObject* parent) : QObject(parent) {}

void AnneauFocus::Ajoute(QWidget* champ) {
  champs_.append(champ);
  champ->installEventFilter(this);
}

QWidget* AnneauFocus::Voisin(QWidget* depuis, int pas) const {
  const qsizetype n = champs_.size();
  qsizetype i = -1;
  for (qsizetype k = 0; k < n; ++k)
    if (champs_[k] == depuis) i = k;
  if (i < 0) return nullptr;
  // Hidden or disabled fields are passed over.
  for (qsizetype k = 1; k <= n; ++k) {
    QWidget* w = champs_[((i + pas * k) % n + n) % n];
    if (w && w->isEnabled() && !w->isHidden()) return w;
  }
  return nullptr;
}

void AnneauFocus::Suivant(QWidget* depuis) {
  if (QWidget* w = Voisin(depuis, 1)) w->setFocus(Qt::TabFocusReason);
}

void AnneauFocus::Precedent(QWidget* depuis) {
  if (QWidget* w = Voisin(depuis, -1)) w->setFocus(Qt::BacktabFocusReason);
}

bool AnneauFocus::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(evenement);
    auto* w = qobject_cast<QWidget*>(objet);
    switch (touche->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!entreeAvance_) break;
        Suivant(w);
        return true;
      case Qt::Key_Down:
        Suivant(w);
        return true;
      case Qt::Key_Up:
        Precedent(w);
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(objet, evenement);
}

bool TenuEnCp1252(QChar c) { return !c.isSurrogate() && TenuEnCp1252(static_cast<char32_t>(c.unicode())); }

QFont Police(const QString& nom, double taille, bool gras, bool italique) {
  QFont f;
  const QString n = nom.trimmed().toLower();
  if (n == QLatin1String("courier new") || n == QLatin1String("courier")) {
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else if (n == QLatin1String("ms sans serif") || n == QLatin1String("arial") || n.isEmpty()) {
    f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    f = QFont(nom);
  }
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

void CentreFeuille(QWidget& fenetre) {
  QScreen* ecran = fenetre.screen() ? fenetre.screen() : QApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->geometry();
  fenetre.move(zone.width() / 2 - fenetre.width() / 2, zone.height() / 2 - fenetre.height() / 2);
}

}  // namespace quelor
