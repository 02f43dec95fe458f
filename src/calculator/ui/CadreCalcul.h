#pragma once
// One frame of a Mirastel page: the formula's picture, the labelled input boxes, "Calculer", the
// result box and the "..." button that copies the result to the clipboard.
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Nombres.h"
#include "calculator/ui/Formules.h"

class QLabel;
class QPushButton;

namespace mirastel {

class Systeme;

// An input box that takes only its characters, typed or pasted (Backspace always passes); a comma
// enters the point where it takes the point. A box of digits alone takes one separator, as the
// point, and its value is the nearest whole number: the calculations read it so, and the box shows
// that number once it is left or a calculation reads it.
class ChampSaisie : public QLineEdit {
  Q_OBJECT
 public:
  ChampSaisie(const QString& caracteres, int longueur, QWidget* parent = nullptr);
  void MontreEntier();

 signals:
  // A second separator was refused, with what came after it (the box has beeped).
  void SeparateurRefuse();

 protected:
  void focusOutEvent(QFocusEvent* evenement) override;
  void inputMethodEvent(QInputMethodEvent* evenement) override;

 private:
  class Filtre;
  // Keeps the text and selection that the next edit starts from.
  void Retient();
  QString caracteres_;
  std::u32string jeu_;
  bool entier_;
  quelor::SuiviSaisie suivi_;  // the text before the edit being checked, and a refused separator
  bool composition_ = false;   // an input method's commit is under way
};

// Texts in UTF-8.
struct Entree {
  const char* nom;     // the box's name
  const char* libelle; // its label, right-aligned before it
  const char* unite;   // after it
  int longueur;        // maximum length
  QString caracteres;  // keys accepted
};

// The calculation, from the texts of the boxes in their order; nothing when it fails.
using Calcul = std::function<std::optional<QString>(const QStringList& textes)>;

struct DescriptionCadre {
  const char* nom;
  const char* titre;
  Formule formule;
  std::vector<Entree> entrees;
  const char* nomCalculer;
  const char* nomResultat;
  const char* nomCopie;
  Calcul calcul;
};

class CadreCalcul : public QGroupBox {
 public:
  CadreCalcul(const DescriptionCadre& description, Systeme& systeme, QWidget* parent = nullptr);

  // Buttons that must never take Enter (those of the modal page).
  QList<QPushButton*> Boutons() const;

 private:
  void Calculer();
  void Copier();

  Systeme& systeme_;
  Calcul calcul_;
  QList<ChampSaisie*> champs_;
  QLabel* resultat_;
  QPushButton* calculer_;
  QPushButton* copie_;
};

inline const QString kChiffres = QStringLiteral("0123456789");
inline const QString kDecimal = QStringLiteral("0123456789.");

// The decimal separator of the system, for the results written in its form.
std::string SeparateurSysteme();

}  // namespace mirastel
