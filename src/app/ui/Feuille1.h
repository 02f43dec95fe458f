#pragma once
// The main window: start-up, menus, the three tool bars, the status bar and its clock, and the
// entry of every command.
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "app/ui/Contexte.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace quelor {

struct EtatPartage;
class Plateforme;

// One button of a tool bar: its key, description (shown when the bar is customised), tooltip,
// picture number and the menu command it runs.
struct BoutonBarre {
  const char* cle;
  const char* description;
  const char* infobulle;
  int image;
  const char* commande;
};

class Feuille1 : public QMainWindow {
  Q_OBJECT
 public:
  Feuille1(EtatPartage& etat, Plateforme& plateforme, QWidget* parent = nullptr);
  ~Feuille1() override;

  // The start-up sequence: idle text, stored tool-bar layouts, size, placement, settings, tool-bar
  // settings, editor settings.
  void Charge();

  // Applies the five tool-bar settings to the three tool bars.
  void AppliqueBarres();

  // Commands by the name of their menu control ("cyc_ebparax", "menuFileItem(2)", ...).
  void DefinitCommande(const QString& nom, std::function<void()> action);
  void ExecuteCommande(const QString& nom);
  // A tool-bar button: the command of its key, as if its menu item had been clicked.
  void BoutonClique(int barre, const QString& cle);

  void EcritStatut(const QString& texte);
  void EcritRepos();
  static QString TexteRepos();

  QToolBar* Barre(int n) const;
  QLabel* Panneau(int n) const;
  QAction* Action(const QString& nom) const;
  QMenu* Menu(const QString& nom) const;
  Contexte& Ctx() { return contexte_; }

  // The designed buttons of a tool bar, separators included (key "-").
  static const std::vector<BoutonBarre>& BoutonsBarre(int barre);
  // The keys of the buttons a tool bar shows, in order; "-" for a separator.
  QStringList DispositionBarre(int barre) const;
  // Rebuilds a tool bar from a list of keys; unknown keys are passed over. False: list unusable.
  bool DisposeBarre(int barre, const QStringList& cles);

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

// The settings store of the tool-bar layouts: key "1", subkey Quelor32.
QString NomValeurBarre(int barre);

}  // namespace quelor
