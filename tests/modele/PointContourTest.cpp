#include "modele/PointContour.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace quelor {
namespace {

// The points of a contour stop at point 50; the records of its file run to 51.
TEST(PointContour, PointsEtEnregistrements) {
  struct Cas {
    const char* nom;
    int marques;      // points 1..marques carry 'L'
    int trou;         // a point left without a mark (0: none)
    char marqueTrou;  // or given this mark
    int points, enregistrements;
  };
  const Cas cas[] = {
      {"empty list", 0, 0, 0, 0, 0},
      {"twelve points", 12, 0, 0, 12, 12},
      {"a blank mark is a point", 12, 5, ' ', 12, 12},
      {"a record without a mark ends the list", 12, 5, 0, 4, 4},
      {"fifty points", 50, 0, 0, 50, 50},
      {"a 51st record, as a copied file holds, is no point of the contour", 51, 0, 0, 50, 51},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TableauPoints p{};
    for (int i = 1; i <= c.marques; ++i) p[static_cast<std::size_t>(i)].LigneArc = 'L';
    if (c.trou) p[static_cast<std::size_t>(c.trou)].LigneArc = c.marqueTrou;
    EXPECT_EQ(NbPointsContour(p), c.points);
    EXPECT_EQ(NbEnregistrementsContour(p), c.enregistrements);
  }
}

}  // namespace
}  // namespace quelor
