/*
 * Prints plain text by laying it out in a QTextDocument sized to the printer's paintable area and
 * drawing it page by page in Travail. ImprimeTexte makes the copies itself, and the orientation
 * helpers act only when the printer has a name or an output file.
 */
#include "editor/ui/ImpressionEditeur.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "base/ui/Impression.h"

namespace quelor {
namespace {

// Draws every page of the document, `copies` times over, in one job.
bool Travail(QPrinter& imprimante, QTextDocument& document, int copies) {
  QPainter peintre;
  // Nothing is printed when the job cannot start.
  if (!DebuteImpression(peintre, imprimante)) return false;
  const QSizeF page = document.pageSize();
  // At least one page, so an empty text still gives a blank page.
  const int pages = std::max(1, document.pageCount());
  bool premiere = true;
  for (int copie = 0; copie < copies; ++copie) {
    for (int k = 0; k < pages; ++k) {
      // A new page is requested before every page but the very first; a failure ends the job and
      // reports false.
      if (!premiere && !imprimante.newPage()) {
        TermineImpression(peintre, imprimante);
        return false;
      }
      premiere = false;
      // Page k is the band of the document starting at k times the page height; the translation
      // draws that band at the top of the sheet, so with a 1000-pixel page, k=2 shows document
      // rows 2000 to 3000 drawn from 0.
      const QRectF zone(0, k * page.height(), page.width(), page.height());
      peintre.save();
      peintre.translate(0, -zone.top());
      document.drawContents(&peintre, zone);
      peintre.restore();
    }
  }
  return TermineImpression(peintre, imprimante);
}

}  // namespace

bool ImprimeTexte(QPrinter& imprimante, const QString& texte, const QFont& police, int copies) {
  copies = std::max(1, copies);
  // The copies are made here.
  imprimante.setCopyCount(1);
  QTextDocument document;
  // Laying out on the printer makes font sizes and the tab stops, set to eight space widths, match
  // the printed output.
  document.documentLayout()->setPaintDevice(&imprimante);
  document.setDefaultFont(police);
  QTextOption option = document.defaultTextOption();
  option.setTabStopDistance(QFontMetricsF(police, &imprimante).horizontalAdvance(QLatin1Char(' ')) * 8);
  document.setDefaultTextOption(option);
  document.setPlainText(texte);
  // The page size is the paintable area in printer pixels at the printer's resolution.
  document.setPageSize(imprimante.pageLayout().paintRectPixels(imprimante.resolution()).size());
  if (!imprimante.outputFileName().isEmpty()) return Travail(imprimante, document, copies);
  for (int copie = 0; copie < copies; ++copie)
    if (!Travail(imprimante, document, 1)) return false;
  return true;
}

QString NomImprimante(const QPrinter& imprimante) {
  return imprimante.outputFormat() == QPrinter::NativeFormat ? imprimante.printerName()
                                                              : imprimante.outputFileName();
}

int OrientationImprimante(const QPrinter& imprimante) {
  if (NomImprimante(imprimante).isEmpty()) return 0;
  return imprimante.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void ChangeOrientation(QPrinter& imprimante, int duplex, int orientation) {
  if (NomImprimante(imprimante).isEmpty()) return;
  imprimante.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  imprimante.setDuplex(duplex == 2   ? QPrinter::DuplexLongSide
                       : duplex == 3 ? QPrinter::DuplexShortSide
                                     : QPrinter::DuplexNone);
}

void ImpPortrait(QPrinter& imprimante) { ChangeOrientation(imprimante, 1, 1); }

void ImpPaysage(QPrinter& imprimante) { ChangeOrientation(imprimante, 1, 2); }

}  // namespace quelor
