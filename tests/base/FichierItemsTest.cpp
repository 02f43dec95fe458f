/*
 * Tests the conversion between UTF-8 text and one-byte cp1252, then the item file format built on
 * it. EcrivainItems chains numbers and quoted texts, separated by commas, and FinLigne ends each
 * line with CR LF. LecteurItems then reads the bytes back by typed calls that must follow the
 * written order and kinds. A read past the last item, of the wrong kind or out of range throws
 * ErreurLecture.
 */
#include "base/FichierItems.h"

#include <gtest/gtest.h>

#include "base/Cp1252.h"

namespace quelor {
namespace {

TEST(Cp1252, AllerRetour) {
  const std::string texte = "Matière : ACIER € œ “x” ÿ";
  bool perte = false;
  const std::string octets = VersCp1252(texte, &perte);
  EXPECT_FALSE(perte);
  // Each character becomes exactly one byte, so the byte count equals the count of code points.
  EXPECT_EQ(octets.size(), VersU32(texte).size());
  EXPECT_EQ(static_cast<unsigned char>(octets[4]), 0xE8);  // è
  EXPECT_EQ(DepuisCp1252(octets), texte);
  // Every byte survives the trip, the five undefined ones included.
  std::string tous;
  for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
  EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
  EXPECT_FALSE(TenuEnCp1252("日本"));
  // A character outside the code page becomes '?' and sets the loss flag.
  EXPECT_EQ(VersCp1252("a日", &perte), "a?");
  EXPECT_TRUE(perte);
  EXPECT_EQ(Majuscules("essai é ç"), "ESSAI É Ç");
}

TEST(FichierItems, EcritureDesLignes) {
  EcrivainItems e;
  e.Nombre(2.f).FinLigne();
  e.Nombre(0).Nombre(0).Texte("").Nombre(100.0).Texte("AUCUN.FCT").Texte("").FinLigne();
  e.Texte("é").Nombre(0.5f).Nombre(-20).FinLigne();
  // Per the expected bytes, a whole number loses its point and a fraction loses its leading zero
  // (.5); texts are always quoted.
  EXPECT_EQ(e.Octets(), "2\r\n0,0,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\xE9\",.5,-20\r\n");
}

TEST(FichierItems, TexteSansGuillemetNiControle) {
  EcrivainItems e;
  e.Texte("a\"b\rc").FinLigne();
  // A quote or a control character inside a text is dropped, not escaped, so the written item
  // always reads back as one text.
  EXPECT_EQ(e.Octets(), "\"abc\"\r\n");
}

TEST(FichierItems, AllerRetour) {
  EcrivainItems e;
  e.Texte("G40 G80, M5").Nombre(-0.25f).Nombre(32767).FinLigne();
  e.Nombre(1.0 / 3.0).Texte("").Nombre(1e-5f).FinLigne();
  LecteurItems l(e.Octets());
  EXPECT_EQ(l.Texte(), "G40 G80, M5");
  EXPECT_FLOAT_EQ(l.Simple(), -0.25f);
  EXPECT_EQ(l.Entier16(), 32767);
  EXPECT_NEAR(l.Double(), 1.0 / 3.0, 1e-15);  // 15 significant digits
  EXPECT_EQ(l.Texte(), "");
  EXPECT_FLOAT_EQ(l.Simple(), 1e-5f);
  EXPECT_TRUE(l.Fin());
  // Reading past the last item throws; it does not give an empty text.
  EXPECT_THROW(l.Texte(), ErreurLecture);
}

TEST(FichierItems, ItemsAQuelqueLigneQuIlsSoient) {
  // The same items on one line, on several, with LF or CR ends and blanks before them.
  const char* fichiers[] = {
      "\"a\",1,2.5,\"b\"\r\n",
      "\"a\"\r\n1\r\n2.5\r\n\"b\"\r\n",
      "  \"a\" ,  1,2.5\n\"b\"",
      "\"a\"\r1,2.5\r\"b\"\r",
  };
  for (const char* f : fichiers) {
    SCOPED_TRACE(f);
    LecteurItems l(f);
    EXPECT_EQ(l.Texte(), "a");
    EXPECT_EQ(l.Entier16(), 1);
    EXPECT_FLOAT_EQ(l.Simple(), 2.5f);
    EXPECT_EQ(l.Texte(), "b");
    EXPECT_THROW(l.Texte(), ErreurLecture);
  }
}

TEST(FichierItems, TexteNuEtLigneVide) {
  // An unquoted text runs to the comma or the line end, trailing backslash kept.
  LecteurItems l("C:\\Quelor\\\r\n\r\nabc def,x\r\n 1 \r\n");
  EXPECT_EQ(l.Texte(), "C:\\Quelor\\");
  EXPECT_EQ(l.Texte(), "");  // an empty line gives an empty text
  EXPECT_EQ(l.Texte(), "abc def");
  EXPECT_EQ(l.Texte(), "x");
  EXPECT_EQ(l.Entier16(), 1);  // blanks around a bare number
}

TEST(FichierItems, FichierAbime) {
  const std::pair<const char*, const char*> cas[] = {
      {"abc\r\n", "a text where a number is expected"},
      {"40000\r\n", "a 16-bit integer out of range"},
      {"1e39\r\n", "a single out of range"},
      {"", "an empty file"},
  };
  for (const auto& [f, pourquoi] : cas) {
    LecteurItems l(f);
    // Each case fails on its very first read.
    EXPECT_THROW(l.Entier16(), ErreurLecture) << pourquoi;
  }
  LecteurItems l("1e39");
  EXPECT_THROW(l.Simple(), ErreurLecture);
  LecteurItems arrondi("2.5,3.5");
  // 2.5 gives 2 and 3.5 gives 4: a half rounds to the even integer.
  EXPECT_EQ(arrondi.Entier16(), 2);
  EXPECT_EQ(arrondi.Entier16(), 4);
}

}  // namespace
}  // namespace quelor
