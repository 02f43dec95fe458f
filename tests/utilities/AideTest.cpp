/*
 * Checks the help helpers: keyword links read out of an HTML help page and filtered by prefix, the
 * links file read from a folder, and addresses turned into ones that may be opened. A
 * parameterized table feeds MotsClesAide odd markup, cut pages, huge links and runs of entities,
 * then compares the keyword and anchor pairs it reads, in order. The shipped help page is used to
 * check that each of its keywords has a target.
 */
#include "utilities/Aide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Dossier.h"

namespace quelor {
namespace {

// Only links of class "motcle" count, whatever the case of the tag and attribute names. The
// keyword is trimmed and its entities decoded, and the anchor is the href after its "#".
TEST(Aide, MotsClesDeLaPage) {
  const std::string html =
      "<p>texte <a href=\"#x\">pas un mot clé</a></p><ul>"
      "<li><a class=\"motcle\" href=\"#projet\">Projet</a></li>"
      "<li><A CLASS=\"motcle\" HREF=\"#img\"> Impression d&#39;une image </a></li>"
      "<li><a class=\"motcle\" href=\"#cao\">C.A.O. &amp; dessins</a></li></ul>";
  const std::vector<MotCle> mots = MotsClesAide(html);
  ASSERT_EQ(mots.size(), 3u);
  EXPECT_EQ(mots[0].mot, "Projet");
  EXPECT_EQ(mots[0].ancre, "projet");
  EXPECT_EQ(mots[1].mot, "Impression d'une image");
  EXPECT_EQ(mots[2].mot, "C.A.O. & dessins");

  // The prefix "  im" finds "Impression d'une image" alone, so its leading blanks are dropped and
  // case is ignored; an empty prefix keeps all three keywords.
  const auto trouves = MotsClesCommencantPar(mots, "  im");
  ASSERT_EQ(trouves.size(), 1u);
  EXPECT_EQ(trouves[0].ancre, "img");
  EXPECT_EQ(MotsClesCommencantPar(mots, "").size(), 3u);
  EXPECT_TRUE(MotsClesCommencantPar(mots, "zz").empty());
}

struct CasLiens {
  const char* nom;
  std::string html;
  std::vector<std::pair<std::string, std::string>> attendus;  // keyword, anchor
};

class LiensMotsCles : public ::testing::TestWithParam<CasLiens> {};

// Pairs are compared in page order, so a link read in excess, missing or out of place fails the
// case.
TEST_P(LiensMotsCles, Lus) {
  std::vector<std::pair<std::string, std::string>> lus;
  for (const MotCle& m : MotsClesAide(GetParam().html)) lus.emplace_back(m.mot, m.ancre);
  EXPECT_EQ(lus, GetParam().attendus);
}

// Used below as a keyword, as an anchor and as the text of an unclosed link.
const std::string kLong(50000, 'x');

std::string Repete(std::string_view motif, std::size_t fois) {
  std::string t;
  t.reserve(motif.size() * fois);
  for (std::size_t i = 0; i < fois; ++i) t += motif;
  return t;
}
// 400 000 copies of the five bytes "&amp;" make 2 000 000 bytes, which decode to 400 000 '&', the
// expected size divided by 5.
const std::string kEntites = Repete("&amp;", 400000);

// Each case's nom becomes its test name, so names must stay unique and hold only letters, digits
// or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, LiensMotsCles,
    ::testing::Values(
        CasLiens{"Normal", "<a class=\"motcle\" href=\"#a\">Alpha</a><a class=\"motcle\" href=\"#b\">Beta</a>",
                 {{"Alpha", "a"}, {"Beta", "b"}}},
        // Blanks of every kind between the parts and before the ">", the link in capitals.
        CasLiens{"BlancsEtCasse", "<A\r\n\tCLASS=\"MotCle\"  HREF=\"#x y\"\n>Mot\nclé</A>", {{"Mot\nclé", "x y"}}},
        CasLiens{"MotVide", "<a class=\"motcle\" href=\"#a\">  </a><a class=\"motcle\" href=\"#b\">B</a>",
                 {{"B", "b"}}},
        CasLiens{"AncreVide", "<a class=\"motcle\" href=\"#\">A</a>", {}},
        CasLiens{"SansFermeture", "<a class=\"motcle\" href=\"#a\">A<a class=\"motcle\" href=\"#b\">B</a>",
                 {{"B", "b"}}},
        CasLiens{"AncreSansGuillemetFinal", "<a class=\"motcle\" href=\"#a>A</a>", {}},
        CasLiens{"SansBlancApresA", "<aclass=\"motcle\" href=\"#a\">A</a>", {}},
        CasLiens{"AutreClasse", "<a class=\"lien\" href=\"#a\">A</a><abbr>x</abbr>", {}},
        CasLiens{"BalisesDansLeMot", "<a class=\"motcle\" href=\"#a\"><b>A</b></a>", {}},
        CasLiens{"PageCoupee", "<a class=\"motcle\" href=\"#a\">A</", {}},
        // Links of 50 000 characters: read whole, the page after them too.
        CasLiens{"MotImmense", "<a class=\"motcle\" href=\"#a\">" + kLong + "</a><a class=\"motcle\" href=\"#b\">B</a>",
                 {{kLong, "a"}, {"B", "b"}}},
        CasLiens{"AncreImmense", "<a class=\"motcle\" href=\"#" + kLong + "\">A</a>", {{"A", kLong}}},
        CasLiens{"BlancsImmenses", "<a" + std::string(50000, ' ') + "class=\"motcle\" href=\"#a\">A</a>", {{"A", "a"}}},
        CasLiens{"ImmenseSansFin", "<a class=\"motcle\" href=\"#a\">" + kLong, {}},
        CasLiens{"Entites", "<a class=\"motcle\" href=\"#a\">&lt;&gt;&quot;&#39;&apos;a&nbsp;b&amp;</a>",
                 {{"<>\"''a b&", "a"}}},
        // One decoding, as a browser's: "&amp;lt;" shows "&lt;"; what is no known entity stays.
        CasLiens{"EntiteUneFois", "<a class=\"motcle\" href=\"#a\">&amp;lt;&amp;amp;</a>", {{"&lt;&amp;", "a"}}},
        CasLiens{"EntitesInconnuesOuCoupees", "<a class=\"motcle\" href=\"#a\">&eacute;&&am;&amp</a>",
                 {{"&eacute;&&am;&amp", "a"}}},
        // Two megabytes of entities, decoded end to end (see bench/AideBench.cpp for the time).
        CasLiens{"EntitesImmenses", "<a class=\"motcle\" href=\"#a\">" + kEntites + "</a>",
                 {{std::string(kEntites.size() / 5, '&'), "a"}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Aide, LaPageLivreeALesSiens) {
  // The shipped page sits two folders above the fixtures folder. Each keyword's anchor must match
  // an <a name="..."> target, and "sim" must begin exactly one keyword.
  const std::string page = test::Lit(std::string(QUELOR_FIXTURES) + "/../../share/QUELOR.HLP");
  const std::vector<MotCle> mots = MotsClesAide(page);
  ASSERT_GE(mots.size(), 10u);
  // Every keyword leads to a section of the page.
  for (const MotCle& m : mots)
    EXPECT_NE(page.find("<a name=\"" + m.ancre + "\">"), std::string::npos) << m.mot;
  EXPECT_EQ(MotsClesCommencantPar(mots, "sim").size(), 1u);
}

TEST(Aide, Liens) {
  test::DossierTemporaire d;
  // Shipped empty: every link is empty.
  test::Ecrit(d / "Liens.cfg", "");
  // An empty file gives four empty links and no online help address.
  Liens l = LitLiens(d.Chemin());
  EXPECT_EQ(l.site + l.didacticiel + l.mail + l.serveurAide, "");
  EXPECT_EQ(AdresseAideEnLigne(l), "");

  // liens.CFG is found once Liens.cfg is gone, so the file name is matched without case. Lines end
  // with CRLF or LF, and the blank second line leaves didacticiel empty. The server's doubled
  // final slash becomes a single one before the fixed help path.
  test::Ecrit(d / "liens.CFG", "https://quelor.example/\r\n\r\natelier@quelor.example\nhttp://aide.example//");
  std::filesystem::remove(d / "Liens.cfg");
  l = LitLiens(d.Chemin());
  EXPECT_EQ(l.site, "https://quelor.example/");
  EXPECT_EQ(l.didacticiel, "");
  EXPECT_EQ(l.mail, "atelier@quelor.example");
  EXPECT_EQ(AdresseAideEnLigne(l), "http://aide.example/QueLor/Menu_QueLor.htm");
}

TEST(Aide, SeulsHttpHttpsEtMailtoOuvrent) {
  struct Cas {
    const char* adresse;
    bool web;
  };
  for (const Cas& c : {Cas{"https://a.example/x", true}, Cas{"HTTP://a.example", true}, Cas{"http://", false},
                       Cas{"file:///etc/passwd", false}, Cas{"javascript:alert(1)", false},
                       Cas{"/usr/bin/xterm", false}, Cas{"https://a.example/x y", false}, Cas{"", false}})
    EXPECT_EQ(!AdresseWeb(c.adresse).empty(), c.web) << c.adresse;
  // AdresseMail adds "mailto:" when it is missing and keeps one already there; it gives empty for
  // empty text or for text that is no address.
  EXPECT_EQ(AdresseMail("atelier@quelor.example"), "mailto:atelier@quelor.example");
  EXPECT_EQ(AdresseMail("mailto:a@b.example"), "mailto:a@b.example");
  EXPECT_EQ(AdresseMail(""), "");
  EXPECT_EQ(AdresseMail("pas une adresse"), "");
}

}  // namespace
}  // namespace quelor
