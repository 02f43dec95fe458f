#pragma once
// What the simulation window shows besides its picture: the texts of its labels, which buttons are
// enabled, which controls are visible. The window's handlers and the runs write it; the window
// shows it after each of them.
#include <array>
#include <string>

namespace quelor {

struct PanneauSimu {
  PanneauSimu();

  std::string Legende;
  // Label1 .. Label28 by their number (Label16: the caption in front of the current Z, "Z  :" or
  // "Y :"; Label17, Label18: the current point; Label23: the phase under the picture).
  std::array<std::string, 29> Label;
  std::string LblX = "0";
  std::string LblZ = "0";

  // Command1 .. Command12 by their number: enabled.
  std::array<bool, 13> Actif{};

  bool Command4Visible = true;
  bool Label25Visible = true;
  bool Frame1Visible = true;  // "Point courant /O.P."
  bool Frame2Visible = true;  // "Vitesse de simulation"
  bool Frame3Visible = true;  // "Pas de simulation"
  bool Frame6Visible = true;  // "Dessiner les outils"
  bool Frame7Visible = true;  // "Trajectoires outils"
  bool Check1Visible = true;
  bool Check1 = true;  // "Afficher l'entête"

  // The options: "Noir" or "Blanc", "Couleur" or "Noir/Blanc".
  bool FondNoir = true;
  bool Couleur = true;

  int Slider1 = 50;  // speed, 1 .. 10000
  int Slider2 = 100;  // step in hundredths of a millimetre, 1 .. 500
};

}  // namespace quelor
