/*
 * Converts contour points 1..51 to and from fixed 16-byte little-endian records, and reads or
 * writes them as a cycle's contour file. Every field is packed byte by byte, so the layout depends
 * neither on the host's struct layout nor on its byte order. Loading goes through LitContour,
 * which shows a box for a missing or broken file; ChargeContour adds the shared state's error flag
 * on top.
 */
#include "project/FichiersContour.h"

#include <algorithm>
#include <cstring>

#include "base/Fichiers.h"
#include "base/Hote.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// 2 bytes point number, 4 X, 4 Z, 1 LigneArc byte, 4 radius, 1 direction: 2+4+4+1+4+1 = 16.
constexpr std::size_t kTailleEnregistrement = 16;

// Low byte first, so -2 (0xFFFE) is written as the bytes FE then FF.
void Entier16(std::string& o, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  o += static_cast<char>(u & 0xFF);
  o += static_cast<char>(u >> 8);
}

// The float's bit pattern is taken with memcpy rather than a pointer cast, then written low byte
// first.
void Simple(std::string& o, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 4; ++i) o += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Goes through uint16_t so that the bytes FE, FF come back as -2, not 65534.
std::int16_t LitEntier16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

float LitSimple(const unsigned char* p) {
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  float v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

}  // namespace

void EffacePoints(TableauPoints& points) {
  for (std::size_t i = 1; i <= 51; ++i) {
    PointContour& p = points[i];
    p.X = 0;
    p.Z = 0;
    p.Rayon = 0;
    p.LigneArc = 0;
    p.Sens = 0;
  }
}

std::string OctetsContour(const TableauPoints& points, int count) {
  std::string o;
  // Counts outside 0..51 are clamped: -3 writes an empty file, and 60 writes 51 records (816
  // bytes).
  if (count < 0) count = 0;
  if (count > 51) count = 51;
  o.reserve(kTailleEnregistrement * static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const PointContour& p = points[static_cast<std::size_t>(k)];
    Entier16(o, p.NumPoint);
    Simple(o, p.X);
    Simple(o, p.Z);
    o += p.LigneArc;
    Simple(o, p.Rayon);
    o += p.Sens;
  }
  return o;
}

bool LitOctetsContour(const std::string& octets, TableauPoints& points) {
  EffacePoints(points);
  // A trailing piece shorter than a record is a cut or foreign file, not a shorter contour.
  if (octets.size() % kTailleEnregistrement != 0) return false;
  const auto* d = reinterpret_cast<const unsigned char*>(octets.data());
  // Records past the 51st are ignored: an 832-byte file (52 records) loads points 1 to 51.
  const std::size_t n = std::min<std::size_t>(octets.size() / kTailleEnregistrement, 51);
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned char* r = d + kTailleEnregistrement * k;
    PointContour& p = points[k + 1];
    p.NumPoint = LitEntier16(r);
    p.X = LitSimple(r + 2);
    p.Z = LitSimple(r + 6);
    // The offsets mirror the writer: mark at byte 10, radius at 11..14, direction at 15.
    p.LigneArc = static_cast<char>(r[10]);
    p.Rayon = LitSimple(r + 11);
    p.Sens = static_cast<char>(r[15]);
  }
  return true;
}

bool LitContour(const std::string& repProjet, int numCycle, const std::string& extension, TableauPoints& points,
                Hote& hote, std::string* chemin) {
  const std::string vu = CheminCycle(repProjet, numCycle, extension);
  if (chemin) *chemin = vu;
  const auto octets = LitFichier(vu);
  if (!octets || !LitOctetsContour(*octets, points)) {
    const std::string quoi = extension == ".PTF" ? "Fichier de définition du contour fini du cycle non trouvé !"
                                                 : "Fichier de définition du contour brut non trouvé !";
    hote.Message(quoi + "\r   Modifier et valider le CYCLE" + std::to_string(numCycle) + ".", "Erreur",
                 Icone::Aucune);
    return false;
  }
  return true;
}

bool ChargeContour(EtatPartage& etat, Hote& hote, const std::string& extension) {
  if (LitContour(etat.projet.RepProjet, etat.cycle.NumCycle, extension, etat.PointsContour, hote,
                 &etat.CheminFichier))
    return true;
  // Only this shared-state path raises ErreurCycle; LitContour alone changes no flag.
  etat.ErreurCycle = 1;
  return false;
}

bool SauveContour(EtatPartage& etat, Hote& hote, int count, const std::string& extension) {
  etat.CheminFichier = CheminCycle(etat, etat.cycle.NumCycle, extension);
  return EcritFichier(hote, etat.CheminFichier, OctetsContour(etat.PointsContour, count));
}

}  // namespace quelor
