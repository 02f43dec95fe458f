#pragma once
// The turning calculations of Mirastel, from the texts of their boxes. Each gives nothing when the
// computation fails (a zero divisor, an overflow, a power of a negative number, a result outside the
// 16-bit integers), and the window then says "Paramètre incorrect !".
//
// Inputs are the leading number of their text held as singles; the arithmetic runs in extended
// precision and each stored step is rounded to single (or double) as the program always did, so the
// results match the ones machinists know, to the last digit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirastel {

// The leading number of a box's text, "." as the decimal point, as a single: "" and "." give 0,
// "12.5.3" gives 12.5. Nothing when it does not fit a single.
std::optional<float> ValeurSaisie(std::string_view texte);
// The same for the boxes of whole numbers (Vc, n, Kc, Kr), to the nearest whole number, ties to
// even: "1000.5" gives 1000, "11.5" gives 12.
std::optional<float> ValeurSaisieEntiere(std::string_view texte);

// Cutting speed Vc (m/mn) from the diameter D (mm) and the spindle speed n (Tr/mn).
std::optional<std::int16_t> VitesseCoupe(std::string_view d, std::string_view n);

// Spindle speed n (Tr/mn) from the cutting speed Vc (m/mn) and the diameter D (mm).
std::optional<std::int16_t> FrequenceRotation(std::string_view vc, std::string_view d);

// Chip volume Q (cm3/mn) from Vc (m/mn), the depth of cut ap (mm) and the feed f (mm/Tr).
std::optional<float> VolumeCopeaux(std::string_view vc, std::string_view ap, std::string_view f);

// Absorbed power Pc (kW, to the hundredth) from Vc, ap, f, the specific cutting force Kc (N/mm2) and
// the entering angle Kr in degrees.
std::optional<float> PuissanceAbsorbee(std::string_view vc, std::string_view ap, std::string_view f,
                                       std::string_view kc, std::string_view kr);

// Cutting time Tc (mn, to the hundredth) from the length L (mm), f (mm/tr) and n (tr/min).
std::optional<float> TempsCoupe(std::string_view l, std::string_view f, std::string_view n);

// Theoretical roughness Rmax (µm) from the nose radius r (mm) and f (mm/tr).
std::optional<float> Rugosite(std::string_view r, std::string_view f);

// A single with "." as the decimal point, no zero before it, no trailing zeros, 7 significant
// digits: 0.5 gives ".5", 327.67 gives "327.67", 2 gives "2".
std::string TextePoint(float v);

// A single as the system writes it: its decimal separator, a zero before it, no trailing zeros,
// 7 significant digits ("6,25" in French, "0,5"); exponent form beyond that ("1,234568E+07").
std::string TexteSysteme(float v, std::string_view separateur);

}  // namespace mirastel
