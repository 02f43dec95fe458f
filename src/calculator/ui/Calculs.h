#pragma once
// The six frames of Mirastel's two pages: captions, boxes and the calculation each one runs.
#include "calculator/ui/CadreCalcul.h"

namespace mirastel {

DescriptionCadre CadreVitesseCoupe();
DescriptionCadre CadreFrequenceRotation();
DescriptionCadre CadreVolumeCopeaux();
DescriptionCadre CadrePuissance();
DescriptionCadre CadreTempsCoupe();
DescriptionCadre CadreRugosite();

}  // namespace mirastel
