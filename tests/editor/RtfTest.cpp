/*
 * Checks the RTF round trip. RtfDuTexte turns UTF-8 text into cp1252 RTF with a one-font table,
 * writing tabs as \tab, line ends as \par, braces and backslashes escaped, and other bytes as
 * \'xx. TexteDepuisRtf reads such markup back, skipping tables, info, starred destinations and
 * binary runs.
 */
#include "editor/Rtf.h"

#include <gtest/gtest.h>

namespace quelor {
namespace {

TEST(Rtf, EcritureOctetParOctet) {
  // The written text ends with an extra empty paragraph before the closing brace.
  EXPECT_EQ(RtfDuTexte("N10\tG0 {\\}\n\xC3\xA9\xE2\x82\xAC\n", "Courier New"),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs20 N10\\tab G0 \\{\\\\\\}\\par\r\n\\'e9\\'80\\par\r\n\r\n}\r\n");
  // The font's name cannot end its entry early.
  EXPECT_NE(RtfDuTexte("", "a;b}").find("{\\f0\\fmodern\\fcharset0 ab\\};}"), std::string::npos);
}

TEST(Rtf, AllerRetour) {
  // The texts include no line at all, a text without a final break, and control bytes, each of
  // which must come back byte for byte.
  for (const std::string texte : {"", "a", "\n", "N10 G0\n\nN20\t(X)\n", "\\{}\\par \\'e9",
                                  "\xC3\xA9\xC2\xB0\xE2\x82\xAC\xC5\x93\x01\x7F", "fin sans ligne"}) {
    EXPECT_EQ(TexteDepuisRtf(RtfDuTexte(texte, "Courier New")), texte) << texte;
  }
}

TEST(Rtf, LectureDeBalisesEtrangeres) {
  struct Cas {
    const char* nom;
    const char* rtf;
    const char* texte;
  };
  const Cas cas[] = {
      {"tables et info ignorées",
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "{\\info{\\title T}}\\pard\\b Gras\\b0  fin\\par\r\n}",
       "Gras fin\n"},
      {"destination étoilée", "{\\rtf1 a{\\*\\generator Riched20;}b}", "ab"},
      {"unicode et repli", "{\\rtf1\\uc1 \\u233?\\u-3913?x{\\uc2\\u8364 ab}c}",
       "\xC3\xA9\xEF\x82\xB7x\xE2\x82\xAC" "c"},
      {"symboles", "{\\rtf1 a\\~b\\_c\\-d\\emdash\\lquote}", "a\xC2\xA0" "b-cd\xE2\x80\x94\xE2\x80\x98"},
      {"ligne et tabulation", "{\\rtf1 a\\line b\\tab c\\\r\nd}", "a\nb\tc\nd"},
      {"paramètre négatif et délimiteur", "{\\rtf1\\li-20 x\\fs24y}", "xy"},
      {"binaire sauté", "{\\rtf1 a{\\pict\\bin3 }{}b}c}", "ac"},
      {"octets 8 bits bruts", "{\\rtf1 \xE9t\xE9}", "\xC3\xA9t\xC3\xA9"},
      {"accolade fermante en trop", "{\\rtf1 a}}b", "ab"},
      {"échappement tronqué", "{\\rtf1 a\\'e", "a"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteDepuisRtf(c.rtf), c.texte) << c.nom;
}

}  // namespace
}  // namespace quelor
