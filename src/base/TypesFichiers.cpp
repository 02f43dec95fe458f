#include "base/TypesFichiers.h"

#include <cctype>

namespace quelor {
namespace {

struct TypeFichier {
  const char* extension;
  const char* texte;
};

// The extensions are ones the desktop mistakes for others' (an NC program for a CD image, a
// materials base for Ada source); plain text, RTF and the other common ones keep its name.
constexpr TypeFichier kTypes[] = {
    {"QLR", "Projet Quelor"},
    {"PRO", "Projet Quelor DOS"},
    {"ISO", "Programme CN"},
    {"XPI", "Programme CN"},
    {"XCN", "Programme CN"},
    {"CNC", "Programme CN"},
    {"CN", "Programme CN"},
    {"RUB", "Programme CN"},
    {"FCT", "Configuration machine"},
    {"ADB", "Base de matériaux"},
    {"MDB", "Base de matériaux"},
    {"DXF", "Dessin DXF"},
    {"BMP", "Image BMP"},
    {"DEF", "Définition de cycle"},
    {"CYC", "Paramètres de cycle"},
    {"PTF", "Contour fini"},
    {"PTB", "Contour brut"},
    {"ORD", "Ordre d'usinage"},
    {"MAT", "Matière du projet"},
    {"INI", "Paramètres"},
    {"CFG", "Paramètres"},
};

bool MemeExtension(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string TypeFichierQuelor(std::string_view nom) {
  if (const std::size_t barre = nom.rfind('/'); barre != std::string_view::npos) nom.remove_prefix(barre + 1);
  const std::size_t point = nom.rfind('.');
  // A name that is only an extension (".iso") is a hidden file, not a program.
  if (point == std::string_view::npos || point == 0) return {};
  const std::string_view extension = nom.substr(point + 1);
  for (const TypeFichier& t : kTypes)
    if (MemeExtension(extension, t.extension)) return t.texte;
  return {};
}

}  // namespace quelor
