#include "utilities/Aide.h"

#include <regex>

#include "app/Cp1252.h"
#include "app/Fichiers.h"
#include "app/Procedures.h"

namespace quelor {
namespace {

// The few character references a keyword may hold.
std::string DecodeEntites(std::string texte) {
  static const std::pair<const char*, const char*> kEntites[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
  for (const auto& [entite, caractere] : kEntites) {
    std::size_t p = 0;
    while ((p = texte.find(entite, p)) != std::string::npos) {
      texte.replace(p, std::char_traits<char>::length(entite), caractere);
      p += std::char_traits<char>::length(caractere);
    }
  }
  return texte;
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

}  // namespace

std::vector<MotCle> MotsClesAide(std::string_view html) {
  static const std::regex kLien(R"re(<a\s+class="motcle"\s+href="#([^"]+)"\s*>([^<]*)</a>)re",
                                std::regex::icase);
  std::vector<MotCle> mots;
  const std::string texte(html);
  for (auto it = std::sregex_iterator(texte.begin(), texte.end(), kLien); it != std::sregex_iterator(); ++it) {
    const std::string mot = Trim(DecodeEntites((*it)[2].str()));
    if (!mot.empty()) mots.push_back({mot, (*it)[1].str()});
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
