/*
 * Checks the three help pages on approach and retract points: their dialog names, their captions
 * numbered 1/3 to 3/3 and the titles of their five figures. It then checks that each figure has
 * the expected size and draws every element inside that size, with at least one approach point and
 * exactly one axis and one origin.
 */
#include "cycles/PagesAide.h"

#include <gtest/gtest.h>

#include <string>

namespace quelor {
namespace {

TEST(PagesAide, PagesEtTitres) {
  const auto& pages = PagesAide();
  const char* const titres[3][5] = {
      {"Ebauche paraxiale extérieure", "Ebauche paraxiale intérieure", "Ebauche et poche NUM 1060",
       "Ebauche de forme CNC NUM CNC GEFANUC 20TA", "Poche/Gorge CNC NUM"},
      {"Défonçage", "Opérations manuelles - Dressage/Gorge extérieure", "Opérations manuelles - Gorge intérieure",
       "Contournage - Finition extérieure", "Contournage - Finition intérieure"},
      {"Cycles de perçage", "Cycle de taraudage", "Mise en butée avant", "Filetage extérieur", "Filetage intérieur"},
  };
  const char* const noms[] = {"HelpPt", "HelpPt1", "HelpPt2"};
  for (std::size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(std::string(pages[p].nom), noms[p]);
    EXPECT_EQ(std::string(pages[p].legende),
              "Aide sur les points d'approche - de retrait - 1er point du contour " + std::to_string(p + 1) + "/3");
    for (std::size_t f = 0; f < 5; ++f) EXPECT_EQ(std::string(pages[p].figures[f].titre), titres[p][f]);
  }
}

// Every picture shows an approach point, its axis and origin, and draws inside its own size; the
// two paraxial roughing pictures are the smaller ones.
TEST(PagesAide, ChaqueImage) {
  for (const PageAide& page : PagesAide()) {
    for (const FigureAide& f : page.figures) {
      SCOPED_TRACE(f.titre);
      // rfind from position 0 can only match at the start of the title, so this is a prefix test.
      // The two paraxial roughing figures are 175 by 126 and all others 224 by 144.
      const bool paraxiale = std::string(f.titre).rfind("Ebauche paraxiale", 0) == 0;
      EXPECT_EQ(f.largeur, paraxiale ? 175 : 224);
      EXPECT_EQ(f.hauteur, paraxiale ? 126 : 144);
      int approches = 0, axes = 0, origines = 0;
      for (const ElementAide& e : f.elements) {
        // An element without points ends the whole test, since an ASSERT returns from the test
        // body.
        ASSERT_FALSE(e.points.empty());
        approches += e.trace == TraceAide::Approche;
        axes += e.trace == TraceAide::Axe;
        origines += e.trace == TraceAide::Origine;
        for (const PointAide& pt : e.points) {
          EXPECT_TRUE(pt.x >= 0 && pt.x <= f.largeur && pt.y >= 0 && pt.y <= f.hauteur) << pt.x << ", " << pt.y;
        }
        // Feed and arrival traces are single segments, so each must have exactly two points.
        if (e.trace == TraceAide::Avance || e.trace == TraceAide::Arrivee) {
          EXPECT_EQ(e.points.size(), 2u);
        }
      }
      EXPECT_GE(approches, 1);
      EXPECT_EQ(axes, 1);
      EXPECT_EQ(origines, 1);
    }
  }
}

}  // namespace
}  // namespace quelor
