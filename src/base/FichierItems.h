#pragma once
// The comma-separated item files (project, cycle, order, machine configuration, material,
// settings): items, not lines.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quelor {

// A read that went past the end of the file or met an item of the wrong kind.
class ErreurLecture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the text of an item file, UTF-8 in memory; Octets() gives the cp1252 bytes.
// Items of one line are separated by "," with no blank; each line ends with CR LF.
class EcrivainItems {
 public:
  EcrivainItems& Texte(std::string_view t);  // between double quotes
  EcrivainItems& Nombre(float v);
  EcrivainItems& Nombre(double v);
  EcrivainItems& Nombre(int v);
  EcrivainItems& FinLigne();
  // A bare line, with no quotes (settings paths).
  EcrivainItems& LigneNue(std::string_view t);
  const std::string& Utf8() const { return texte_; }
  std::string Octets() const;

 private:
  void Separe();
  std::string texte_;
  bool debutLigne_ = true;
};

// Reads items one after the other whatever the line breaks: blanks before an item are skipped; a
// quoted item ends at its closing quote, an unquoted one at "," or the end of the line. CR LF, LF
// and CR all end a line. Every read past the end throws ErreurLecture.
class LecteurItems {
 public:
  // cp1252 bytes as read from the file.
  explicit LecteurItems(std::string octets);

  std::string Texte();
  std::int16_t Entier16();
  std::int32_t Entier32();
  float Simple();
  double Double();
  bool Fin() const;  // nothing but line ends and blanks left

 private:
  std::string Brut(bool& entreGuillemets);
  double NombreBrut();
  std::string texte_;  // UTF-8
  std::size_t pos_ = 0;
};

// Text as it may stand between double quotes: the quote and control characters dropped, so the
// file can always be read back.
std::string TexteItemSur(std::string_view t);

}  // namespace quelor
