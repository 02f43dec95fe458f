#include "editor/FichiersEditeur.h"

#include <gtest/gtest.h>

#include "editor/Rtf.h"

namespace quelor {
namespace {

TEST(FichiersEditeur, NomSelonLeType) {
  struct Cas {
    const char* choisi;
    int type;
    const char* nom;
  };
  const Cas cas[] = {
      {"/p/essai.cn", 4, "/p/essai.CN"},
      {"/p/essai.txt", 1, "/p/essai.ISO"},
      // The extension is replaced or appended, never cut into the name.
      {"/p/PROG", 1, "/p/PROG.ISO"},
      {"/p/a.txt", 4, "/p/a.CN"},
      {"/p/PROG.", 2, "/p/PROG.RUB"},
      {"/p/x.tar.gz", 3, "/p/x.tar.CNC"},
      {"/p.d/PROG", 5, "/p.d/PROG.RTF"},
      {"/p/n.iso", 6, "/p/n.TXT"},
      {"/p/n.iso", 7, "/p/n.TXT"},
      {"/p/n.iso", 0, "/p/n.iso"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomEnregistrement(c.choisi, c.type), c.nom) << c.choisi << " " << c.type;
}

TEST(FichiersEditeur, ExtensionEtRTF) {
  EXPECT_EQ(ExtensionFichier("A.B.iso"), "iso");
  EXPECT_EQ(ExtensionFichier("PROG"), "PROG");
  EXPECT_EQ(ExtensionFichier("A.rtf", true), ".rtf");
  EXPECT_TRUE(NomFichierRTF("/p/Notes.Rtf"));
  EXPECT_FALSE(NomFichierRTF("/p/notes.rtf.iso"));
  EXPECT_FALSE(NomFichierRTF("/d.rtf/PROG"));
}

TEST(FichiersEditeur, OctetsDuTexte) {
  struct Cas {
    const char* nom;
    std::string texte;
    bool enregistrement;
    std::string octets;
  };
  const Cas cas[] = {
      // A program that ends with its line break is written back as it was.
      {"fin de ligne gardée", "%\nN10 G0\n", true, "%\r\nN10 G0\r\n"},
      {"fin de ligne ajoutée", "N10\nN20", true, "N10\r\nN20\r\n"},
      {"texte vide", "", true, "\r\n"},
      {"texte tel quel", "N10\nN20", false, "N10\r\nN20"},
      {"cp1252", "é°\t€", false, "\xE9\xB0\t\x80"},
  };
  for (const Cas& c : cas) EXPECT_EQ(OctetsDuTexte(c.texte, c.enregistrement), c.octets) << c.nom;
}

TEST(FichiersEditeur, OuvrirPuisEnregistrerGardeLesOctets) {
  const std::string programme = "%\r\nO0012 (T\xC9ST)\r\nN10 G0 X10.\r\nM30\r\n";
  EXPECT_EQ(OctetsFichier(TexteDepuisOctets(programme), FormeEnregistrement::Enregistrement, "Courier New"),
            programme);
  // Every line end a reader meets becomes one line break.
  EXPECT_EQ(TexteDepuisOctets("a\r\nb\nc\rd\r\r\n"), "a\nb\nc\nd\n\n");
}

TEST(FichiersEditeur, FichierRTF) {
  const std::string rtf = OctetsFichier("N10\tX\xC3\xA9\n{1}", FormeEnregistrement::RTF, "Courier New");
  EXPECT_TRUE(EstMarqueRtf(rtf));
  EXPECT_EQ(TexteFichier(rtf, true), "N10\tX\xC3\xA9\n{1}");
  // Markup read with another name is plain text; plain text under an RTF name too.
  EXPECT_EQ(TexteFichier("{\\rtf1 a}", false), "{\\rtf1 a}");
  EXPECT_EQ(TexteFichier("N10\r\n", true), "N10\n");
  // A character the code page lacks is dropped.
  EXPECT_EQ(TexteFichier("{\\rtf1 a\\u19968?b}", true), "ab");
}

}  // namespace
}  // namespace quelor
