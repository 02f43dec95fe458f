/*
 * Prints a PageImprimee of texts and rules placed in millimetres. ImprimePage takes the run's
 * printer from Plateforme and asks the printer dialog. For each job it calls DebuteImpression,
 * then DessinePage, then TermineImpression. DessinePage scales the millimetres by the device
 * resolution. RemplacementAccepte asks whether an existing file may be replaced before a print
 * goes into it.
 */
#include "base/ui/Impression.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "base/PageImprimee.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {

bool RemplacementAccepte(Hote& hote, const QString& fichier) {
  if (!QFileInfo::exists(fichier)) return true;
  QString question =
      QCoreApplication::translate("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?").arg(fichier);
  // Message takes the program's CR line breaks and turns them back into line breaks for display.
  question.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  // The default of 2 is the second button of Yes/No, that is No.
  return hote.Message(S(question), S(QCoreApplication::translate("QPrintDialog", "Print")), Icone::Question,
                      Boutons::OuiNon, 2) == kRepOui;
}

bool DebuteImpression(QPainter& peintre, QPrinter& imprimante) {
  if (imprimante.outputFormat() == QPrinter::PdfFormat && imprimante.outputFileName().isEmpty()) return false;
  if (peintre.begin(&imprimante)) return true;
  // A begin that failed can still leave the printer active; aborting it keeps the printer usable
  // for a later job.
  if (imprimante.printerState() == QPrinter::Active) imprimante.abort();
  return false;
}

bool TermineImpression(QPainter& peintre, QPrinter& imprimante) {
  // end() is called before the state is read, so the painter is ended even when the printer has
  // failed.
  return peintre.end() && imprimante.printerState() != QPrinter::Error;
}

void DessinePage(QPainter& peintre, const PageImprimee& page, double unitesParMm) {
  peintre.setFont(Police(QStringLiteral("MS Sans Serif"), kTaillePoliceImpression));
  peintre.setPen(QPen(Qt::black, 0));
  // A text stands with the top of its line at the point.
  const double montee = QFontMetricsF(peintre.font(), peintre.device()).ascent();
  for (const TextePage& t : page.textes)
    peintre.drawText(QPointF(t.x * unitesParMm, t.y * unitesParMm + montee), Q(t.texte));
  for (const TraitPage& l : page.traits)
    peintre.drawLine(QLineF(l.x1 * unitesParMm, l.y1 * unitesParMm, l.x2 * unitesParMm, l.y2 * unitesParMm));
}

bool ImprimePage(Plateforme& plateforme, const PageImprimee& page) {
  QPrinter& imprimante = plateforme.Imprimante();
  int copies = 1;
  if (!plateforme.ChoixImprimante(imprimante, copies)) return false;
  if (copies < 1) copies = 1;
  // The copies are made here, each its own document.
  imprimante.setCopyCount(1);
  // At a resolution of 1200 dpi this gives 1200 / 25.4 ≈ 47.24 units per mm, so a text at x = 10
  // mm is drawn at 472.4.
  const double unitesParMm = imprimante.resolution() / 25.4;

  // A file holds one document: there the copies follow each other as pages.
  if (!imprimante.outputFileName().isEmpty()) {
    QPainter peintre;
    if (!DebuteImpression(peintre, imprimante)) return false;
    for (int copie = 1; copie <= copies; ++copie) {
      // When newPage fails, the job is still ended so the printer is not left active.
      if (copie > 1 && !imprimante.newPage()) {
        TermineImpression(peintre, imprimante);
        return false;
      }
      DessinePage(peintre, page, unitesParMm);
    }
    return TermineImpression(peintre, imprimante);
  }
  // Each copy gets a fresh painter and a job of its own.
  for (int copie = 1; copie <= copies; ++copie) {
    QPainter peintre;
    if (!DebuteImpression(peintre, imprimante)) return false;
    DessinePage(peintre, page, unitesParMm);
    if (!TermineImpression(peintre, imprimante)) return false;
  }
  return true;
}

}  // namespace quelor
