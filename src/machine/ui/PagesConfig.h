#pragma once
// The default-set dialog and the three pages that edit the machine configuration: M codes and speed
// ranges, G codes, miscellaneous parameters. Each is created anew, filled from the record.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "machine/GestionConfig.h"
#include "modele/ConfigMachine.h"
#include "modele/ui/Contexte.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quelor {

class AnneauFocus;
class ChampTexte;

// Positions and sizes are given in twips, as the windows were drawn: 15 to a pixel.
int Twips(int t);

// The dialogs of this folder: fixed border, no minimise or maximise button, Escape does nothing
// (none has a cancel button).
class DialogueConfig : public QDialog {
  Q_OBJECT
 protected:
  DialogueConfig(const QString& nom, const QString& legende, int largeur, int hauteur, QWidget* parent);
  void keyPressEvent(QKeyEvent* evenement) override;
  QLabel* AjouteLabel(QWidget* dans, const QString& nom, const QString& texte, int x, int y, int l,
                      int h, Qt::Alignment alignement);
  QPushButton* AjouteBouton(const QString& nom, const QString& texte, int x, int y, int l, int h);
  // The windows were drawn for a narrower face than the system's: when a caption does not fit,
  // the whole window is widened in proportion, so every caption reads whole. Called last.
  void AjusteLargeur();
};

// "Création d'une configuration machine": the choice of the default code set.
class FrmDefFCT : public DialogueConfig {
  Q_OBJECT
 public:
  FrmDefFCT(Contexte& ctx, QWidget* parent = nullptr);
  QRadioButton* Option(int n) const { return options_[static_cast<std::size_t>(n - 1)]; }

 private:
  Contexte& ctx_;
  std::vector<QRadioButton*> options_;
};

// What a box of a page edits.
using ChampConfig =
    std::variant<std::string ConfigMachine::*, std::int16_t ConfigMachine::*, float ConfigMachine::*>;

// What the three pages share: boxes bound to fields, the key ring, the common title, storing.
class PageConfigMachine : public DialogueConfig {
  Q_OBJECT
 public:
  SortiePage Sortie() const { return sortie_; }
  // Box `TextN` (1-based).
  ChampTexte* Boite(int n) const;

 protected:
  PageConfigMachine(Contexte& ctx, const QString& nom, const QString& legende, int largeur,
                    int hauteur, QWidget* parent);
  void AjouteTitre(const QString& nom, const QString& titre, int y, double taille);
  // Box `Text<n>` for the next field of the ring, filled from the record.
  ChampTexte* AjouteBoite(ChampConfig champ, int x, int y, int l, bool cyan = false);
  // Stores every box into the record and writes the file. False when a value is refused or the
  // file could not be written: the page then stays open.
  bool Stocke();
  void Quitte(SortiePage sortie);
  // Connects a button that stores the page, then leaves with `sortie`.
  void Stockant(QPushButton* bouton, SortiePage sortie);
  void Quittant(QPushButton* bouton, SortiePage sortie);

  Contexte& ctx_;

 private:
  struct BoiteLiee {
    ChampTexte* champ;
    ChampConfig lien;
  };
  std::vector<BoiteLiee> boites_;
  AnneauFocus* anneau_;
  SortiePage sortie_ = SortiePage::Annuler;
};

class FrmOutM : public PageConfigMachine {
  Q_OBJECT
 public:
  FrmOutM(Contexte& ctx, const QString& titre, QWidget* parent = nullptr);
};

class FrmOutG : public PageConfigMachine {
  Q_OBJECT
 public:
  FrmOutG(Contexte& ctx, const QString& titre, QWidget* parent = nullptr);
};

class FrmOutD : public PageConfigMachine {
  Q_OBJECT
 public:
  FrmOutD(Contexte& ctx, const QString& titre, QWidget* parent = nullptr);
};

}  // namespace quelor
