#pragma once
// Printing a page of texts and rules on the run's printer, and the start and end of every job.
#include <QString>

class QPainter;
class QPrinter;

namespace quelor {

class Hote;
struct PageImprimee;
class Plateforme;

// Before a print that has no printer dialog goes into a file: when the file exists, the question
// the printer dialog asks for it, from Qt's catalogue under the dialog's title ("Imprimer": "…
// existe. Voulez-vous l'écraser ?"), Yes/No with No the default as there. True when the print may
// replace or create the file.
bool RemplacementAccepte(Hote& hote, const QString& fichier);

// Starts a job of `imprimante` on the painter; false when it could not start, the printer left
// usable. A printer that prints neither to a device nor into a file has nowhere to print: it is
// refused here, since Qt would start it and then keep it active for good, refusing every change.
bool DebuteImpression(QPainter& peintre, QPrinter& imprimante);

// Ends the job begun on the painter; false when the printer failed.
bool TermineImpression(QPainter& peintre, QPrinter& imprimante);

// Draws the page on a painter whose origin is the top-left of the printable area, with
// `unitesParMm` device units to the millimetre, in the reports' print font.
void DessinePage(QPainter& peintre, const PageImprimee& page, double unitesParMm);

// The printer dialog on the run's printer, then the page once per copy asked for (0 counts as 1),
// each copy its own document; into a file, which holds one document, the copies follow each other
// as pages. False when the dialog was cancelled or the printer failed.
bool ImprimePage(Plateforme& plateforme, const PageImprimee& page);

}  // namespace quelor
