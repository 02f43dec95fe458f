/*
 * Binds the window-free configuration chains to the real Qt dialogs. FenetresQt turns
 * ChoixJeuDefaut and MontrePageConfig into the FenetresConfig callbacks, and each call builds a
 * fresh dialog, centres it and runs it through the platform layer. The callbacks hold ctx by
 * reference, so they must not outlive it.
 */
#include "machine/ui/ChaineConfig.h"

#include <QRadioButton>
#include <memory>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "machine/ui/PagesConfig.h"
#include "modele/EtatPartage.h"
#include "project/ConfigProjet.h"

namespace quelor {

void ChoixJeuDefaut(Contexte& ctx) {
  FrmDefFCT dialogue(ctx, ctx.plateforme.Parent());
  // Checking the first option fires its toggled handler, which writes 1 into JeuDefautFCT.
  dialogue.Option(1)->setChecked(true);
  CentreFeuille(dialogue);
  ctx.plateforme.Executer(dialogue);
}

SortiePage MontrePageConfig(Contexte& ctx, PageConfig page, const std::string& titre) {
  QWidget* parent = ctx.plateforme.Parent();
  std::unique_ptr<PageConfigMachine> p;
  switch (page) {
    case PageConfig::M: p = std::make_unique<FrmOutM>(ctx, Q(titre), parent); break;
    case PageConfig::G: p = std::make_unique<FrmOutG>(ctx, Q(titre), parent); break;
    case PageConfig::D: p = std::make_unique<FrmOutD>(ctx, Q(titre), parent); break;
  }
  CentreFeuille(*p);
  ctx.plateforme.Executer(*p);
  // Read after the modal run returns; p destroys the page on leaving scope.
  return p->Sortie();
}

FenetresConfig FenetresQt(Contexte& ctx) {
  FenetresConfig f;
  f.choixJeuDefaut = [&ctx] { ChoixJeuDefaut(ctx); };
  f.page = [&ctx](PageConfig page, const std::string& titre) { return MontrePageConfig(ctx, page, titre); };
  return f;
}

void ChoixConfigMachine(Contexte& ctx) { ChoixConfigMachine(ctx.etat, ctx.plateforme); }

void CreeConfigMachine(Contexte& ctx) { CreeConfigMachine(ctx.etat, ctx.plateforme, FenetresQt(ctx)); }

void ModifieConfigMachine(Contexte& ctx) { ModifieConfigMachine(ctx.etat, ctx.plateforme, FenetresQt(ctx)); }

}  // namespace quelor
