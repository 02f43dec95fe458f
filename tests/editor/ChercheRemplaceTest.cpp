/*
 * Tests find and replace in the editor against an in-memory text area and a scripted host that
 * records each message and plays back queued answers. ChercheTexte and RemplaceTexte take the
 * area, the host and a ChoixRecherche whose first field picks one-by-one, replace-all or
 * cancelled. Checks cover message texts, positions counted with two per line break, the selection
 * left behind, balanced undo groups and how many times the text is read.
 */
#include "editor/ChercheRemplace.h"

#include <gtest/gtest.h>

#include "base/Cp1252.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// A text area in memory: its text, its selection, and the groups of changes it saw.
class ZoneMemoire : public ZoneTexte {
 public:
  explicit ZoneMemoire(std::u16string t) : texte(std::move(t)) {}
  std::u16string Texte() const override {
    // Counts reads so tests can check that a cancelled or empty search never reads the text and a
    // replace-all reads it once.
    ++lectures;
    return texte;
  }
  void Selectionne(std::size_t d, std::size_t l) override {
    debut = d;
    longueur = l;
  }
  void RemplaceSelection(std::u16string_view t) override {
    texte.replace(debut, longueur, t);
    // The caret lands after the inserted text with nothing selected, which the all-No test checks
    // through longueur.
    debut += t.size();
    longueur = 0;
  }
  void DonneFocus() override {}
  // DebutGroupe raises groupes and FinGroupe lowers it, so zero after a run means every opened
  // group was closed.
  void DebutGroupe() override { ++groupes; }
  void FinGroupe() override { --groupes; }

  std::u16string texte;
  std::size_t debut = 0, longueur = 0;
  mutable int lectures = 0;
  int groupes = 0;
};

// Widens each UTF-16 unit to a code point, which is enough for these texts without surrogate
// pairs, so failures print readable UTF-8.
std::string U8(std::u16string_view t) { return VersUtf8(std::u32string(t.begin(), t.end())); }

// The arguments are, in order: the kind of run, the searched string, the replacement, whole word
// and case.
ChoixRecherche Choix(int resultat, std::string s, std::string r = {}, bool mot = false, bool casse = false) {
  return {resultat, std::move(s), std::move(r), mot, casse};
}

// The positions the find offers, answering Yes to each question.
std::vector<std::string> Trouvees(std::u16string texte, const ChoixRecherche& choix, test::HoteScripte& hote) {
  ZoneMemoire zone(std::move(texte));
  // Fifty Yes answers cover every hit in these texts, so the search runs to the end and the
  // closing message comes last.
  hote.reponses.assign(50, kRepOui);
  ChercheTexte(zone, hote, choix);
  return hote.Textes();
}

// The closing text for "aa" with neither option; note the two blanks before its last sentence.
const std::string kNonTrouvee =
    "La chaîne de recherche <aa> n'a pas été trouvée. La chaîne n'a pas été recherchée comme mot entier. Il "
    "n'a pas été tenu compte de la casse.  La recherche est terminée.";

TEST(Chercher, ChevauchementsPositionsEtMessageFinal) {
  test::HoteScripte hote;
  // Hits at 1 and 2 in "aaa" show that the next search starts one past the previous hit's start,
  // so overlapping hits are each offered.
  EXPECT_EQ(Trouvees(u"aaa", Choix(kRechercheUne, "aa"), hote),
            (std::vector<std::string>{"La chaîne a été trouvée en position 1. Poursuivre la recherche ?",
                                      "La chaîne a été trouvée en position 2. Poursuivre la recherche ?",
                                      kNonTrouvee}));
  for (const test::MessageVu& m : hote.messages) EXPECT_EQ(m.titre, "Rechercher");
  EXPECT_EQ(hote.messages[0].icone, Icone::Question);
  EXPECT_EQ(hote.messages[0].boutons, Boutons::OuiNon);
  EXPECT_EQ(hote.messages[0].defaut, 1);
  EXPECT_EQ(hote.messages[2].icone, Icone::Information);
  EXPECT_EQ(hote.messages[2].boutons, Boutons::OK);
}

