#pragma once
// Printing a page of texts and rules on the run's printer.
class QPainter;

namespace quelor {

struct PageImprimee;
class Plateforme;

// Draws the page on a painter whose origin is the top-left of the printable area, with
// `unitesParMm` device units to the millimetre, in the reports' print font.
void DessinePage(QPainter& peintre, const PageImprimee& page, double unitesParMm);

// The printer dialog on the run's printer, then the page once per copy asked for (0 counts as 1),
// each copy its own document; into a file, which holds one document, the copies follow each other
// as pages. False when the dialog was cancelled or the printer failed.
bool ImprimePage(Plateforme& plateforme, const PageImprimee& page);

}  // namespace quelor
