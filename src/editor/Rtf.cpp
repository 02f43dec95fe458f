#include "editor/Rtf.h"

#include <cstdint>
#include <vector>

#include "base/Cp1252.h"

namespace quelor {
namespace {

bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for any character that is not a hex digit, which lets the \' escape detect a broken
// pair.
int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Groups whose content is not text.
bool DestinationIgnoree(std::string_view mot) {
  // A control word is compared with each entry in turn; a match marks the current group as
  // ignored.
  static constexpr std::string_view kMots[] = {
      "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
      "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
      "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
      "latentstyles", "datastore", "filetbl", "revtbl", "pgdsctbl", "bkmkstart", "bkmkend", "annotation",
      "atnid", "atnauthor", "operator", "author", "title", "subject", "keywords", "comment", "doccomm",
      "nonshppict", "shpinst", "sp", "sn", "sv", "private", "userprops"};
  for (std::string_view m : kMots)
    if (m == mot) return true;
  return false;
}

// A character named by a control word, 0 when the word names none.
char32_t CaractereNomme(std::string_view mot) {
  // 0 works as "none" because no named character is U+0000; the three spacing words map to a plain
  // space.
  if (mot == "emdash") return 0x2014;
  if (mot == "endash") return 0x2013;
  if (mot == "bullet") return 0x2022;
  if (mot == "lquote") return 0x2018;
  if (mot == "rquote") return 0x2019;
  if (mot == "ldblquote") return 0x201C;
  if (mot == "rdblquote") return 0x201D;
  if (mot == "emspace" || mot == "enspace" || mot == "qmspace") return U' ';
  return 0;
}

// The code page's 256 characters.
const std::u32string& TableCp1252() {
  // Built on first use by decoding every byte from 0 to 255. table[o] is byte o's character only
  // while DepuisCp1252 yields one character per byte.
  static const std::u32string table = [] {
    std::string octets(256, '\0');
    for (int o = 0; o < 256; ++o) octets[static_cast<std::size_t>(o)] = static_cast<char>(o);
    return VersU32(DepuisCp1252(octets));
  }();
  return table;
}

char32_t DepuisOctet(char octet) { return TableCp1252()[static_cast<unsigned char>(octet)]; }

// The byte of a character the code page holds, -1 otherwise.
int OctetDe(char32_t c) {
  // ASCII is its own byte; above it, bytes 0x80..0xFF are scanned and the first match wins.
  if (c < 0x80) return static_cast<int>(c);
  const std::u32string& table = TableCp1252();
  for (int o = 0x80; o < 256; ++o)
    if (table[static_cast<std::size_t>(o)] == c) return o;
  return -1;
}

// A group's state is copied whole at "{", so a nested group inherits ignore and uc, and any change
// made inside it is dropped at "}".
struct Groupe {
  bool ignore = false;
  int uc = 1;  // characters standing for each \u character
};

}  // namespace

bool EstMarqueRtf(std::string_view octets) { return octets.substr(0, 5) == "{\\rtf"; }

std::string TexteDepuisRtf(std::string_view rtf) {
  std::u32string texte;
  // The stack starts with one base group that "}" never pops, because of the size check, so extra
  // closing braces cannot empty it.
  std::vector<Groupe> pile{Groupe{}};
  int aSauter = 0;  // fallback characters of the last \u still to pass over
  const auto ajoute = [&](char32_t c) {
    if (aSauter > 0) {
      --aSauter;
      return;
    }
    if (!pile.back().ignore) texte += c;
  };
  const std::size_t n = rtf.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = rtf[i];
    if (c == '{') {
      pile.push_back(pile.back());
      // Both braces clear aSauter, so fallback skipping never runs across a group boundary.
      aSauter = 0;
      ++i;
      continue;
    }
    if (c == '}') {
      if (pile.size() > 1) pile.pop_back();
      aSauter = 0;
      ++i;
      continue;
    }
    // Raw line breaks in the markup are only layout; line breaks in the text come from \par and
    // the other break words.
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      ajoute(DepuisOctet(c));
      ++i;
      continue;
    }
    // A control symbol or a control word.
    ++i;
    if (i >= n) break;
    const char s = rtf[i];
    if (!Lettre(s)) {
      ++i;
      switch (s) {
        case '\\':
        case '{':
        case '}': ajoute(static_cast<unsigned char>(s)); break;
        case '\'': {
          // Needs two hex digits: \'e9 gives h = 14 and l = 9, so byte 0xE9 is decoded through the
          // table. A single valid digit is consumed and adds nothing.
          const int h = i + 1 < n ? Hexa(rtf[i]) : -1;
          const int l = h >= 0 ? Hexa(rtf[i + 1]) : -1;
          if (l >= 0) {
            ajoute(DepuisOctet(static_cast<char>(h * 16 + l)));
            i += 2;
          } else {
            if (i < n && Hexa(rtf[i]) >= 0) ++i;  // a broken escape gives nothing
          }
          break;
        }
        // \* marks the current group as an ignorable destination, so its content is dropped until
        // its "}".
        case '*': pile.back().ignore = true; break;
        case '~': ajoute(0xA0); break;
        case '_': ajoute(U'-'); break;
        case '\r':
        // A backslash before a raw line break counts as a paragraph break.
        case '\n': ajoute(U'\n'); break;
        default: break;  // the optional hyphen and the rest
      }
      continue;
    }
    const std::size_t debut = i;
    while (i < n && Lettre(rtf[i])) ++i;
    const std::string_view mot = rtf.substr(debut, i - debut);
    bool aParametre = false;
    std::int64_t parametre = 0;
    bool negatif = false;
    // A minus sign belongs to the parameter only when a digit follows it.
    if (i < n && rtf[i] == '-' && i + 1 < n && Chiffre(rtf[i + 1])) {
      negatif = true;
      ++i;
    }
    while (i < n && Chiffre(rtf[i])) {
      aParametre = true;
      // The value stops growing past 1e9, so the int64 cannot overflow; further digits are still
      // consumed.
      if (parametre < 1000000000) parametre = parametre * 10 + (rtf[i] - '0');
      ++i;
    }
    if (negatif) parametre = -parametre;
    // One space after a control word is its delimiter and is not text.
    if (i < n && rtf[i] == ' ') ++i;

