/*
 * Provides the form building blocks: a line edit that silently strips refused characters, a focus
 * ring for moving between fields with the arrow keys, a font chooser and a window-centring helper.
 * ChampTexte installs its own Filtre validator, which asks Accepte about each character. A
 * non-empty allowed-character list decides alone; otherwise the free-text rule keeps only
 * printable cp1252 characters without the double quote. Text set by the program through
 * ChampTexte::setText skips the filter. AnneauFocus watches key presses on the widgets it holds
 * and moves focus to the next or previous usable one.
 */
#include "app/ui/Champs.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QValidator>
#include <QWidget>

#include "app/Cp1252.h"

namespace quelor {

// Drops every refused character from the text, whether typed or pasted.
class ChampTexte::Filtre : public QValidator {
 public:
  explicit Filtre(ChampTexte* champ) : QValidator(champ), champ_(champ) {}
  State validate(QString& texte, int& position) const override {
    // While ChampTexte::setText is filling the field, the text passes untouched, so program-set
    // values keep characters a user could not type.
    if (champ_->remplissage_) return Acceptable;
    QString garde;
    garde.reserve(texte.size());
    int avant = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
      const QChar c = texte[i];
      // A surrogate pair is dropped as a whole by skipping both halves; a lone high surrogate at
      // the very end falls through to Accepte instead.
      if (c.isHighSurrogate() && i + 1 < texte.size()) {
        ++i;  // outside cp1252 in any case
        continue;
      }
      if (champ_->Accepte(c)) {
        garde += c;
        // The count of kept characters before the cursor gives the new cursor. Example: text a"bc
        // with the cursor at 3 (after b), quote refused, gives abc with the cursor at 2, still
        // after b.
        if (i < position) ++avant;
      }
    }
    if (garde != texte) {
      texte = garde;
      position = avant;
    }
    // The result is always Acceptable, so an edit is never rejected, only trimmed.
    return Acceptable;
  }

 private:
  ChampTexte* champ_;
};

// The filter is a child of the field, so Qt deletes it with the field.
ChampTexte::ChampTexte(QWidget* parent) : QLineEdit(parent), filtre_(new Filtre(this)) {
  setValidator(filtre_);
}

void ChampTexte::DefinitCaracteres(const QString& caracteres) { caracteres_ = caracteres; }

void ChampTexte::DefinitTexteLibre(bool libre) { libre_ = libre; }

void ChampTexte::DefinitCouleur(const QColor& fond) {
  QPalette p = palette();
  p.setColor(QPalette::Base, fond);
  setPalette(p);
  setAutoFillBackground(true);
}

// The order matters: an allowed list overrides the free-text rule completely, even for the quote;
// with neither set, every character is kept.
bool ChampTexte::Accepte(QChar c) const {
  if (!caracteres_.isEmpty()) return caracteres_.contains(c);
  if (libre_) {
    if (c == QLatin1Char('"')) return false;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    if (c.isSurrogate()) return false;
    return TenuEnCp1252(static_cast<char32_t>(c.unicode()));
  }
  return true;
}

void ChampTexte::setText(const QString& texte) {
  // Only calls made through the ChampTexte type reach this version, since QLineEdit::setText is
  // not virtual.
  remplissage_ = true;
  QLineEdit::setText(texte);
  remplissage_ = false;
}

AnneauFocus::AnneauFocus(QObject* parent) : QObject(parent) {}

void AnneauFocus::Ajoute(QWidget* champ) {
  // The order of Ajoute calls is the ring order.
  champs_.append(champ);
  champ->installEventFilter(this);
}

QWidget* AnneauFocus::Voisin(QWidget* depuis, int pas) const {
  const qsizetype n = champs_.size();
  qsizetype i = -1;
  for (qsizetype k = 0; k < n; ++k)
    if (champs_[k] == depuis) i = k;
  // A widget not in the ring gets no neighbour, so Suivant and Precedent do nothing for it.
  if (i < 0) return nullptr;
  // Hidden or disabled fields are passed over.
  for (qsizetype k = 1; k <= n; ++k) {
    // The double modulo keeps the index in range for negative steps: n = 4, i = 0, pas = -1, k = 1
    // gives ((-1 % 4) + 4) % 4 = 3. With k running up to n, the starting widget is tried last, so
    // it keeps focus when it is the only usable one.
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
        // Without entreeAvance_, Enter goes on to the widget as usual.
        if (!entreeAvance_) break;
        Suivant(w);
        // Returning true consumes the key, so the field itself never sees it.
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

QFont Police(const QString& nom, double taille, bool gras, bool italique) {
  QFont f;
  // Names compare after trimming and lower-casing; the two legacy sans-serif names and an empty
  // name map to the system's general font, the Courier names to its fixed font.
  const QString n = nom.trimmed().toLower();
  if (n == QLatin1String("courier new") || n == QLatin1String("courier")) {
    f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else if (n == QLatin1String("ms sans serif") || n == QLatin1String("arial") || n.isEmpty()) {
    f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    f = QFont(nom);
  }
  // Size, weight and slant are set after the choice, so they override those of the system font.
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

void CentreFeuille(QWidget& fenetre) {
  QScreen* ecran = fenetre.screen() ? fenetre.screen() : QApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->geometry();
  // Centring uses the screen's full size: an 800×600 window on a 1920×1080 screen goes to (560,
  // 240).
  fenetre.move(zone.width() / 2 - fenetre.width() / 2, zone.height() / 2 - fenetre.height() / 2);
}

}  // namespace quelor
