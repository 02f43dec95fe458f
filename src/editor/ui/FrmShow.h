#pragma once
// The built-in NC program editor `frmShow`: a sizable window around one text area that opens
// `FichierEdite`, with the file, edit and search menus, the size of the text, and the save, print
// and close buttons.
#include <QDialog>
#include <QHash>
#include <QString>
#include <optional>
#include <string>

#include "editor/FichiersEditeur.h"
#include "modele/ui/Contexte.h"

class QAction;
class QDateTime;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace quelor {

class ZoneEditeur;

class FrmShow : public QDialog {
  Q_OBJECT
 public:
  // Loads `FichierEdite` (a failure is reported and leaves the window open and empty).
  explicit FrmShow(Contexte& ctx);

  ZoneEditeur* Texte1() const { return texte1_; }
  QLabel* LbFileLen() const { return lbFileLen_; }
  // `Command1` "&Enregistrer", `Command2` "&Imprimer", `Command3` "&Fermer".
  QPushButton* Commande(int n) const;
  // Menu items and menus by the names of their controls ("Mnu_Ouvrir", "Mnu_Edit", ...).
  QAction* Action(const QString& nom) const { return actions_.value(nom); }
  QMenu* Menu(const QString& nom) const { return menus_.value(nom); }

  bool TexteModifie() const { return texteModifie_; }
  const QString& TexteAnnuler() const { return texteAnnuler_; }

  // The captions of the date items for that moment.
  static QString TexteDate(int n, const QDateTime& moment);

 protected:
  void closeEvent(QCloseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  QAction* Ajoute(QMenu* menu, const char* nom, const QString& legende, void (FrmShow::*action)());
  QMenu* AjouteMenu(QMenuBar* barre, QMenu* parent, const char* nom, const QString& legende);
  void CreeMenus(QMenuBar* barre);

  void Charge();
  void TexteChange();
  void MarqueTape();
  void PrendCopie();
  void CochesOrientation();
  void OuvreMenuEdition();
  void DatesActuelles();
  // The text of a file; nothing when it cannot be read.
  std::optional<QString> LitTexte(const std::string& chemin, bool rtf) const;
  // The save question: false when the user wanted the text saved and it was not.
  bool QuestionEnregistrement();
  bool Ecrit(const std::string& chemin, FormeEnregistrement forme);

  // The commands.
  void Ouvrir();
  void Nouveau();
  void Enregistrer() { Sauve(); }
  bool Sauve();
  bool SauveFichier();
  void EnregistrerSous() { SauveSous(); }
  bool SauveSous();
  void Imprimer();
  void ConfigurerImprimante();
  void Portrait();
  void Paysage();
  void Annuler();
  void Couper();
  void CopieTexte();
  void CopieRTF();
  void Coller();
  void Supprimer();
  void ViderPressePapier();
  void ToutSelectionner();
  void Deselectionner();
  void TexteMajuscules();
  void TexteMinuscules();
  void Casse(bool majuscules);
  void InsereDate(int n);
  void InsererFichier();
  void CaracteresSpeciaux();
  void Chercher();
  void Remplacer();

  Contexte& ctx_;
  ZoneEditeur* texte1_;
  QLabel* lbFileLen_;
  QPushButton* commandes_[3];
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;

  // The text changed since it was last loaded, emptied or saved.
  bool texteModifie_ = false;
  // The one-level undo copy.
  QString texteAnnuler_;
  QString nomFichier_;
  int oldTypeEnreg_ = 0;  // the type the save dialog opens on: the last one chosen
};

}  // namespace quelor