TEST(Chercher, CasMotEntierEtFinsDeLigne) {
  struct Cas {
    const char* nom;
    std::u16string texte;
    ChoixRecherche choix;
    std::vector<std::size_t> positions;
  };
  // Positions are one-based. For "N10\nN20\nN30", the second N is at 3 + 2 + 1 = 6 and the third
  // at 11.
  const Cas cas[] = {
      {"sans la casse, les capitales sont trouvées", u"G0 x10 X20", Choix(kRechercheUne, "x"), {4, 8}},
      {"avec la casse, non", u"G0 x10 X20", Choix(kRechercheUne, "x", "", false, true), {4}},
      {"les capitales accentuées aussi", u"ÉTÉ été", Choix(kRechercheUne, "été"), {1, 5}},
      // A line break counts two, as the file's CR LF.
      {"positions avec CR LF", u"N10\nN20\nN30", Choix(kRechercheUne, "N"), {1, 6, 11}},
      // Blanks on each side: not at the ends of the text, nor next to a line end.
      {"mot entier", u"M3 G0 M3 X\nM3 x M3 y", Choix(kRechercheUne, "M3", "", true), {6, 17}},
      {"mot entier collé", u"M3M3 M3", Choix(kRechercheUne, "M3", "", true), {}},
      {"texte vide", u"", Choix(kRechercheUne, "a"), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::HoteScripte hote;
    const auto textes = Trouvees(c.texte, c.choix, hote);
    // One question per hit plus the closing message.
    ASSERT_EQ(textes.size(), c.positions.size() + 1);
    for (std::size_t i = 0; i < c.positions.size(); ++i)
      EXPECT_EQ(textes[i], "La chaîne a été trouvée en position " + std::to_string(c.positions[i]) +
                               ". Poursuivre la recherche ?");
  }
}

TEST(Chercher, SelectionDuHitEtArretSurNon) {
  test::HoteScripte hote;
  // " cx" matches " cX" at area index 4 (a, break, b, X, blank). The message says 6: one-based,
  // plus one for the break counted twice.
  ZoneMemoire zone(u"a\nbX cX cx");
  hote.reponses = {kRepNon};
  ChercheTexte(zone, hote, Choix(kRechercheUne, " cx", "", false, false));
  // The hit selected in the area's own count (a line break one character); the message counts two.
  ASSERT_EQ(hote.Textes().size(), 1u);
  EXPECT_EQ(hote.Textes()[0], "La chaîne a été trouvée en position 6. Poursuivre la recherche ?");
  EXPECT_EQ(zone.debut, 4u);
  EXPECT_EQ(zone.longueur, 3u);

  // Whole word and case in the closing text; S shown with its blanks.
  test::HoteScripte h2;
  Trouvees(u"x", Choix(kRechercheUne, "T1", "", true, true), h2);
  EXPECT_EQ(h2.Textes().back(),
            "La chaîne de recherche < T1 > n'a pas été trouvée. La chaîne a été recherchée comme mot entier. Il a "
            "été tenu compte de la casse.  La recherche est terminée.");
}

TEST(Chercher, AnnuleOuChaineVideNeFaitRien) {
  // A cancelled choice, a replace-all passed to the find, and an empty string, with or without
  // whole word, all end before any message or read.
  for (const ChoixRecherche& choix : {Choix(kRechercheAnnulee, "a"), Choix(kRemplacerTout, "a"),
                                      Choix(kRechercheUne, ""), Choix(kRechercheUne, "", "", true)}) {
    test::HoteScripte hote;
    ZoneMemoire zone(u"aaa");
    ChercheTexte(zone, hote, choix);
    EXPECT_TRUE(hote.messages.empty());
    EXPECT_EQ(zone.lectures, 0);
  }
}

// The replace summary's wording differs from the find's: it begins in lower case, says "cherchée"
// and "prise en compte", and has two blanks after "remplacée".
std::string Resume(const char* s, int trouvees, int remplacees, const char* mot = "n'a pas",
                   const char* casse = "n'a pas") {
  return std::string("la chaîne de recherche <") + s + "> n'a pas été trouvée. La chaîne " + mot +
         " été cherchée comme mot entier. La casse " + casse +
         " été prise en compte.  La recherche est terminée. La chaîne de recherche a été trouvée " +
         std::to_string(trouvees) + " fois et remplacée  " + std::to_string(remplacees) + " fois.";
}

TEST(Remplacer, ToutEnUnGroupe) {
  struct Cas {
    const char* nom;
    std::u16string avant;
    ChoixRecherche choix;
    std::u16string apres;
    int nombre;
  };
  // Each case runs in one undo group, reads the text once and shows a single summary whose two
  // counts are equal.
  const Cas cas[] = {
      {"trois", u"T1 T1\nT1", Choix(kRemplacerTout, "t1", "T2"), u"T2 T2\nT2", 3},
      // The search resumes right after each replacement: touching hits are all replaced.
      {"hits qui se touchent", u"X1X1", Choix(kRemplacerTout, "X1", "X2"), u"X2X2", 2},
      {"remplacement plus long qui contient la chaîne", u"aa", Choix(kRemplacerTout, "a", "aa"), u"aaaa", 2},
      {"remplacement vide", u"G0 G0 X", Choix(kRemplacerTout, "G0 "), u"X", 2},
      {"mot entier", u"a b b c", Choix(kRemplacerTout, "b", "Z", true), u"a Z b c", 1},
      {"avec la casse", u"ab AB", Choix(kRemplacerTout, "AB", "x", false, true), u"ab x", 1},
      // What the text cannot hold is dropped from the replacement.
      {"hors cp1252", u"a", Choix(kRemplacerTout, "a", "b\u4E00c"), u"bc", 1},
      {"texte vide", u"", Choix(kRemplacerTout, "a", "b"), u"", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::HoteScripte hote;
    ZoneMemoire zone(c.avant);
    RemplaceTexte(zone, hote, c.choix);
    EXPECT_EQ(U8(zone.texte), U8(c.apres));
    EXPECT_EQ(zone.lectures, 1);  // one copy of the text for the whole run
    EXPECT_EQ(zone.groupes, 0);
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].titre, "Remplacer");
    EXPECT_EQ(hote.messages[0].icone, Icone::Information);
    // With whole word, the summary shows the string with its blanks.
    const std::string s = c.choix.motEntier ? " " + c.choix.cherche + " " : c.choix.cherche;
    EXPECT_EQ(hote.messages[0].texte, Resume(s.c_str(), c.nombre, c.nombre, c.choix.motEntier ? "a" : "n'a pas",
                                             c.choix.respecteCasse ? "a" : "n'a pas"));
  }
}

