/*
 * Converts between the cp1252 bytes of the files, UTF-8 text and UTF-32 strings, and changes
 * letter case. Bytes below 0x80 and from 0xA0 up map to the code point of the same value; only
 * 0x80..0x9F go through the table kHaut, in both directions. VersCp1252 and TenuEnCp1252 decode
 * the UTF-8 with VersU32 and look each character up with Octet. The case functions decode, map
 * each character with Haut or Bas, and encode again through VersUtf8 and AjouteUtf8.
 */
#include "base/Cp1252.h"

#include <array>

namespace quelor {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their C1 value.
constexpr std::array<char32_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes c in one to four bytes chosen by its range; e.g. 0xE9 is below 0x800, so it gives
// 0xC0|0x03 then 0x80|0x29, the bytes C3 A9.
void AjouteUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Returns the cp1252 byte of c, or -1.
int Octet(char32_t c) {
  // The table is searched one entry at a time; its C1 entries find their own byte again, which
  // keeps a round trip through DepuisCp1252 exact.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHaut.size(); ++i)
    if (kHaut[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

std::u32string VersU32(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  // A lead byte sets the length n and its payload bits, and each continuation byte adds six bits;
  // e.g. C3 A9 gives n = 2 and (0x03 << 6) | 0x29 = 0xE9.
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      n = 4;
    } else {
      r += U'\uFFFD';
      ++i;
      continue;
    }
    // A sequence cut short by the end of the text gives one U+FFFD and ends the decoding.
    if (i + n > s.size()) {
      r += U'\uFFFD';
      break;
    }
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (t & 0x3F);
    }
    // After a bad continuation byte only the lead byte is skipped, so the byte after it is read
    // again as a possible lead.
    if (!ok) {
      r += U'\uFFFD';
      ++i;
      continue;
    }
    r += c;
    i += n;
  }
  return r;
}

std::string VersUtf8(std::u32string_view t) {
  std::string r;
  r.reserve(t.size());
  for (char32_t c : t) AjouteUtf8(r, c);
  return r;
}

std::string DepuisCp1252(std::string_view octets) {
  std::string r;
  r.reserve(octets.size());
  for (char o : octets) {
    const auto b = static_cast<unsigned char>(o);
    // Each byte gives exactly one character, so this direction never fails or loses anything.
    AjouteUtf8(r, (b >= 0x80 && b < 0xA0) ? kHaut[b - 0x80] : char32_t{b});
  }
  return r;
}

std::string VersCp1252(std::string_view utf8, bool* perte) {
  std::string r;
  r.reserve(utf8.size());
  for (char32_t c : VersU32(utf8)) {
    const int o = Octet(c);
    // *perte is only ever set, never cleared, so the caller must start it at false to learn of a
    // loss.
    if (o < 0) {
      r += '?';
      if (perte) *perte = true;
    } else {
      r += static_cast<char>(o);
    }
  }
  return r;
}

bool TenuEnCp1252(char32_t c) { return Octet(c) >= 0; }

bool TenuEnCp1252(std::string_view utf8) {
  for (char32_t c : VersU32(utf8))
    if (!TenuEnCp1252(c)) return false;
  return true;
}

namespace {
char32_t Haut(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // Lower-case Latin-1 letters sit 32 above their capitals: 0xE9 gives 0xC9, while 0xF7 keeps its
  // value.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x153) return 0x152;
  if (c == 0x161) return 0x160;
  if (c == 0x17E) return 0x17D;
  return c;
}
char32_t Bas(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x152) return 0x153;
  if (c == 0x160) return 0x161;
  if (c == 0x17D) return 0x17E;
  return c;
}
}  // namespace

std::string Majuscules(std::string_view utf8) {
  std::u32string t = VersU32(utf8);
  for (auto& c : t) c = Haut(c);
  return VersUtf8(t);
}

std::string Minuscules(std::string_view utf8) {
  std::u32string t = VersU32(utf8);
  for (auto& c : t) c = Bas(c);
  return VersUtf8(t);
}

char32_t Majuscule(char32_t c) { return Haut(c); }
char32_t Minuscule(char32_t c) { return Bas(c); }

}  // namespace quelor
