#pragma once
// The bytes of a contour file, built point by point for the tests that check what was written.
#include <cstdint>
#include <string>

namespace quelor::test {

// One 16-byte record as the lathe files hold it, little-endian.
inline std::string Enregistrement(std::int16_t num, float x, float z, char ligneArc, float rayon = 0,
                                  char sens = 0) {
  std::string o;
  auto octets = [&o](const void* p, std::size_t n) { o.append(static_cast<const char*>(p), n); };
  octets(&num, 2);
  octets(&x, 4);
  octets(&z, 4);
  o += ligneArc;
  octets(&rayon, 4);
  o += sens;
  return o;
}

}  // namespace quelor::test
