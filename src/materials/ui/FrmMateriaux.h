#pragma once
// The materials window `frmMateriaux`: the list of the open base, the form of the current record,
// adding, modifying, deleting, copying and pasting records, the search, creating and opening bases,
// and applying the shown record to the open project.
#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modele/FicheMateriau.h"
#include "modele/ui/Contexte.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class QVBoxLayout;

namespace quelor {

class ChampTexte;
class TableMateriaux;

class FrmMateriaux : public QDialog {
  Q_OBJECT
 public:
  explicit FrmMateriaux(Contexte& ctx);
  ~FrmMateriaux() override;

  // Rebuilds the list from the records; the list keeps itself sorted.
  void MAJList();

 protected:
  void showEvent(QShowEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void CreeMenus(QVBoxLayout* disposition);
  void CreeBarre(QVBoxLayout* disposition);
  QGroupBox* CreeFiche();
  QGroupBox* CreeBoutons();
  QWidget* CreeNavigation();
  void Active();

  // The commands.
  void Nouveau();
  void Ouvrir();
  void ImporteAccess(const std::string& chemin);
  void CopieFiche();
  void CollerFiche();
  void Rechercher();
  void Suivant();
  void APropos();
  void Fermer();
  bool Ajouter();
  void Modifier();
  void Supprimer();
  void Actualiser();
  void Annuler();
  void Appliquer();
  void OuvreEdition();

  // Opening a base, and the modes of the window.
  bool OuvreBase(const std::string& chemin);
  void OuvreChoisie(const std::string& chemin);  // a base the user chose: its caption, then opened
  // Refuses an existing name with its box; a failure to write is reported.
  bool CreeBase(const std::string& chemin, const std::vector<FicheMateriau>& fiches);
  void ModeAucuneBase();
  void ModeConsultation();
  void ModeSaisie(bool modification);
  void EtatAppliquer();

  // The data-bound form: the fields follow the current record; a pending change is stored when the
  // record changes, on refresh and on closing; a new record only by "A&ctualiser".
  void AfficheFiche();
  FicheMateriau FicheAffichee() const;
  void RemplitChamps(const FicheMateriau& fiche);
  void EnregistreEnCours();
  void Deplace(int position);
  void Rafraichit();
  void ErreurDonnees();

  // The list.
  void SelectionListe();
  void SelectionneLigne(int ligne);
  bool Balayage(int debut, const char* titreEchec);  // true when an item matched

  // The rule on `Type` when a field loses the focus, and the click it stops.
  void QuitteChamp(int index, Qt::FocusReason raison);
  bool TypeRefuse();
  // A new record must have a Type: true, after the rule's box, when it has none.
  bool RefuseTypeVide();

  Contexte& ctx_;
  EtatMateriaux& memoire_;
  std::unique_ptr<TableMateriaux> table_;
  int position_ = 0;    // the current record
  bool ajout_ = false;  // a new record is pending
  bool refusType_ = false;
  bool retourType_ = false;
  bool active_ = false;

  int Counter = 0;
  int ActualPosition = 0;
  std::string ChaineARechercher;
  std::string ChaineATrouver;

  std::array<ChampTexte*, kNbChampsMateriau> champs_{};
  QListWidget* liste_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* ajouter_ = nullptr;
  QPushButton* supprimer_ = nullptr;
  QPushButton* actualiser_ = nullptr;
  QPushButton* modifier_ = nullptr;
  QPushButton* fermer_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QPushButton* appliquer_ = nullptr;
  QStatusBar* statut_ = nullptr;
  QLabel* panneau_ = nullptr;
  QWidget* navigation_ = nullptr;
  QLabel* legendeNavigation_ = nullptr;
  QMenu* edition_ = nullptr;
  QAction* coller_ = nullptr;
  QAction* suivant_ = nullptr;
  QAction* bouton6_ = nullptr;
  QAction* bouton9_ = nullptr;
};

}  // namespace quelor
