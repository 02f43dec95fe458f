#include "contour/ui/SaisieContour.h"

#include <QRadioButton>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/FrmBrut.h"
#include "contour/ui/FrmChoixCnt.h"
#include "contour/ui/FrmCnt.h"
#include "modele/EtatPartage.h"

namespace quelor {

void SaisieContour(Contexte& ctx, const std::string& mot, const std::string&) {
  // The save takes the extension from `ExtFichier`, which every caller sets and passes.
  if (ctx.etat.Annulation == 1) {
    ctx.etat.Annulation = 0;
    return;
  }
  FrmCnt feuille(ctx);
  CentreFeuille(feuille);
  feuille.Ouvre(mot);
  ctx.plateforme.Executer(feuille);
}

void ChoixTypeContour(Contexte& ctx) {
  FrmChoixCnt feuille(ctx);
  CentreFeuille(feuille);
  feuille.Texte1()->setText(QString());
  feuille.Option(4)->setChecked(true);
  feuille.Option(5)->setChecked(false);
  ctx.plateforme.Executer(feuille);
}

void ChoixTypeBrut(Contexte& ctx) {
  // Loading the dialog has read the raw stock's file and its diameter and length already.
  FrmBrut feuille(ctx);
  CentreFeuille(feuille);
  ctx.etat.ExtFichier = ".PTB";
  feuille.Option(2)->setChecked(true);
  feuille.Option(4)->setChecked(true);
  feuille.Option(5)->setChecked(false);
  feuille.Option(2)->setFocus(Qt::TabFocusReason);
  ctx.plateforme.Executer(feuille);
}

}  // namespace quelor
