#include "utilities/Aide.h"

#include <optional>

#include "base/Cp1252.h"
#include "base/Fichiers.h"
#include "base/Procedures.h"

namespace quelor {
namespace {

// The few character references a keyword may hold, decoded in one pass: a text of entities end to
// end costs its length, and "&amp;lt;" stays "&lt;" as a browser shows it.
std::string DecodeEntites(std::string_view texte) {
  static constexpr std::pair<std::string_view, char> kEntites[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}, {"&nbsp;", ' '}};
  std::string decode;
  decode.reserve(texte.size());
  for (std::size_t p = 0; p < texte.size();) {
    bool remplace = false;
    if (texte[p] == '&')
      for (const auto& [entite, caractere] : kEntites)
        if (texte.substr(p, entite.size()) == entite) {
          decode += caractere;
          p += entite.size();
          remplace = true;
          break;
        }
    if (!remplace) decode += texte[p++];
  }
  return decode;
}

bool CommencePar(std::string_view texte, std::string_view debut) {
  return texte.substr(0, debut.size()) == debut;
}

// The scheme of an address, lower-cased, up to its colon.
std::string Schema(std::string_view adresse) {
  const auto deuxPoints = adresse.find(':');
  return deuxPoints == std::string_view::npos ? std::string() : Minuscules(adresse.substr(0, deuxPoints));
}

bool SansEspaceNiControle(std::string_view t) {
  for (const unsigned char c : t)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

// The keyword links are read by a plain scan, not a regular expression, whose recursion a link of
// some ten thousand characters takes past the end of the stack.
bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Moves `p` past `mot` (without regard to case) when the text holds it there.
bool Passe(std::string_view t, std::size_t& p, std::string_view mot) {
  if (t.size() - p < mot.size()) return false;
  for (std::size_t i = 0; i < mot.size(); ++i)
    if ((t[p + i] >= 'A' && t[p + i] <= 'Z' ? t[p + i] - 'A' + 'a' : t[p + i]) != mot[i]) return false;
  p += mot.size();
  return true;
}

// Moves `p` past the blanks there; false when there are fewer than `auMoins`.
bool PasseBlancs(std::string_view t, std::size_t& p, std::size_t auMoins) {
  const std::size_t debut = p;
  while (p < t.size() && Blanc(t[p])) ++p;
  return p - debut >= auMoins;
}

struct LienLu {
  std::string_view ancre, mot;
  std::size_t fin;  // just after "</a>"
};

// The link `<a class="motcle" href="#ancre">mot</a>` that starts at `p`, if one does: blanks
// between its parts, any case; the anchor holds no double quote and is not empty, the keyword
// holds no "<".
std::optional<LienLu> LienMotCle(std::string_view t, std::size_t p) {
  if (!Passe(t, p, "<a") || !PasseBlancs(t, p, 1) || !Passe(t, p, "class=\"motcle\"") || !PasseBlancs(t, p, 1) ||
      !Passe(t, p, "href=\"#"))
    return std::nullopt;
  const std::size_t debutAncre = p;
  p = t.find('"', p);
  if (p == std::string_view::npos || p == debutAncre) return std::nullopt;
  const std::string_view ancre = t.substr(debutAncre, p - debutAncre);
  ++p;
  PasseBlancs(t, p, 0);
  if (!Passe(t, p, ">")) return std::nullopt;
  const std::size_t debutMot = p;
  p = t.find('<', p);
  if (p == std::string_view::npos) return std::nullopt;
  const std::string_view mot = t.substr(debutMot, p - debutMot);
  if (!Passe(t, p, "</a>")) return std::nullopt;
  return LienLu{ancre, mot, p};
}

}  // namespace

std::vector<MotCle> MotsClesAide(std::string_view html) {
  std::vector<MotCle> mots;
  for (std::size_t p = html.find('<'); p != std::string_view::npos; p = html.find('<', p + 1)) {
    if (const auto lien = LienMotCle(html, p)) {
      const std::string mot = Trim(DecodeEntites(lien->mot));
      if (!mot.empty()) mots.push_back({mot, std::string(lien->ancre)});
      p = lien->fin - 1;
    }
  }
  return mots;
}

std::vector<MotCle> MotsClesCommencantPar(const std::vector<MotCle>& mots, std::string_view debut) {
  const std::string d = Minuscules(TrimGauche(debut));
  std::vector<MotCle> trouves;
  for (const MotCle& m : mots)
    if (CommencePar(Minuscules(m.mot), d)) trouves.push_back(m);
  return trouves;
}

Liens LitLiens(const std::string& repProgramme) {
  Liens liens;
  const auto octets = LitFichier(AjouteBackslash(repProgramme) + kFichierLiens);
  if (!octets) return liens;
  const std::string texte = DepuisCp1252(*octets);
  std::vector<std::string> lignes;
  std::string ligne;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      lignes.push_back(Trim(ligne));
      ligne.clear();
    } else {
      ligne += c;
    }
  }
  if (!ligne.empty()) lignes.push_back(Trim(ligne));
  std::string* champs[] = {&liens.site, &liens.didacticiel, &liens.mail, &liens.serveurAide};
  for (std::size_t i = 0; i < 4 && i < lignes.size(); ++i) *champs[i] = lignes[i];
  return liens;
}

std::string AdresseWeb(std::string_view adresse) {
  const std::string schema = Schema(adresse);
  if (schema != "http" && schema != "https") return {};
  if (!SansEspaceNiControle(adresse) || adresse.size() <= schema.size() + 3) return {};
  return std::string(adresse);
}

std::string AdresseMail(std::string_view mail) {
  if (mail.empty()) return {};
  const std::string adresse = Schema(mail) == "mailto" ? std::string(mail) : "mailto:" + std::string(mail);
  if (!SansEspaceNiControle(adresse) || adresse.find('@') == std::string::npos) return {};
  return adresse;
}

std::string AdresseAideEnLigne(const Liens& liens) {
  std::string serveur = liens.serveurAide;
  while (!serveur.empty() && serveur.back() == '/') serveur.pop_back();
  if (serveur.empty()) return {};
  return AdresseWeb(serveur + kPageAideEnLigne);
}

}  // namespace quelor
