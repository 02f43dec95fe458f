#pragma once
// The find dialog `frmFindTexte` ("Rechercher") and the replace dialog `frmReplace` ("Remplacer"):
// each opening shows empty boxes (the search box filled from the editor's selection) and unticked
// options. Their close box counts as "&Annuler".
#include <QDialog>

#include "editor/ChercheRemplace.h"

class QCheckBox;
class QPushButton;

namespace quelor {

class ChampTexte;

class FrmRecherche : public QDialog {
  Q_OBJECT
 public:
  FrmRecherche(QWidget* editeur, bool remplacer, const QString& selection);

  // The button that closed the dialog and what the boxes held.
  ChoixRecherche Choix() const;

  ChampTexte* Texte1() const { return texte1_; }
  ChampTexte* Texte2() const { return texte2_; }  // nullptr in the find dialog
  QCheckBox* ChMajMin() const { return chMajMin_; }
  QCheckBox* ChMot() const { return chMot_; }
  // `btnCommand`(n): "&OK", "&Annuler" in the find dialog; "Remplacer", "Remplacer tout",
  // "&Annuler" in the replace dialog.
  QPushButton* Bouton(int n) const;

 private:
  ChampTexte* texte1_ = nullptr;
  ChampTexte* texte2_ = nullptr;
  QCheckBox* chMajMin_ = nullptr;
  QCheckBox* chMot_ = nullptr;
  QList<QPushButton*> boutons_;
  int resultat_ = kRechercheAnnulee;
};

}  // namespace quelor
