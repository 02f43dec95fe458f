/*
 * Maps editor file names and the seven "Enregistrer Sous" types to extensions and byte forms, and
 * converts between the editor's UTF-8 text with "\n" breaks and file bytes. Saving goes through
 * OctetsFichier, which picks RTF markup or cp1252 bytes with CR LF according to the form. Loading
 * goes through TexteFichier, which parses RTF only when asked to and when the bytes start with the
 * marker; otherwise it decodes cp1252 and normalises line ends.
 */
#include "editor/FichiersEditeur.h"

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "editor/Rtf.h"

namespace quelor {
namespace {

// The entries follow the order of FiltreEnregistrement's list, and type n is kTypes[n - 1]. Both
// TXT entries share an extension and differ only in form.
constexpr TypeEnregistrement kTypes[kNbTypesEnregistrement] = {
    {"Fichiers ISO", "ISO", FormeEnregistrement::Enregistrement},
    {"Fichier RUB", "RUB", FormeEnregistrement::Enregistrement},
    {"Fichier CNC", "CNC", FormeEnregistrement::Enregistrement},
    {"Fichier CN", "CN", FormeEnregistrement::Enregistrement},
    {"Fichier Format RTF (*.RTF)", "RTF", FormeEnregistrement::RTF},
    {"Texte ASCII formaté   (*.TXT)", "TXT", FormeEnregistrement::TexteBrut},
    {"Texte ASCII non formaté (*.TXT)", "TXT", FormeEnregistrement::Enregistrement},
};

}  // namespace

std::string ExtensionFichier(std::string_view nom, bool point) {
  const auto p = nom.rfind('.');
  // Only the last dot counts: "A.B.C" gives "C", and "PROG" (no dot) gives "PROG".
  std::string extension(p == std::string_view::npos ? nom : nom.substr(p + 1));
  return point ? "." + extension : extension;
}

// The extension is taken from NomDe's result, so a dot in a folder name is not read as an
// extension.
bool NomFichierRTF(std::string_view chemin) { return Majuscules(ExtensionFichier(NomDe(chemin))) == "RTF"; }

const TypeEnregistrement* TypeEnregistre(int type) {
  return type >= 1 && type <= kNbTypesEnregistrement ? &kTypes[type - 1] : nullptr;
}

std::string FiltreEnregistrement() {
  return "Fichiers ISO|*.iso|Fichier RUB|*.rub|Fichier CNC|*.cnc|Fichier CN|*.cn|Fichier Format RTF (*.RTF)|*.rtf|"
         "Texte ASCII formaté   (*.TXT)|*.txt|Texte ASCII non formaté (*.TXT)|*.TXT";
}

std::string NomEnregistrement(std::string_view chemin, int type) {
  const TypeEnregistrement* t = TypeEnregistre(type);
  if (!t) return std::string(chemin);
  const std::string dossier = DossierDe(chemin);
  const std::string nom = NomDe(chemin);
  const auto point = nom.rfind('.');
  // Only the last extension is replaced: "PROG.TXT" as type 3 gives "PROG.CNC", "A.B" gives
  // "A.CNC", and "PROG" gives "PROG.CNC", each after the folder part.
  return dossier + (point == std::string::npos ? nom + "." : nom.substr(0, point + 1)) + t->extension;
}

std::string TexteDepuisOctets(std::string_view octets) {
  const std::string texte = DepuisCp1252(octets);
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    // CR LF and a lone CR each become one "\n"; a lone LF passes through the else branch
    // unchanged.
    if (c == '\r') {
      r += '\n';
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      r += c;
    }
  }
  return r;
}

std::string OctetsDuTexte(std::string_view texte, bool enregistrement) {
  const std::string octets = VersCp1252(texte);
  std::string r;
  // The extra capacity leaves room for the CR inserted before each LF.
  r.reserve(octets.size() + octets.size() / 16 + 2);
  for (const char c : octets) {
    if (c == '\n') r += '\r';
    r += c;
  }
  // The program wrote the text as one record: a line end follows it unless the text has one.
  if (enregistrement && (texte.empty() || texte.back() != '\n')) r += "\r\n";
  return r;
}

std::string TexteCp1252(std::string_view texte) {
  std::u32string t = VersU32(texte);
  // Characters outside cp1252 are removed, not replaced.
  std::erase_if(t, [](char32_t c) { return !TenuEnCp1252(c); });
  return VersUtf8(t);
}

std::string OctetsFichier(std::string_view texte, FormeEnregistrement forme, const std::string& police) {
  switch (forme) {
    case FormeEnregistrement::RTF: return RtfDuTexte(texte, police);
    case FormeEnregistrement::TexteBrut: return OctetsDuTexte(texte, false);
    case FormeEnregistrement::Enregistrement: break;
  }
  // The record form leaves the switch and ends the text with a CR LF when it has none; empty text
  // becomes "\r\n" alone.
  return OctetsDuTexte(texte, true);
}

std::string TexteFichier(std::string_view octets, bool rtf) {
  return rtf && EstMarqueRtf(octets) ? TexteCp1252(TexteDepuisRtf(octets)) : TexteDepuisOctets(octets);
}

}  // namespace quelor
