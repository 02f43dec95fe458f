#pragma once
// The files of the program editor: what a name says of its kind, the seven types of "Enregistrer
// Sous", and the bytes of a text as the editor reads and writes them.
#include <string>
#include <string_view>

namespace quelor {

// The part of a name after its last "." (the whole name when it holds none); preceded by "." when
// `point` is set.
std::string ExtensionFichier(std::string_view nom, bool point = false);

// True when the file's extension, in capitals, is "RTF": the editor reads and writes it as rich text.
bool NomFichierRTF(std::string_view chemin);

// The file types of "Enregistrer Sous", numbered from 1 as its filter lists them.
enum class FormeEnregistrement {
  Enregistrement,  // the text, ending with one CR LF
  TexteBrut,       // the text as it stands
  RTF,             // rich-text markup
};
struct TypeEnregistrement {
  const char* filtre;
  const char* extension;
  FormeEnregistrement forme;
};
inline constexpr int kNbTypesEnregistrement = 7;
// The type 1..7; nullptr outside.
const TypeEnregistrement* TypeEnregistre(int type);
// The filter of the "Enregistrer Sous..." dialog.
std::string FiltreEnregistrement();

// The name a file of that type is written under: the extension of the chosen name replaced by the
// type's, or the type's appended when the name has none ("PROG" as type 1 gives "PROG.ISO").
std::string NomEnregistrement(std::string_view chemin, int type);

// A text file's bytes (cp1252; CR LF, LF or CR line ends) as the editor's text: UTF-8, each line
// break one "\n".
std::string TexteDepuisOctets(std::string_view octets);
// The editor's text as bytes: cp1252, CR LF line breaks; `enregistrement` ends it with one CR LF
// when it has no final line break.
std::string OctetsDuTexte(std::string_view texte, bool enregistrement);

// The text without the characters cp1252 cannot hold (the editor's text keeps to the code page).
std::string TexteCp1252(std::string_view texte);

// The bytes a file of the editor holds for that text, by its name (in-place save) or its type.
std::string OctetsFichier(std::string_view texte, FormeEnregistrement forme, const std::string& police);

// The editor's text of a file's bytes: rich text read as text when the name says RTF and the bytes
// are markup, else plain text.
std::string TexteFichier(std::string_view octets, bool rtf);

}  // namespace quelor