TEST(Remplacer, UnParUnQuestionsEtReponses) {
  test::HoteScripte hote;
  ZoneMemoire zone(u"X1\nX1X1 X1");
  // Replace the first, keep going; refuse the second; replace the third and stop there.
  hote.reponses = {kRepOui, kRepOui, kRepNon, kRepOui, kRepNon};
  RemplaceTexte(zone, hote, Choix(kRechercheUne, "X1", "Y22"));
  // The second X1 was at 6 after "Y22" and the counted break; the third was at 8 and was replaced
  // before the final No stopped the run.
  EXPECT_EQ(U8(zone.texte), "Y22\nX1Y22 X1");
  EXPECT_EQ(hote.Textes(),
            (std::vector<std::string>{
                "Le texte en position  1 doit-il être remplacé ?",
                "Le texte a été trouvé en position  1 et remplacé. Voulez-vous poursuivre la recherche et le "
                "remplacement ?",
                "Le texte en position  6 doit-il être remplacé ?",
                "Le texte en position  8 doit-il être remplacé ?",
                "Le texte a été trouvé en position  8 et remplacé. Voulez-vous poursuivre la recherche et le "
                "remplacement ?"}));
  for (const test::MessageVu& m : hote.messages) {
    EXPECT_EQ(m.icone, Icone::Question);
    EXPECT_EQ(m.boutons, Boutons::OuiNon);
    EXPECT_EQ(m.defaut, 1);
  }
  EXPECT_EQ(zone.groupes, 0);

  // No to every hit: the summary counts the hits and no replacement.
  test::HoteScripte h2;
  ZoneMemoire z2(u"aXa");
  h2.reponses = {kRepNon, kRepNon};
  RemplaceTexte(z2, h2, Choix(kRechercheUne, "a", "b"));
  EXPECT_EQ(U8(z2.texte), "aXa");
  // All hits refused: the summary counts 2 found and 0 replaced, and nothing is left selected.
  EXPECT_EQ(h2.Textes().back(), Resume("a", 2, 0));
  EXPECT_EQ(z2.longueur, 0u);
}

TEST(Remplacer, AnnuleOuChaineVideNeFaitRien) {
  // A cancelled choice or an empty string, in either mode, shows nothing and leaves the text as it
  // was.
  for (const ChoixRecherche& choix : {Choix(kRechercheAnnulee, "a", "b"), Choix(kRemplacerTout, "", "b"),
                                      Choix(kRechercheUne, "", "b", true)}) {
    test::HoteScripte hote;
    ZoneMemoire zone(u"aaa");
    RemplaceTexte(zone, hote, choix);
    EXPECT_TRUE(hote.messages.empty());
    EXPECT_EQ(U8(zone.texte), "aaa");
  }
}

}  // namespace
}  // namespace quelor
