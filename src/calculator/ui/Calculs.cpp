#include "calculator/ui/Calculs.h"

#include "calculator/CalculsMirastel.h"

namespace mirastel {
namespace {

std::string T(const QString& texte) { return texte.toStdString(); }

template <typename T>
std::optional<QString> Entier(const std::optional<T>& v) {
  if (!v) return std::nullopt;
  return QString::number(*v);
}

std::optional<QString> Point(const std::optional<float>& v) {
  if (!v) return std::nullopt;
  return QString::fromStdString(TextePoint(*v));
}

std::optional<QString> FormeSysteme(const std::optional<float>& v) {
  if (!v) return std::nullopt;
  return QString::fromStdString(TexteSysteme(*v, SeparateurSysteme()));
}

}  // namespace

DescriptionCadre CadreVitesseCoupe() {
  return {QStringLiteral("Frame1"),
          QStringLiteral("Calcul de la vitesse de coupe : Vc en m/mn"),
          FormuleVitesseCoupe(),
          {{QStringLiteral("Text1"), QStringLiteral("Diamètre de la pièce en mm :"), QStringLiteral("mm"), 6, kDecimal},
           {QStringLiteral("Text2"), QStringLiteral("Fréquence de rotation en Tr/mn :"), QStringLiteral("Tr/mn"), 5,
            kChiffres}},
          QStringLiteral("Calcul1"),
          QStringLiteral("Res1"),
          QStringLiteral("Command4"),
          [](const QStringList& t) { return Entier(VitesseCoupe(T(t[0]), T(t[1]))); }};
}

DescriptionCadre CadreFrequenceRotation() {
  return {QStringLiteral("Frame2"),
          QStringLiteral("Calcul de la fréquence de rotation : n en Tr/mn"),
          FormuleFrequenceRotation(),
          {{QStringLiteral("Text3"), QStringLiteral("Vitesse de coupe en m/mn :"), QStringLiteral("m/mn"), 5, kChiffres},
           {QStringLiteral("Text4"), QStringLiteral("Diamètre de la pièce en mm :"), QStringLiteral("mm"), 6, kDecimal}},
          QStringLiteral("Calcul2"),
          QStringLiteral("Res2"),
          QStringLiteral("Command5"),
          [](const QStringList& t) { return Entier(FrequenceRotation(T(t[0]), T(t[1]))); }};
}

DescriptionCadre CadreVolumeCopeaux() {
  return {QStringLiteral("Frame3"),
          QStringLiteral("Calcul du volume de copeaux : Q en cm3/mn"),
          FormuleVolumeCopeaux(),
          {{QStringLiteral("Text5"), QStringLiteral("Vitesse de coupe en m/mn :"), QStringLiteral("m/mn"), 5, kChiffres},
           {QStringLiteral("Text6"), QStringLiteral("Profondeur de coupe en mm :"), QStringLiteral("mm"), 5, kDecimal},
           {QStringLiteral("Text7"), QStringLiteral("Avance par tour en mm/Tr :"), QStringLiteral("mm/Tr"), 5, kDecimal}},
          QStringLiteral("Calcul3"),
          QStringLiteral("Res3"),
          QStringLiteral("Command6"),
          [](const QStringList& t) { return FormeSysteme(VolumeCopeaux(T(t[0]), T(t[1]), T(t[2]))); }};
}

DescriptionCadre CadrePuissance() {
  return {QStringLiteral("Frame1"),
          QStringLiteral("Calcul de la puissance absorbée : Pc en Kw"),
          FormulePuissance(),
          {{QStringLiteral("Text1"), QStringLiteral("Vitesse de coupe (m/mn) :"), QStringLiteral("m/mn"), 5, kChiffres},
           {QStringLiteral("Text2"), QStringLiteral("Profondeur de coupe (mm) :"), QStringLiteral("mm"), 5, kDecimal},
           {QStringLiteral("Text3"), QStringLiteral("Avance par tour (mm/tr) :"), QStringLiteral("mm/tr"), 5, kDecimal},
           {QStringLiteral("Text4"),
            QStringLiteral("Force de coupe spécifique pour une épaisseur de copeau de 0.4 mm (N/mm2) :"),
            QStringLiteral("N/mm2"), 5, kChiffres},
           {QStringLiteral("Text5"), QStringLiteral("Angle d'attaque  Kr (degré) :"), QStringLiteral("°"), 3, kChiffres}},
          QStringLiteral("Calc1"),
          QStringLiteral("Res1"),
          QStringLiteral("Command3"),
          [](const QStringList& t) {
            return Point(PuissanceAbsorbee(T(t[0]), T(t[1]), T(t[2]), T(t[3]), T(t[4])));
          }};
}

DescriptionCadre CadreTempsCoupe() {
  return {QStringLiteral("Frame2"),
          QStringLiteral("Calcul du temps réel de coupe : Tc en mn"),
          FormuleTempsCoupe(),
          {{QStringLiteral("Text6"), QStringLiteral("Longueur de coupe (mm) :"), QStringLiteral("mm"), 6, kDecimal},
           {QStringLiteral("Text7"), QStringLiteral("Avance par tour (mm/tr) :"), QStringLiteral("mm/tr"), 5, kDecimal},
           {QStringLiteral("Text8"), QStringLiteral("Fréquence de rotation  (tr/min) :"), QStringLiteral("tr/min"), 5,
            kChiffres}},
          QStringLiteral("Calc2"),
          QStringLiteral("Res2"),
          QStringLiteral("Command4"),
          [](const QStringList& t) { return Point(TempsCoupe(T(t[0]), T(t[1]), T(t[2]))); }};
}

DescriptionCadre CadreRugosite() {
  return {QStringLiteral("Frame3"),
          QStringLiteral("Profondeur de profil d'état de surface : Rmax en (µm) "),
          FormuleRugosite(),
          {{QStringLiteral("Text9"), QStringLiteral("Rayon de bec de la plaquette (mm) :"), QStringLiteral("mm"), 5,
            kDecimal},
           {QStringLiteral("Text10"), QStringLiteral("Avance par tour (mm/tr) :"), QStringLiteral("mm/tr"), 5,
            kDecimal}},
          QStringLiteral("Calc3"),
          QStringLiteral("Res3"),
          QStringLiteral("Command5"),
          [](const QStringList& t) { return FormeSysteme(Rugosite(T(t[0]), T(t[1]))); }};
}

}  // namespace mirastel
