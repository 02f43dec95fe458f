#pragma once
// What every cycle dialog shares: fixed border, no minimise or maximise button, the form's fonts,
// light-green fields, and the close box as the only way out besides the buttons (Escape does
// nothing, so it never passes for a cancel).
#include <QDialog>
#include <utility>
#include <QString>

#include "modele/ui/Contexte.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

class QBoxLayout;

namespace quelor {

class ChampTexte;

class DialogueCycle : public QDialog {
  Q_OBJECT
 public:
  DialogueCycle(Contexte& ctx, const QString& nom, const QString& legende);

  // Fixes the size: the layout's own, at least the designed one; then centres the window.
  void FixeTaille(int largeur, int hauteur);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

  // A light-green field of at most `longueur` characters (0: no limit) that accepts `caracteres`
  // (empty: any text that may stand between double quotes).
  ChampTexte* Champ(const QString& nom, int longueur, const QString& caracteres);
  QLabel* Etiquette(const QString& nom, const QString& texte, Qt::Alignment alignement = Qt::AlignLeft);
  QPushButton* Bouton(const QString& nom, const QString& texte, const QString& bulle = QString());
  QRadioButton* Option(QWidget* cadre, const QString& nom, const QString& texte);
  QGroupBox* Cadre(const QString& nom, const QString& texte);
  // The frame "Type d'ébauche" with its options `Option1` "Axiale" and `Option2` "Radiale".
  void CadreTypeEbauche(QBoxLayout* fond, QRadioButton*& axiale, QRadioButton*& radiale);
  // The row of `Commande1` "&OK" and `Commande2` "&Annuler".
  std::pair<QPushButton*, QPushButton*> LigneOKAnnuler(QBoxLayout* fond);

  Contexte& ctx_;
};

// A number of a field as the cycle stores it: the text's leading number as a single (held at the
// largest single when it would not fit), or as a whole number, ties to even.
float ValeurSimple(const QString& texte);
std::int16_t ValeurEntiere(const QString& texte);
// The number text of a stored value.
QString TexteValeur(float v);
QString TexteValeur(int v);
// The text without its leading blanks.
QString SansBlancsDebut(const QString& texte);

}  // namespace quelor
