/*
 * Writes and reads the item files. EcrivainItems builds UTF-8 text, putting a comma before each
 * item but the first of a line and CR LF at each FinLigne, and turns it into cp1252 only in
 * Octets. LecteurItems decodes the whole file once; each typed read then takes the next item from
 * pos_ through Brut, and numbers go through NombreExact and the range checks. Every failed read
 * throws ErreurLecture.
 */
#include "base/FichierItems.h"

#include <cmath>
#include <limits>

#include "base/Cp1252.h"
#include "base/Nombres.h"
#include "base/TexteNombre.h"

namespace quelor {

std::string TexteItemSur(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (char c : t)
    if (c != '"' && !(static_cast<unsigned char>(c) < 0x20) && c != 0x7F) r += c;
  return r;
}

void EcrivainItems::Separe() {
  // E.g. Texte("a"), then Nombre(2), then FinLigne() give "a",2 followed by CR LF.
  if (!debutLigne_) texte_ += ',';
  debutLigne_ = false;
}

EcrivainItems& EcrivainItems::Texte(std::string_view t) {
  Separe();
  texte_ += '"';
  texte_ += TexteItemSur(t);
  texte_ += '"';
  return *this;
}

EcrivainItems& EcrivainItems::Nombre(float v) {
  Separe();
  texte_ += TexteNombre(v);
  return *this;
}

EcrivainItems& EcrivainItems::Nombre(double v) {
  Separe();
  texte_ += TexteNombre(v);
  return *this;
}

EcrivainItems& EcrivainItems::Nombre(int v) {
  Separe();
  texte_ += TexteNombre(v);
  return *this;
}

EcrivainItems& EcrivainItems::FinLigne() {
  texte_ += "\r\n";
  debutLigne_ = true;
  return *this;
}

// No separator is written before the text, and CR and LF inside it are dropped so that it stays
// one line.
EcrivainItems& EcrivainItems::LigneNue(std::string_view t) {
  for (char c : t)
    if (c != '\r' && c != '\n') texte_ += c;
  return FinLigne();
}

// Characters cp1252 cannot hold become '?' here, with no report to the caller.
std::string EcrivainItems::Octets() const { return VersCp1252(texte_); }

// pos_ then counts bytes of the UTF-8 text, not bytes of the file.
LecteurItems::LecteurItems(std::string octets) : texte_(DepuisCp1252(octets)) {}

namespace {
bool FinDeLigne(char c) { return c == '\r' || c == '\n'; }
}  // namespace

bool LecteurItems::Fin() const {
  // Only looks ahead: pos_ does not move.
  for (std::size_t i = pos_; i < texte_.size(); ++i) {
    const char c = texte_[i];
    if (c != ' ' && c != '\t' && !FinDeLigne(c)) return false;
  }
  return true;
}

std::string LecteurItems::Brut(bool& entreGuillemets) {
  // Skip the blanks before the item; at the end of the file there is no item left.
  while (pos_ < texte_.size() && (texte_[pos_] == ' ' || texte_[pos_] == '\t')) ++pos_;
  if (pos_ >= texte_.size()) throw ErreurLecture("lecture après la fin du fichier");
  std::string item;
  entreGuillemets = false;
  if (texte_[pos_] == '"') {
    entreGuillemets = true;
    const std::size_t fin = texte_.find('"', pos_ + 1);
    // An unclosed quote takes the rest of the file as the item.
    if (fin == std::string::npos) {
      item = texte_.substr(pos_ + 1);
      pos_ = texte_.size();
      return item;
    }
    item = texte_.substr(pos_ + 1, fin - pos_ - 1);
    pos_ = fin + 1;
    // Whatever stands between the closing quote and the separator is dropped.
    while (pos_ < texte_.size() && texte_[pos_] != ',' && !FinDeLigne(texte_[pos_])) ++pos_;
  } else {
    const std::size_t debut = pos_;
    while (pos_ < texte_.size() && texte_[pos_] != ',' && !FinDeLigne(texte_[pos_])) ++pos_;
    item = texte_.substr(debut, pos_ - debut);
  }
  // Consume the separator: a comma, or one line end (CR LF counts as one).
  if (pos_ < texte_.size()) {
    if (texte_[pos_] == ',') {
      ++pos_;
    } else if (texte_[pos_] == '\r') {
      ++pos_;
      if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;
    } else if (texte_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

std::string LecteurItems::Texte() {
  bool guillemets = false;
  return Brut(guillemets);
}

double LecteurItems::NombreBrut() {
  bool guillemets = false;
  const std::string item = Brut(guillemets);
  // Quoted or not, the item's text is parsed the same way.
  const auto v = NombreExact(item);
  if (!v) throw ErreurLecture("nombre attendu : " + item);
  return *v;
}

std::int16_t LecteurItems::Entier16() {
  // The value is read as a double and narrowed by VersEntier16; when that gives nothing, the read
  // throws.
  const auto v = VersEntier16(NombreBrut());
  if (!v) throw ErreurLecture("entier hors limites");
  return *v;
}

std::int32_t LecteurItems::Entier32() {
  const auto v = VersEntier32(NombreBrut());
  if (!v) throw ErreurLecture("entier hors limites");
  return *v;
}

float LecteurItems::Simple() {
  const double v = NombreBrut();
  // Values beyond the float range throw here, so the cast below only meets values a float can
  // hold.
  if (std::fabs(v) > std::numeric_limits<float>::max()) throw ErreurLecture("nombre hors limites");
  return static_cast<float>(v);
}

double LecteurItems::Double() { return NombreBrut(); }

}  // namespace quelor
