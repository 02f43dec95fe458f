#pragma once
// The main window: start-up, menus, the three tool bars, the status bar and its clock, and the
// entry of every command.
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "modele/ui/FenetrePrincipale.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace quelor {

struct EtatPartage;
class Plateforme;

class Feuille1 : public QMainWindow, public FenetrePrincipale {
  Q_OBJECT
 public:
  Feuille1(EtatPartage& etat, Plateforme& plateforme, QWidget* parent = nullptr);
  ~Feuille1() override;

  // The start-up sequence: idle text, stored tool-bar layouts, size, placement, settings, tool-bar
  // settings, editor settings.
  void Charge();

  void AppliqueBarres() override;

  void DefinitCommande(const QString& nom, std::function<void()> action) override;
  void DefinitActionPrincipale(std::string_view nom, std::function<void(Contexte&)> action) override;
  void ExecuteCommande(const QString& nom);
  // A tool-bar button: the command of its key, as if its menu item had been clicked.
  void BoutonClique(int barre, const QString& cle);

  void EcritStatut(const QString& texte) override;
  void EcritRepos() override;
  static QString TexteRepos();

  QToolBar* Barre(int n) const override;
  QLabel* Panneau(int n) const;
  QAction* Action(const QString& nom) const;
  QMenu* Menu(const QString& nom) const;
  Contexte& Ctx() override { return contexte_; }

  const std::vector<BoutonBarre>& BoutonsBarre(int barre) const override;
  QStringList DispositionBarre(int barre) const override;
  bool DisposeBarre(int barre, const QStringList& cles) override;

 protected:
  void closeEvent(QCloseEvent* evenement) override;
  void showEvent(QShowEvent* evenement) override;

 private:
  void CreeMenus();
  void CreeBarres();
  void CreeStatut();
  void CreeCentre();
  void PlaceCentre();
  QAction* AjouteAction(QMenu* menu, const QString& nom, const QString& legende);
  QMenu* AjouteMenu(QMenu* parent, const QString& nom, const QString& legende, const QString& aide,
                    bool effaceDrapeaux = false);
  void RestaureBarres();

  EtatPartage& etat_;
  Plateforme& plateforme_;
  Contexte contexte_;
  QHash<QString, std::function<void()>> commandes_;
  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  std::array<QToolBar*, 3> barres_{};
  std::array<QHash<QString, QAction*>, 3> boutons_;
  std::array<QLabel*, 7> panneaux_{};
  QLabel* image_ = nullptr;
  QLabel* titre_ = nullptr;
  QTimer* horloge_ = nullptr;
  bool aPlacer_ = false;
};

}  // namespace quelor
