/*
 * Checks the file utility's copy, deletion, renaming and folder handling, each run against a
 * scratch folder holding a source and a target. The fixture's SuiviFichiers records every
 * confirmation text, count and refresh that the operations report, and it answers confirmations
 * from a queue the test fills. HoteScripte records the message boxes and answers input prompts
 * from its own queues. Copy and deletion must keep their mode flag set while asking, and the tests
 * check that it is back at 0 afterwards.
 */
#include "utilities/OperationsFichiers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

class Utilitaire : public ::testing::Test {
 protected:
  void SetUp() override {
    source = dossier / "source";
    cible = dossier / "cible";
    fs::create_directories(source);
    fs::create_directories(cible);
    // Each source file holds "neuf " followed by its name, so a copied file can be told apart from
    // a target file holding "ancien".
    for (const char* nom : {"A.QLR", "CYCLE1.DEF", "CYCLE2.DEF"}) test::Ecrit(source + "/" + nom, std::string("neuf ") + nom);
    suivi.confirme = [this](const std::string& texte) {
      questions.push_back(texte);
      // The two mode flags must sum to 1 while a question shows, so the running operation keeps
      // its flag set during confirmation.
      EXPECT_EQ(etat.ModeCopie + etat.ModeSuppression, 1);
      // An empty queue answers 4, which the cases below treat as cancel, so an unplanned question
      // cancels the run.
      const int r = reponses.empty() ? 4 : reponses.front();
      if (!reponses.empty()) reponses.erase(reponses.begin());
      return r;
    };
    suivi.compteur = [this](int n) { compteurs.push_back(n); };
    suivi.rafraichit = [this] { ++rafraichis; };
  }
  std::string Cible(const std::string& nom) { return test::Lit(cible + "/" + nom); }
  // Passes the list size as the selection count; tests that call CopieFichiers directly pass 0 to
  // mean that nothing is selected.
  void Copie(const std::vector<std::string>& noms) {
    CopieFichiers(etat, hote, source, cible, noms, static_cast<int>(noms.size()), suivi);
  }

  test::DossierTemporaire dossier;
  std::string source, cible;
  EtatPartage etat;
  test::HoteScripte hote;
  SuiviFichiers suivi;
  std::vector<int> reponses;
  std::vector<std::string> questions;
  std::vector<int> compteurs;
  int rafraichis = 0;
};

const std::vector<std::string> kTrois = {"A.QLR", "CYCLE1.DEF", "CYCLE2.DEF"};

// With no file already at the target there is no question, the counter reports 1, 2, 3, and a
// single box titled "Message" shows.
TEST_F(Utilitaire, CopieSansConflit) {
  Copie(kTrois);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(compteurs, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Cible("CYCLE2.DEF"), "neuf CYCLE2.DEF");
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Les fichiers ont été correctement copiés !"});
  EXPECT_EQ(hote.messages[0].titre, "Message");
  EXPECT_EQ(etat.ModeCopie, 0);
}

