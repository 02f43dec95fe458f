#include "contour/ui/ImpressionPoints.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "app/EtatPartage.h"
#include "app/ui/Champs.h"
#include "app/ui/Plateforme.h"
#include "contour/TablePoints.h"

namespace quelor {

void DessinePageTable(QPainter& peintre, const PageTablePoints& page, double unitesParMm) {
  peintre.setFont(Police(QStringLiteral("MS Sans Serif"), kTaillePoliceTable));
  peintre.setPen(QPen(Qt::black, 0));
  // A text stands with the top of its line at the point.
  const double montee = QFontMetricsF(peintre.font(), peintre.device()).ascent();
  for (const TextePage& t : page.textes)
    peintre.drawText(QPointF(t.x * unitesParMm, t.y * unitesParMm + montee), Q(t.texte));
  for (const TraitPage& l : page.traits)
    peintre.drawLine(QLineF(l.x1 * unitesParMm, l.y1 * unitesParMm, l.x2 * unitesParMm, l.y2 * unitesParMm));
}

void ImprimeTablePoints(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  Plateforme& plateforme = ctx.plateforme;
  etat.Reponse = static_cast<std::int16_t>(
      plateforme.Message("Confirmer l'impression du tableau de point du " + etat.cycle.DesignationCycle,
                         "Impression d'un tableau de points", Icone::Question, Boutons::OuiNon, 1));
  if (etat.Reponse != kRepOui) return;

  const int nb = CompteTablePoints(etat.PointsContour);
  etat.NbPoints = static_cast<std::int16_t>(nb);

  const auto echec = [&plateforme] {
    plateforme.Message("Impression annulée ou Erreur imprimante", "Erreur imprimante", Icone::Critique);
  };
  QPrinter imprimante(QPrinter::HighResolution);
  int copies = 1;
  if (!plateforme.ChoixImprimante(imprimante, copies)) return echec();
  if (copies < 1) copies = 1;
  // The copies are made here, each its own document.
  imprimante.setCopyCount(1);

  const PageTablePoints page = MiseEnPageTablePoints(etat.cycle, etat.PointsContour, nb);
  const double unitesParMm = imprimante.resolution() / 25.4;

  // A file holds one document: there the copies follow each other as pages.
  if (!imprimante.outputFileName().isEmpty()) {
    QPainter peintre;
    if (!peintre.begin(&imprimante)) return echec();
    for (int copie = 1; copie <= copies; ++copie) {
      if (copie > 1 && !imprimante.newPage()) {
        peintre.end();
        return echec();
      }
      DessinePageTable(peintre, page, unitesParMm);
    }
    if (!peintre.end() || imprimante.printerState() == QPrinter::Error) return echec();
    return;
  }
  for (int copie = 1; copie <= copies; ++copie) {
    QPainter peintre;
    if (!peintre.begin(&imprimante)) return echec();
    DessinePageTable(peintre, page, unitesParMm);
    if (!peintre.end() || imprimante.printerState() == QPrinter::Error) return echec();
  }
}

}  // namespace quelor
