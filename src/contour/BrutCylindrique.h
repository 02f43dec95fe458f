#pragma once
// The raw-stock contour CYCLE<n>.PTB of the roughing cycles, built on their finished contour.

namespace quelor {

struct EtatPartage;
class Hote;

// Loads the current cycle's finished contour, which the raw stock is built on. A missing file, or
// one without a point, gives the loader's missing-contour box and raises `ErreurCycle`: false.
bool ChargeContourFini(EtatPartage& etat, Hote& hote);

// Before the raw-stock DXF import: its start point (`XPointDepart`, `ZPointDepart`) is the last
// point of the finished contour for axial roughing, the cycle's first point for radial; then
// `ExtFichier` := ".PTB". False without a finished contour: nothing is to be imported.
bool PrepareImportBrut(EtatPartage& etat, Hote& hote);

// Builds the cylindrical raw stock CYCLE<n>.PTB from `DiamBrut`, `LongBrut`, the cycle's first
// point and the last point of its finished contour. False when no file was written.
bool CreeBrutCylindrique(EtatPartage& etat, Hote& hote);

// When the current cycle has a raw-stock file: loads it and takes `DiamBrut` and `LongBrut` from
// its corner (point 2 for axial roughing, point 3 for radial). False when it has none.
bool ChargeDimensionsBrut(EtatPartage& etat, Hote& hote);

}  // namespace quelor