// Each answer of the confirmation, the second file existing at the target (in another case).
TEST_F(Utilitaire, CopieChaqueReponse) {
  struct Cas {
    const char* nom;
    int reponse;
    const char* cycle1;     // CYCLE1.DEF at the target afterwards
    bool troisiemeCopie;    // CYCLE2.DEF copied
    const char* message;
  };
  const Cas cas[] = {
      {"remplacer", 1, "neuf CYCLE1.DEF", true, "Les fichiers ont été correctement copiés !"},
      {"tout remplacer", 2, "neuf CYCLE1.DEF", true, "Les fichiers ont été correctement copiés !"},
      {"sauter: la suite est copiée, la fin dit l'échec", 3, "ancien", true,
       "Les fichiers n'ont pas pu être copiés correctement !"},
      {"annuler: les fichiers déjà copiés restent", 4, "ancien", false, "Opération annulée"},
  };
  // Each case rebuilds the target with a lowercase cycle1.def holding "ancien". The question names
  // CYCLE1.DEF, so the existing file is found without regard to case, and a replacing answer
  // writes into cycle1.def. Answers 1 and 2 replace it. Answer 3 skips it but still copies
  // CYCLE2.DEF and ends with the failure text. Answer 4 stops after A.QLR.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(cible);
    fs::create_directories(cible);
    test::Ecrit(cible + "/cycle1.def", "ancien");
    hote.messages.clear();
    questions.clear();
    reponses = {c.reponse};
    Copie(kTrois);
    ASSERT_EQ(questions.size(), 1u);
    // The text is matched byte for byte: two spaces before the name, and "\r" as the line break.
    EXPECT_EQ(questions[0], "Le fichier destination  CYCLE1.DEF existe\rLe remplacer ?   Confirmez ?");
    EXPECT_EQ(Cible("cycle1.def"), c.cycle1);
    EXPECT_FALSE(fs::exists(cible + "/CYCLE1.DEF")) << "no twin in another case";
    EXPECT_EQ(Cible("A.QLR"), "neuf A.QLR");
    EXPECT_EQ(fs::exists(cible + "/CYCLE2.DEF"), c.troisiemeCopie);
    EXPECT_EQ(hote.Textes(), std::vector<std::string>{c.message});
    EXPECT_EQ(etat.ModeCopie, 0);
  }
}

// Answer 2 to the first conflict, A.QLR, covers CYCLE2.DEF too, so there is one question and
// CYCLE2.DEF is overwritten.
TEST_F(Utilitaire, ToutRemplacerNeDemandePlus) {
  test::Ecrit(cible + "/A.QLR", "ancien");
  test::Ecrit(cible + "/CYCLE2.DEF", "ancien");
  reponses = {2};
  Copie(kTrois);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(Cible("CYCLE2.DEF"), "neuf CYCLE2.DEF");
}

// The same folder, whatever the text of its path, stops the copy at the first file.
TEST_F(Utilitaire, CopieSurLuiMeme) {
  // A symlink to the source gives a target path whose text differs but whose folder is the same.
  // The run stops before any file, with no count and the source untouched, and shows a Question
  // box.
  fs::create_directory_symlink(source, dossier / "lien");
  CopieFichiers(etat, hote, source, dossier / "lien", kTrois, 3, suivi);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{
                               "Le répertoire de destination est identique à celui d'origine!\r Interruption de "
                               "l'opération de copie !"});
  EXPECT_EQ(hote.messages[0].icone, Icone::Question);
  EXPECT_TRUE(compteurs.empty());
  EXPECT_EQ(test::Lit(source + "/A.QLR"), "neuf A.QLR");
}

TEST_F(Utilitaire, CopieRefuseeOuRatee) {
  // A count of 0 means nothing is selected, giving a prompt and no count.
  CopieFichiers(etat, hote, source, cible, kTrois, 0, suivi);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Veuillez sélectionner les  fichiers à copier !"});
  EXPECT_TRUE(compteurs.empty());

  // A target that cannot be written ends the run at that file; the files before stay.
  hote.messages.clear();
  // With CYCLE1.DEF gone from the source, the second copy fails, so the counter stops at 1 and
  // CYCLE2.DEF is not copied.
  fs::remove(source + "/CYCLE1.DEF");
  Copie(kTrois);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Les fichiers n'ont pas pu être copiés correctement !"});
  EXPECT_EQ(compteurs, std::vector<int>{1});
  EXPECT_FALSE(fs::exists(cible + "/CYCLE2.DEF"));
  EXPECT_EQ(etat.ModeCopie, 0);
}

