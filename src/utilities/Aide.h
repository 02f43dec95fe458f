#pragma once
// The help file QUELOR.HLP (an HTML page with its keyword list) and the link addresses of Liens.cfg.
#include <string>
#include <string_view>
#include <vector>

namespace quelor {

inline constexpr const char* kFichierAide = "QUELOR.HLP";
inline constexpr const char* kFichierLiens = "Liens.cfg";
inline constexpr const char* kPageAideEnLigne = "/QueLor/Menu_QueLor.htm";

// One entry of the help's keyword list: the keyword and the anchor of its section.
struct MotCle {
  std::string mot;
  std::string ancre;
};

// The keyword list of the help page: its links `<a class="motcle" href="#ancre">mot</a>`, in page
// order, the keyword's character references decoded.
std::vector<MotCle> MotsClesAide(std::string_view html);

// The keywords that start with the typed text, without regard to case or blanks before it.
std::vector<MotCle> MotsClesCommencantPar(const std::vector<MotCle>& mots, std::string_view debut);

// The link addresses, one a line in Liens.cfg (cp1252): web site, online tutorial, contact mail
// address, online help server. A missing file or line is an empty address.
struct Liens {
  std::string site;
  std::string didacticiel;
  std::string mail;
  std::string serveurAide;
};
Liens LitLiens(const std::string& repProgramme);

// The address a link opens, or the empty text when it must not open: only http, https and mailto.
std::string AdresseWeb(std::string_view adresse);
std::string AdresseMail(std::string_view mail);
// The online help page on the help server.
std::string AdresseAideEnLigne(const Liens& liens);

}  // namespace quelor
