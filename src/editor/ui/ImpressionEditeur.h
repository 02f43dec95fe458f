#pragma once
// Printing the editor's text, and the orientation of the run's printer.
#include <QString>

class QFont;
class QPrinter;

namespace quelor {

// Prints the text in that font: on a printer each copy is a job of its own; into a file (which a
// second job would replace) the copies follow each other in one document. False on failure.
bool ImprimeTexte(QPrinter& imprimante, const QString& texte, const QFont& police, int copies);

// The printer's device name: the printer's, or the file it prints into; empty when there is none.
QString NomImprimante(const QPrinter& imprimante);

// 1 portrait, 2 landscape; 0 without a printer.
int OrientationImprimante(const QPrinter& imprimante);

// The orientation items: the printer's orientation (1 portrait, 2 landscape) and its duplex (1 one
// side, 2 long edge, 3 short edge). Without a printer nothing changes.
void ChangeOrientation(QPrinter& imprimante, int duplex, int orientation);
void ImpPortrait(QPrinter& imprimante);
void ImpPaysage(QPrinter& imprimante);

}  // namespace quelor
