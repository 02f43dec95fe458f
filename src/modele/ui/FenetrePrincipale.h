#pragma once
// The main window as the subsystems see it: they give it their commands, write its status panel and
// arrange its tool bars. The window itself registers every subsystem, so it stands above them all
// and none of them includes it.
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

#include "modele/ui/Contexte.h"

class QToolBar;

namespace quelor {

// One button of a tool bar: its key, description (shown when the bar is customised), tooltip,
// picture number and the menu command it runs.
struct BoutonBarre {
  const char* cle;
  const char* description;
  const char* infobulle;
  int image;
  const char* commande;
};

// The settings store of the tool-bar layouts: key "1", subkey Quelor32.
QString NomValeurBarre(int barre);

class FenetrePrincipale {
 public:
  virtual ~FenetrePrincipale() = default;

  virtual Contexte& Ctx() = 0;

  // Commands by the name of their menu control ("cyc_ebparax", "menuFileItem(2)", ...).
  virtual void DefinitCommande(const QString& nom, std::function<void()> action) = 0;
  // The menu item (and its tool-bar button) of that row of the window's command table runs: flags,
  // hint, guards, the action, then the row's closing text. With guards failing, their message and
  // the idle text, nothing else.
  virtual void DefinitActionPrincipale(std::string_view nom, std::function<void(Contexte&)> action) = 0;

  virtual void EcritStatut(const QString& texte) = 0;
  virtual void EcritRepos() = 0;

  virtual QToolBar* Barre(int n) const = 0;
  // Applies the five tool-bar settings to the three tool bars.
  virtual void AppliqueBarres() = 0;
  // The designed buttons of a tool bar, separators included (key "-").
  virtual const std::vector<BoutonBarre>& BoutonsBarre(int barre) const = 0;
  // The keys of the buttons a tool bar shows, in order; "-" for a separator.
  virtual QStringList DispositionBarre(int barre) const = 0;
  // Rebuilds a tool bar from a list of keys; unknown keys are passed over. False: list unusable.
  virtual bool DisposeBarre(int barre, const QStringList& cles) = 0;

 protected:
  FenetrePrincipale() = default;
  FenetrePrincipale(const FenetrePrincipale&) = delete;
  FenetrePrincipale& operator=(const FenetrePrincipale&) = delete;
};

}  // namespace quelor
