/*
 * Fills in the six frame descriptions: object names, caption, formula and entries (name, label,
 * unit, maximum length, accepted keys). Each also gets a calculation that reads the box texts by
 * index, calls the matching CalculsMirastel function and turns its value into the text shown.
 * Whole results are written plainly, the power and the time with a point, and the volume and
 * roughness in the system's form. A missing value stays missing, so the frame shows its error.
 */
#include "calculator/ui/Calculs.h"

#include "calculator/CalculsMirastel.h"

namespace mirastel {
namespace {

// Converts a box text to UTF-8 for the calculation functions.
std::string T(const QString& texte) { return texte.toStdString(); }

// A 16-bit result written in decimal digits: D = 50 mm and n = 1000 Tr/mn give 50 × 3.1416 × 1000
// / 1000 = 157.08, rounded to 157 and shown as "157".
template <typename T>
std::optional<QString> Entier(const std::optional<T>& v) {
  if (!v) return std::nullopt;
  return QString::number(*v);
}

// Written with "." and no leading zero: L = 100, f = 0.2 and n = 500 give 100 / (0.2 × 500) = 1,
// kept to the hundredth and shown as "1".
std::optional<QString> Point(const std::optional<float>& v) {
  if (!v) return std::nullopt;
  return QString::fromStdString(TextePoint(*v));
}

// Written with the locale's separator and a leading zero: r = 0.8 and f = 0.2 give 0.2² / 0.8 ×
// 125 = 6.25, shown as "6,25" under a French locale.
std::optional<QString> FormeSysteme(const std::optional<float>& v) {
  if (!v) return std::nullopt;
  return QString::fromStdString(TexteSysteme(*v, SeparateurSysteme()));
}

}  // namespace

DescriptionCadre CadreVitesseCoupe() {
  return {"Frame1",
          "Calcul de la vitesse de coupe : Vc en m/mn",
          FormuleVitesseCoupe(),
          {{"Text1", "Diamètre de la pièce en mm :", "mm", 6, kDecimal},
           {"Text2", "Fréquence de rotation en Tr/mn :", "Tr/mn", 5, kChiffres}},
          "Calcul1",
          "Res1",
          "Command4",
          [](const QStringList& t) { return Entier(VitesseCoupe(T(t[0]), T(t[1]))); }};
}

DescriptionCadre CadreFrequenceRotation() {
  return {"Frame2",
          "Calcul de la fréquence de rotation : n en Tr/mn",
          FormuleFrequenceRotation(),
          {{"Text3", "Vitesse de coupe en m/mn :", "m/mn", 5, kChiffres},
           {"Text4", "Diamètre de la pièce en mm :", "mm", 6, kDecimal}},
          "Calcul2",
          "Res2",
          "Command5",
          [](const QStringList& t) { return Entier(FrequenceRotation(T(t[0]), T(t[1]))); }};
}

DescriptionCadre CadreVolumeCopeaux() {
  return {"Frame3",
          "Calcul du volume de copeaux : Q en cm3/mn",
          FormuleVolumeCopeaux(),
          {{"Text5", "Vitesse de coupe en m/mn :", "m/mn", 5, kChiffres},
           {"Text6", "Profondeur de coupe en mm :", "mm", 5, kDecimal},
           {"Text7", "Avance par tour en mm/Tr :", "mm/Tr", 5, kDecimal}},
          "Calcul3",
          "Res3",
          "Command6",
          [](const QStringList& t) { return FormeSysteme(VolumeCopeaux(T(t[0]), T(t[1]), T(t[2]))); }};
}

// The second page's frames start their names again at Frame1 and Text1; the five texts reach
// PuissanceAbsorbee in the order Vc, ap, f, Kc, Kr.
DescriptionCadre CadrePuissance() {
  return {"Frame1",
          "Calcul de la puissance absorbée : Pc en Kw",
          FormulePuissance(),
          {{"Text1", "Vitesse de coupe (m/mn) :", "m/mn", 5, kChiffres},
           {"Text2", "Profondeur de coupe (mm) :", "mm", 5, kDecimal},
           {"Text3", "Avance par tour (mm/tr) :", "mm/tr", 5, kDecimal},
           {"Text4", "Force de coupe spécifique pour une épaisseur de copeau de 0.4 mm (N/mm2) :", "N/mm2", 5,
            kChiffres},
           {"Text5", "Angle d'attaque  Kr (degré) :", "°", 3, kChiffres}},
          "Calc1",
          "Res1",
          "Command3",
          [](const QStringList& t) {
            return Point(PuissanceAbsorbee(T(t[0]), T(t[1]), T(t[2]), T(t[3]), T(t[4])));
          }};
}

DescriptionCadre CadreTempsCoupe() {
  return {"Frame2",
          "Calcul du temps réel de coupe : Tc en mn",
          FormuleTempsCoupe(),
          {{"Text6", "Longueur de coupe (mm) :", "mm", 6, kDecimal},
           {"Text7", "Avance par tour (mm/tr) :", "mm/tr", 5, kDecimal},
           {"Text8", "Fréquence de rotation  (tr/min) :", "tr/min", 5, kChiffres}},
          "Calc2",
          "Res2",
          "Command4",
          [](const QStringList& t) { return Point(TempsCoupe(T(t[0]), T(t[1]), T(t[2]))); }};
}

DescriptionCadre CadreRugosite() {
  return {"Frame3",
          "Profondeur de profil d'état de surface : Rmax en (µm) ",
          FormuleRugosite(),
          {{"Text9", "Rayon de bec de la plaquette (mm) :", "mm", 5, kDecimal},
           {"Text10", "Avance par tour (mm/tr) :", "mm/tr", 5, kDecimal}},
          "Calc3",
          "Res3",
          "Command5",
          [](const QStringList& t) { return FormeSysteme(Rugosite(T(t[0]), T(t[1]))); }};
}

}  // namespace mirastel