TEST_F(Utilitaire, Suppression) {
  // Delete, skip (asked again for the next), then delete all.
  test::Ecrit(source + "/D.ISO", "x");
  // The answers go 1 on A.QLR, 3 on CYCLE1.DEF and 2 on CYCLE2.DEF, which also takes D.ISO
  // unasked. That makes three questions, and the counter counts only the three deleted files.
  reponses = {1, 3, 2};
  SupprimeFichiers(etat, hote, source, {"A.QLR", "CYCLE1.DEF", "CYCLE2.DEF", "D.ISO"}, 4, suivi);
  ASSERT_EQ(questions.size(), 3u);
  // The question holds the full path after a "\r" line break.
  EXPECT_EQ(questions[0], "Supprimer le fichier \r" + source + "/A.QLR ?");
  EXPECT_FALSE(fs::exists(source + "/A.QLR"));
  EXPECT_TRUE(fs::exists(source + "/CYCLE1.DEF"));
  EXPECT_FALSE(fs::exists(source + "/CYCLE2.DEF"));
  EXPECT_FALSE(fs::exists(source + "/D.ISO"));
  EXPECT_EQ(compteurs, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Les fichiers ont été supprimés !"});
  EXPECT_EQ(etat.ModeSuppression, 0);

  // Skipping the last file says nothing; cancelling says so.
  hote.messages.clear();
  // Skipping the only file leaves no final box, while answer 4 shows the cancel text and keeps the
  // file.
  reponses = {3};
  SupprimeFichiers(etat, hote, source, {"CYCLE1.DEF"}, 1, suivi);
  EXPECT_TRUE(hote.messages.empty());
  reponses = {4};
  SupprimeFichiers(etat, hote, source, {"CYCLE1.DEF"}, 1, suivi);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Opération annulée"});
  EXPECT_TRUE(fs::exists(source + "/CYCLE1.DEF"));

  hote.messages.clear();
  // A count of 0 gives the selection prompt for deletion.
  SupprimeFichiers(etat, hote, source, {"CYCLE1.DEF"}, 0, suivi);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Veuillez sélectionner les  fichiers à supprimer !"});
}

TEST_F(Utilitaire, Renommage) {
  test::Ecrit(source + "/B.QLR", "b");
  // A taken name (in another case too) is refused, Retry asks nothing more, Ignore goes on.
  hote.saisies = {"b.qlr", "NOUVEAU.QLR"};
  hote.reponses = {kRepReessayer, kRepIgnorer};
  RenommeFichiers(hote, source, {"A.QLR", "CYCLE1.DEF"}, 2);
  ASSERT_EQ(hote.invites.size(), 2u);
  EXPECT_EQ(hote.invites[0], "Indiquez le nouveau nom pour le fichier A.QLR.");
  EXPECT_EQ(hote.Textes(), (std::vector<std::string>{"Le fichier A.QLR n'a pu être renommé ! ",
                                                     "Le fichier A.QLR n'a pu être renommé ! "}));
  EXPECT_EQ(hote.messages[0].boutons, Boutons::AbandonReessayerIgnorer);
  EXPECT_EQ(test::Lit(source + "/B.QLR"), "b");
  EXPECT_TRUE(fs::exists(source + "/A.QLR"));
  EXPECT_EQ(test::Lit(source + "/NOUVEAU.QLR"), "neuf CYCLE1.DEF");

  // A name that leaves the folder, or an empty answer, fails; Abort ends the run.
  for (const char* nom : {"../A.QLR", "", "sous/x"}) {
    hote.messages.clear();
    hote.saisies = {nom};
    hote.reponses = {kRepAbandon};
    RenommeFichiers(hote, source, {"A.QLR", "B.QLR"}, 2);
    EXPECT_EQ(hote.messages.size(), 1u) << nom;
    EXPECT_TRUE(fs::exists(source + "/A.QLR"));
    EXPECT_FALSE(fs::exists(dossier / "A.QLR"));
  }
  // A change of letter case is no conflict.
  hote.saisies = {"a.qlr"};
  hote.messages.clear();
  // A rename that changes only the letter case succeeds with no box, and the file is then named
  // a.qlr.
  RenommeFichiers(hote, source, {"A.QLR"}, 1);
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_TRUE(fs::exists(source + "/a.qlr"));

  // With 0 selected, the last box asks for a file to be selected first.
  RenommeFichiers(hote, source, {"a.qlr"}, 0);
  EXPECT_EQ(hote.Textes().back(), "Sélectionner d'abord le fichier  à renommer !");
}

TEST_F(Utilitaire, Dossiers) {
  // A forbidden character asks again; a blank inside is kept, the name as typed.
  hote.saisies = {"ESSAI-2", " Sauvegarde mars "};
  // The first name is refused with the forbidden-character box and the prompt comes back. The
  // second name is used as typed, outer blanks included, and CreeDossier returns true.
  EXPECT_TRUE(CreeDossier(hote, cible));
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Nom de répertoire non valable !\r    Caractère interdit."});
  EXPECT_TRUE(fs::is_directory(cible + "/ Sauvegarde mars "));
  hote.messages.clear();
  hote.saisies = {" Sauvegarde mars "};
  // Typing the same name again shows the already-exists box and returns false.
  EXPECT_FALSE(CreeDossier(hote, cible));
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Le répertoire existe déja"});
  EXPECT_FALSE(CreeDossier(hote, cible));  // cancelled

  // Only an empty folder is removed.
  hote.messages.clear();
  test::Ecrit(cible + "/plein/f.txt", "x");
  // With the confirmation accepted, the call returns true even though the non-empty folder stays;
  // the question shows first, then the not-empty box.
  EXPECT_TRUE(SupprimeDossier(etat, hote, cible + "/plein"));
  EXPECT_TRUE(fs::exists(cible + "/plein/f.txt"));
  ASSERT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(hote.messages[0].texte, "Voulez-vous vraiment supprimer le dossier " + cible + "/plein ?");
  EXPECT_EQ(hote.messages[1].texte, "Le dossier " + cible + "/plein n'est pas vide et n'a pas pu être supprimé !");
  hote.messages.clear();
  EXPECT_TRUE(SupprimeDossier(etat, hote, cible + "/ Sauvegarde mars "));
  EXPECT_FALSE(fs::exists(cible + "/ Sauvegarde mars "));
  EXPECT_EQ(hote.messages.size(), 1u);
  // Answering No to the confirmation returns false, and the root "/" is refused with an
  // "Attention" box.
  hote.reponses = {kRepNon};
  EXPECT_FALSE(SupprimeDossier(etat, hote, cible + "/plein"));
  hote.messages.clear();
  EXPECT_FALSE(SupprimeDossier(etat, hote, "/"));
  EXPECT_EQ(hote.messages[0].titre, "Attention");
}

TEST(Motifs, CorrespondanceEtValidite) {
  struct Cas {
    const char* nom;
    const char* motif;
    bool attendu;
  };
  // Names match without regard to case, accented letters included, and ";" separates alternatives.
  // "?" stands for exactly one character, so CYCLE12 fails. "*.*" matches a name with no dot, and
  // an empty pattern matches anything.
  for (const Cas& c : {Cas{"PIECE.ISO", "*.*", true}, Cas{"LISEZMOI", "*.*", true}, Cas{"piece.iso", "*.ISO", true},
                       Cas{"PIECE.ISO", "*.TXT;*.ISO", true}, Cas{"PIECE.ISO", "*.TXT", false},
                       Cas{"CYCLE12.DEF", "CYCLE?.DEF", false}, Cas{"CYCLE1.DEF", "CYCLE?.DEF", true},
                       Cas{"Matière.MAT", "*ÈRE.mat", true}, Cas{"x", "", true}})
    EXPECT_EQ(CorrespondMotif(c.nom, c.motif), c.attendu) << c.nom << " " << c.motif;
  // MotifValable refuses a pattern that leaves the folder or holds a tab. EstImage accepts .bmp
  // and .jpg in any case, but not .jpeg.
  EXPECT_TRUE(MotifValable("*.ISO;*.TXT"));
  EXPECT_FALSE(MotifValable("../*"));
  EXPECT_FALSE(MotifValable("a\tb"));
  EXPECT_TRUE(EstImage("Image1.bmp"));
  EXPECT_TRUE(EstImage("photo.JPG"));
  EXPECT_FALSE(EstImage("photo.jpeg"));
  EXPECT_FALSE(EstImage("PIECE.ISO"));
}

}  // namespace
}  // namespace quelor