    if (mot == "par" || mot == "line" || mot == "row" || mot == "sect" || mot == "page") {
      ajoute(U'\n');
    } else if (mot == "tab" || mot == "cell") {
      ajoute(U'\t');
    } else if (mot == "u" && aParametre) {
      const std::int64_t code = parametre < 0 ? parametre + 65536 : parametre;
      // The character goes in only when no earlier fallback is pending and the group is not
      // ignored; then the group's uc count of following characters is skipped.
      if (aSauter == 0 && !pile.back().ignore && code > 0 && code < 0x110000) texte += static_cast<char32_t>(code);
      aSauter = pile.back().uc;
    } else if (mot == "uc" && aParametre) {
      pile.back().uc = parametre < 0 ? 0 : static_cast<int>(parametre);
    } else if (mot == "bin" && aParametre) {
      // \binN passes over N raw bytes; if this overshoots the end, the loop condition ends the
      // scan.
      if (parametre > 0) i += static_cast<std::size_t>(parametre);
    } else if (DestinationIgnoree(mot)) {
      pile.back().ignore = true;
    } else if (const char32_t nomme = CaractereNomme(mot)) {
      ajoute(nomme);
    }
  }
  return VersUtf8(texte);
}

std::string RtfDuTexte(std::string_view texte, std::string_view police) {
  // dansTable is set for the font name: tab and line break are not turned into control words
  // there, and ";" is dropped because it ends the font's entry.
  const auto echappe = [](std::u32string_view t, bool dansTable) {
    std::string r;
    r.reserve(t.size() + t.size() / 8);
    for (const char32_t c : t) {
      if (c == U'\\' || c == U'{' || c == U'}') {
        r += '\\';
        r += static_cast<char>(c);
      } else if (c == U'\t' && !dansTable) {
        r += "\\tab ";
      } else if (c == U'\n' && !dansTable) {
        r += "\\par\r\n";
      } else if (c == U';' && dansTable) {
        continue;  // ends the font's entry
      } else if (c >= 0x20 && c < 0x7F) {
        r += static_cast<char>(c);
      } else if (const int o = OctetDe(c); o >= 0) {
        // The byte is written as two lowercase hex digits: é, byte 0xE9, gives "\'e9".
        static constexpr char kHexa[] = "0123456789abcdef";
        r += "\\'";
        r += kHexa[o >> 4];
        r += kHexa[o & 15];
      } else if (c < 0x10000) {
        // A character the code page lacks: its code, with "?" for readers that do not know \u.
        r += "\\u" + std::to_string(c >= 0x8000 ? static_cast<long>(c) - 65536 : static_cast<long>(c)) + "?";
      }
    }
    return r;
  };
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
  r += echappe(VersU32(police), true);
  r += ";}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
  r += echappe(VersU32(texte), false);
  r += "\r\n}\r\n";
  return r;
}

}  // namespace quelor
