#pragma once
// Field widgets shared by every dialog: a line edit that accepts only its character set, and the
// focus ring that Enter, Down and Up move along.
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "base/Nombres.h"

class QWidget;

namespace quelor {

// Character sets of the numeric fields.
inline const QString kChiffres = QStringLiteral("0123456789");
inline const QString kDecimal = QStringLiteral("0123456789.");
inline const QString kDecimalSigne = QStringLiteral("0123456789.-");

// Colours of editable and computed fields.
inline const QColor kVertClair(192, 255, 192);
inline const QColor kCyanClair(192, 255, 255);

class ChampTexte : public QLineEdit {
  Q_OBJECT
 public:
  explicit ChampTexte(QWidget* parent = nullptr);

  // Only these characters (and Backspace) can be typed or pasted; empty: any character. Where they
  // hold the decimal point, a comma typed or pasted enters the point. Digits alone make a
  // whole-number field, whose decimal separator follows `DefinitSeparateur` (refused by default).
  void DefinitCaracteres(const QString& caracteres);
  void DefinitSeparateur(SeparateurEntier regle) { separateur_ = regle; }
  // A whole-number field that rounds shows the whole number it uses in place of a typed
  // separator: when it is left, and when a command is about to use it.
  void MontreEntierArrondi();
  // A text stored between double quotes: refuses the double quote, control characters and what
  // cp1252 cannot hold.
  void DefinitTexteLibre(bool libre);
  // A text that goes into a file as it stands: refuses what cp1252 cannot hold, with a beep when it
  // is typed or composed (pasted text loses it quietly).
  void DefinitCp1252(bool seul) { cp1252_ = seul; }
  // Characters refused besides those above (a comma where a file reads items).
  void DefinitRefuses(const QString& refuses) { refuses_ = refuses; }
  void DefinitCouleur(const QColor& fond);

  // The program's own filling is never filtered, as typing is.
  void setText(const QString& texte);

  // A field's handling puts its own value in place of what the user typed (an emptied speed
  // becomes 1): shown selected, so the next key replaces it rather than joining it.
  void RemplaceSaisie(const QString& texte);
  // A field's handling tidies what the user typed (leading blanks, leading zeros): the cursor
  // keeps its place among the characters after it, so typing goes on where it was.
  void CorrigeSaisie(const QString& texte);

  // The maximum length limits what is typed or pasted, never the program's own filling: a stored
  // value is shown whole (Qt's own limit would cut it, and the cut value would be stored back).
  void setMaxLength(int longueur) { longueur_ = longueur; }
  int maxLength() const { return longueur_; }

  // Whether a character would be accepted when typed, and the one that typing it enters.
  bool Accepte(QChar c) const;
  QChar Saisi(QChar c) const;

 signals:
  // A whole-number field refused a separator (the field has beeped).
  void SeparateurRefuse();

 protected:
  void focusOutEvent(QFocusEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  void inputMethodEvent(QInputMethodEvent* evenement) override;

 private:
  class Filtre;
  // Keeps the text and selection that the next edit starts from.
  void Retient();
  Filtre* filtre_;
  QString caracteres_;
  std::u32string jeu_;  // the same characters, for the core's rule
  QString refuses_;
  SuiviSaisie suivi_;  // the text before the edit being checked, and a refused separator
  bool entier_ = false;
  SeparateurEntier separateur_ = SeparateurEntier::Refuse;
  bool libre_ = false;
  bool cp1252_ = false;
  bool remplissage_ = false;
  bool composition_ = false;  // an input method's commit is under way
  bool frappe_ = false;       // the edit comes from a key or an input method, not a paste
  int longueur_ = 32767;
  friend class Filtre;
};

// Enter or Down moves to the next field, Up to the previous one, in a ring.
class AnneauFocus : public QObject {
  Q_OBJECT
 public:
  explicit AnneauFocus(QObject* parent = nullptr);
  void Ajoute(QWidget* champ);
  void Suivant(QWidget* depuis);
  void Precedent(QWidget* depuis);
  // Whether Enter moves along the ring (some dialogs give Enter to their default button).
  void EntreeAvance(bool avance) { entreeAvance_ = avance; }
  const QList<QPointer<QWidget>>& Champs() const { return champs_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  QWidget* Voisin(QWidget* depuis, int pas) const;
  QList<QPointer<QWidget>> champs_;
  bool entreeAvance_ = true;
};

// Whether the files' code page holds the character (half a surrogate pair never).
bool TenuEnCp1252(QChar c);

// Fonts named after Windows fonts, mapped to the system's faces at the same size.
QFont Police(const QString& nom, double taille, bool gras = false, bool italique = false);

// Moves a window to the centre of the screen, with its current size.
void CentreFeuille(QWidget& fenetre);

}  // namespace quelor
