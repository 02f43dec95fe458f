/*
 * Checks the text RapportImprimante builds from a ProprietesImprimante, and the lookup functions
 * that turn each printer code into words. Whole strings are compared, so the labels, the CR-LF
 * separators, the accents and the absence of a final line break are all fixed.
 */
#include "utilities/RapportImprimante.h"

#include <gtest/gtest.h>

namespace quelor {
namespace {

// Every field is set. The three names open the report, each coded field goes through its table,
// and zoom and page add the last two lines. Quality 600 is a positive value and still comes out as
// the undetermined resolution.
TEST(RapportImprimante, RapportComplet) {
  ProprietesImprimante p;
  p.peripherique = "Atelier";
  p.gestionnaire = "HP LaserJet 4";
  p.port = "usb://1";
  p.orientation = 2;
  p.couleur = 1;
  p.rectoVerso = 2;
  p.alimentation = 14;
  p.format = 9;
  p.qualite = 600;
  p.zoom = 100;
  p.page = 1;
  EXPECT_EQ(RapportImprimante(p),
            "Nom du périphérique : Atelier\r\n"
            "Nom du gestionnaire : HP LaserJet 4\r\n"
            "Port d'entrée-sortie: usb://1\r\n"
            "Orientation: Paysage\r\n"
            "Impression couleur: impossible\r\n"
            "Impression: recto-verso, horizontale\r\n"
            "Alimentation papier: cassette\r\n"
            "Format du papier: DIN A4\r\n"
            "Résolution:indéterminée\r\n"
            "Facteur d'agrandissement/réduction: 100/100\r\n"
            "Page n° 1");
}

// No printer: items 4 to 9 with their default words, nothing else, no line break at the end.
TEST(RapportImprimante, SansImprimante) {
  EXPECT_EQ(RapportImprimante({}),
            "Orientation: indéterminée\r\n"
            "Impression couleur: indéterminée\r\n"
            "Impression: indéterminée\r\n"
            "Alimentation papier: indéterminée\r\n"
            "Format du papier: indéterminé\r\n"
            "Résolution:indéterminée");
}

TEST(RapportImprimante, Tables) {
  struct Cas {
    const char* nom;
    std::string (*texte)(int);
    int code;
    const char* attendu;
  };
  // Codes sit at the edges of the tables. 12 and 13 fall between named paper sources and get the
  // default, 41 is the last named format and 42 the first past it, and negative qualities name
  // preset levels.
  const Cas cas[] = {
      {"portrait", TexteOrientation, 1, "Portrait"},
      {"orientation inconnue", TexteOrientation, 3, "indéterminée"},
      {"couleur", TexteCouleur, 2, "possible"},
      {"recto", TexteRectoVerso, 1, "recto"},
      {"petit côté", TexteRectoVerso, 3, "recto-verso, verticale"},
      {"bac supérieur", TexteAlimentation, 1, "bac supérieur"},
      {"grande capacité", TexteAlimentation, 11, "chargeur de grande capacité"},
      {"12 n'est pas dans la table", TexteAlimentation, 12, "indéterminée"},
      {"13 non plus", TexteAlimentation, 13, "indéterminée"},
      {"letter", TexteFormat, 1, "US Letter"},
      {"enveloppe", TexteFormat, 20, "Enveloppe n°10"},
      {"dernier format", TexteFormat, 41, "Papier à pliage paravent légal allemand"},
      {"42: masculin", TexteFormat, 42, "indéterminé"},
      {"personnalisé", TexteFormat, 256, "personnalisé"},
      {"brouillon", TexteQualite, -1, "qualité brouillon"},
      {"haute", TexteQualite, -4, "haute résolution"},
      {"une résolution", TexteQualite, 600, "indéterminée"},
  };
  // The row name goes into the failure message, and the loop still checks every row after a
  // mismatch.
  for (const Cas& c : cas) EXPECT_EQ(c.texte(c.code), c.attendu) << c.nom;
}

}  // namespace
}  // namespace quelor
