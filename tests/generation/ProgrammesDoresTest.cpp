// Whole programs against expected files. Each folder tests/fixtures/generation/<controller>/<case>
// is a data root: the machine configuration, the project folder `projet/` the program reads, and
// `attendu/`, the files the project folder must hold afterwards (the program, side files, the
// project file) and `messages.txt`, the boxes and beeps of the run in order. The run goes through
// the generate button's road with the date 13.12.2024. A new case is a folder.
//
// QUELOR_ECRIT_ATTENDUS=1 writes what the run gives into `attendu/` instead of comparing: read
// every line of it against the controller's rules before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "generation/Generation.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

const std::string kDate = "13.12.2024";

std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  std::size_t debut = 0;
  while (debut < t.size()) {
    const auto fin = t.find('\n', debut);
    l.push_back(t.substr(debut, fin == std::string::npos ? std::string::npos : fin + 1 - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return l;
}

std::string Visible(const std::string& ligne) {
  std::string r;
  for (char c : ligne) r += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return r;
}

// The lines that differ, numbered, at most ten of them.
std::string Differences(const std::string& attendu, const std::string& obtenu) {
  const auto a = Lignes(attendu), o = Lignes(obtenu);
  std::ostringstream s;
  int n = 0;
  for (std::size_t i = 0; i < std::max(a.size(), o.size()) && n < 10; ++i) {
    const std::string la = i < a.size() ? a[i] : "(rien)";
    const std::string lo = i < o.size() ? o[i] : "(rien)";
    if (la == lo) continue;
    s << "  ligne " << i + 1 << "\n    attendu : " << Visible(la) << "\n    obtenu  : " << Visible(lo) << "\n";
    ++n;
  }
  s << "  (" << a.size() << " lignes attendues, " << o.size() << " obtenues)";
  return s.str();
}

std::set<std::string> Noms(const fs::path& dossier) {
  std::set<std::string> n;
  if (fs::exists(dossier))
    for (const auto& e : fs::directory_iterator(dossier)) n.insert(e.path().filename().string());
  return n;
}

void VerifieCas(const fs::path& cas) {
  test::DossierTemporaire tmp;
  fs::copy(cas, tmp.Chemin(), fs::copy_options::recursive);
  const std::string projet = tmp / "projet/";
  const auto avant = Noms(projet);
  std::string qlr;
  for (const auto& n : avant)
    if (n.size() > 4 && n.substr(n.size() - 4) == ".QLR") qlr = n;
  ASSERT_FALSE(qlr.empty()) << "pas de projet dans " << cas;

  EtatPartage etat;
  etat.reglages.RepInstallation = tmp.Chemin();
  etat.projet.RepProjet = projet;
  etat.projet.FichierProjet = qlr;
  LitFichierProjet(test::Lit(projet + qlr), etat.projet);
  etat.projet.ProjetEnMemoire = 1;
  etat.projet.NomProg = NomProgInitial(etat.projet);
  test::JournalHote hote;
  GenereLeProgramme(etat, hote, kDate);

  const fs::path attendu = cas / "attendu";
  if (std::getenv("QUELOR_ECRIT_ATTENDUS")) {
    fs::create_directories(attendu);
    for (const auto& n : Noms(projet))
      if (!avant.count(n) || n == qlr) fs::copy_file(projet + n, attendu / n, fs::copy_options::overwrite_existing);
    test::Ecrit((attendu / "messages.txt").string(), hote.Texte());
    return;
  }
  std::set<std::string> permis = avant;
  for (const auto& n : Noms(attendu)) {
    if (n == "messages.txt") continue;
    permis.insert(n);
    const std::string a = test::Lit((attendu / n).string());
    const std::string o = test::Lit(projet + n);
    EXPECT_EQ(a, o) << n << " diffère :\n" << Differences(a, o);
  }
  for (const auto& n : Noms(projet)) EXPECT_TRUE(permis.count(n)) << "fichier en trop : " << n;
  const std::string messages = test::Lit((attendu / "messages.txt").string());
  EXPECT_EQ(messages, hote.Texte()) << "messages :\n" << Differences(messages, hote.Texte());
}

TEST(ProgrammesDores, ChaqueCasDonneSesFichiers) {
  const fs::path racine = test::Fixture("generation");
  int cas = 0;
  for (const auto& controleur : fs::directory_iterator(racine)) {
    if (!controleur.is_directory()) continue;
    for (const auto& c : fs::directory_iterator(controleur.path())) {
      if (!c.is_directory()) continue;
      SCOPED_TRACE(c.path().string());
      VerifieCas(c.path());
      ++cas;
    }
  }
  EXPECT_GE(cas, 5);
}

}  // namespace
}  // namespace quelor
