// The folders of src/ and the way their includes run: the ground, the models and the shared state,
// the subsystems, the application shell on top; Mirastel beside them on the ground alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quelor {
namespace {

namespace fs = std::filesystem;

// The numbers matter: Faute refuses an include toward a higher floor with >, so a folder may reach
// its own floor or any lower one; Mirastel is highest but is judged before that comparison.
enum class Etage { Fondation = 0, Modeles = 1, SousSystemes = 2, Coquille = 3, Mirastel = 4 };

// Every folder of src/, with its floor. A new folder must take its place here.
const std::map<std::string, Etage> kDossiers = {
    {"base", Etage::Fondation},
    {"base/ui", Etage::Fondation},
    {"modele", Etage::Modeles},
    {"modele/ui", Etage::Modeles},
    {"project", Etage::SousSystemes},
    {"project/ui", Etage::SousSystemes},
    {"machine", Etage::SousSystemes},
    {"machine/ui", Etage::SousSystemes},
    {"cycles", Etage::SousSystemes},
    {"cycles/ui", Etage::SousSystemes},
    {"contour", Etage::SousSystemes},
    {"contour/ui", Etage::SousSystemes},
    {"generation", Etage::SousSystemes},
    {"generation/cadre", Etage::SousSystemes},
    {"generation/num", Etage::SousSystemes},
    {"generation/others", Etage::SousSystemes},
    {"generation/ui", Etage::SousSystemes},
    {"simulation", Etage::SousSystemes},
    {"simulation/ui", Etage::SousSystemes},
    {"materials", Etage::SousSystemes},
    {"materials/ui", Etage::SousSystemes},
    {"editor", Etage::SousSystemes},
    {"editor/ui", Etage::SousSystemes},
    {"utilities", Etage::SousSystemes},
    {"utilities/ui", Etage::SousSystemes},
    {"app", Etage::Coquille},
    {"app/ui", Etage::Coquille},
    {"calculator", Etage::Mirastel},
    {"calculator/ui", Etage::Mirastel},
};

// The build supplies QUELOR_SOURCES as the path of src/; every scan and relative path below starts
// from it.
const fs::path kSources = QUELOR_SOURCES;

// A windows folder is the top-level "ui" or one ending in "/ui", so "base/ui" counts and a name
// like "gui" does not.
bool Fenetres(const std::string& dossier) { return dossier == "ui" || dossier.ends_with("/ui"); }

// One record per include line, so a file with three project includes gives three records.
struct Inclusion {
  std::string fichier;  // relative to src/
  std::string dossier;
  std::string cible;  // the folder of the header included
};

// The project's own includes ("folder/File.h") of every file under src/.
std::vector<Inclusion> Inclusions() {
  std::vector<Inclusion> liste;
  for (const auto& e : fs::recursive_directory_iterator(kSources)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const fs::path relatif = fs::relative(e.path(), kSources);
    std::ifstream f(e.path());
    std::string ligne;
    while (std::getline(f, ligne)) {
      const std::string debut = "#include \"";
      // Only lines that begin exactly with #include and a double quote count; indented lines and
      // angle-bracket includes are skipped.
      if (!ligne.starts_with(debut)) continue;
      const auto fin = ligne.find('"', debut.size());
      if (fin == std::string::npos) continue;
      // The target folder is the header's parent: "base/ui/Plateforme.h" gives "base/ui", while a
      // bare "File.h" gives the empty text, which has no place in kDossiers.
      const fs::path inclus = ligne.substr(debut.size(), fin - debut.size());
      liste.push_back({relatif.generic_string(), relatif.parent_path().generic_string(),
                       inclus.parent_path().generic_string()});
    }
  }
  return liste;
}

// Why an include from `de` to `vers` (two folders) breaks the layout, or nothing.
std::optional<std::string> Faute(const std::string& de, const std::string& vers) {
  // The checks run in order: unknown folders first, so every later lookup is valid.
  const auto d = kDossiers.find(de), v = kDossiers.find(vers);
  if (d == kDossiers.end()) return "folder " + de + " has no place in the layout";
  if (v == kDossiers.end()) return "folder " + vers + " has no place in the layout";
  // An include within one folder always passes, windows folders included.
  if (de == vers) return std::nullopt;
  if (!Fenetres(de) && Fenetres(vers)) return "core code includes windows";
  // Mirastel may include only its own floor and plain "base", so "calculator/ui" to "base/ui" is
  // refused.
  if (d->second == Etage::Mirastel)
    return v->second == Etage::Mirastel || vers == "base" ? std::nullopt
                                                          : std::optional<std::string>("Mirastel stands on the ground alone");
  if (v->second == Etage::Mirastel) return "Quelor includes Mirastel";
  // "modele" (1) including "project" (2) is refused; "project" including "modele" passes.
  if (v->second > d->second) return "a lower floor includes a higher one";
  return std::nullopt;
}

TEST(Dossiers, ChaqueDossierASaPlace) {
  // Every folder found under src/ must be listed, nested ones included.
  for (const auto& e : fs::recursive_directory_iterator(kSources))
    if (e.is_directory()) {
      const std::string d = fs::relative(e.path(), kSources).generic_string();
      EXPECT_TRUE(kDossiers.contains(d)) << d;
    }
}

TEST(Dossiers, LesIncludesDescendentDEtageEnEtage) {
  const std::vector<Inclusion> inclusions = Inclusions();
  // A wrong kSources would give no includes and let the next loop pass with nothing checked; the
  // floor of 500 catches that.
  ASSERT_GT(inclusions.size(), 500u);
  for (const Inclusion& i : inclusions)
    if (const auto faute = Faute(i.dossier, i.cible)) ADD_FAILURE() << i.fichier << " -> " << i.cible << ": " << *faute;
}

TEST(Dossiers, AucunDossierNeRevientSurLuiMeme) {
  // Edges join distinct folders; includes within one folder are dropped so they cannot count as
  // loops.
  std::map<std::string, std::set<std::string>> graphe;
  for (const Inclusion& i : Inclusions())
    if (i.dossier != i.cible) graphe[i.dossier].insert(i.cible);
  // Depth-first: a folder met again while still on the path closes a loop.
  std::map<std::string, int> etat;  // 1 on the path, 2 done
  std::vector<std::string> chemin;
  std::vector<std::string> boucles;
  // The lambda takes itself as its first argument so it can recurse.
  auto visite = [&](auto&& soi, const std::string& d) -> void {
    etat[d] = 1;
    chemin.push_back(d);
    for (const std::string& s : graphe[d]) {
      // A target still on the path closes a loop; the text runs from its first place on the path
      // back to it, as "a -> b -> a".
      if (etat[s] == 1) {
        std::string b;
        for (auto it = std::find(chemin.begin(), chemin.end(), s); it != chemin.end(); ++it) b += *it + " -> ";
        boucles.push_back(b + s);
      } else if (etat[s] == 0) {
        soi(soi, s);
      }
    }
    chemin.pop_back();
    etat[d] = 2;
  };
  // Starting from every listed folder covers folders no other folder includes.
  for (const auto& [d, _] : kDossiers)
    if (etat[d] == 0) visite(visite, d);
  // gtest evaluates the streamed message only when the expectation fails, so front() is reached
  // only with a loop recorded.
  EXPECT_TRUE(boucles.empty()) << boucles.front();
}

// The rules themselves, on folders that exist.
TEST(Dossiers, LesReglesRefusentCeQuElleDoivent) {
  struct Cas {
    const char* de;
    const char* vers;
    bool permis;
  };
  // The cases cover each rule: unknown floors aside, a higher floor, core to windows, Mirastel
  // both ways, and allowed ties and descents.
  const Cas cas[] = {
      {"base", "modele", false},          {"base/ui", "base", true},
      {"modele", "base", true},           {"modele", "project", false},
      {"project", "modele", true},        {"generation", "app/ui", false},
      {"cycles/ui", "modele/ui", true},   {"simulation", "simulation/ui", false},
      {"app/ui", "utilities/ui", true},   {"calculator/ui", "base/ui", false},
      {"calculator", "base", true},       {"utilities", "calculator", false},
  };
  // A move is permitted exactly when Faute gives no reason.
  for (const Cas& c : cas) EXPECT_EQ(!Faute(c.de, c.vers).has_value(), c.permis) << c.de << " -> " << c.vers;
}

}  // namespace
}  // namespace quelor
