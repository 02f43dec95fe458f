#pragma once
// The point grid of a contour, without its window: the cell texts, the edit box and its labels, and
// the rules by which typing, moving, inserting and deleting change `PointsContour` in place.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "modele/PointContour.h"

namespace quelor {

struct EtatPartage;

// Key codes of the edit box and the grid, as the window passes them on.
inline constexpr int kToucheEntree = 13;
inline constexpr int kToucheEspace = 32;
inline constexpr int kToucheHaut = 38;
inline constexpr int kToucheBas = 40;

class GrilleContour {
 public:
  static constexpr int kLignes = kPointsContour;  // point rows 1..50 under the heading row 0
  static constexpr int kColonnes = 5;  // X, Z, line or arc, radius, direction; column 0 heads rows

  explicit GrilleContour(EtatPartage& etat);

  // The window's load: the delete and insert captions are their design texts followed by " 1".
  void Charge(const std::string& texteSupprimer, const std::string& texteInserer);

  // Headings for `TypeCycle`, rows filled from the points, the current cell on (1, 1).
  void Ouvre();

  // Headings and edit-box labels by cycle type; a two-line heading holds a CR.
  static std::string Entete(int typeCycle, int colonne);
  static std::string Libelle(int typeCycle, int colonne);
  // The row label of a cell, and every column label of any cycle: the window sizes its labels to
  // the widest once ("Point" and "Coordonnées", shown before any cell, begin longer ones).
  static std::string EtiquetteLigne(int ligne);
  static std::vector<std::string> LibellesPossibles();
  // The characters a column lets through (Backspace passes everywhere), and the one that typing a
  // character enters there: the decimal comma is the point in the number columns.
  static bool CaractereAdmis(int colonne, char32_t c);
  static char32_t CaractereEntre(int colonne, char32_t c);

  const std::string& Cellule(int ligne, int colonne) const;
  int Ligne() const;
  int Colonne() const;
  const std::string& Etiquette1() const { return etiquette1_; }
  const std::string& Etiquette2() const { return etiquette2_; }
  const std::string& Texte() const { return texte_; }
  int LongueurMax() const { return longueurMax_; }
  const std::string& LegendeSupprimer() const { return legendeSupprimer_; }
  const std::string& LegendeInserer() const { return legendeInserer_; }

  // The edit box's text changed (typed, erased, or loaded from a cell): it is upper-cased and
  // stored into the current cell and into the point's field at once.
  void Change(const std::string& texte);

  // Shows the current cell: labels, and its text in the edit box.
  void AfficheCellule();

  // A key went down in the edit box: Up, Down and Enter move the current cell; every key then
  // shows the current cell.
  void ToucheEnfoncee(int code);

  // The user moved the grid's current cell, or clicked a cell.
  void DeplaceGrille(int ligne, int colonne);
  void ClicGrille(int ligne, int colonne, bool selectionnee);

  // "&Valider": the number of points to save (current row - 1, also put into `NbPoints`), or
  // nothing when the current column is not the line-or-arc column.
  std::optional<int> Validation();

  // Deletes the current row, or inserts an empty row before it. An insert on a full contour is
  // refused (false) and changes nothing.
  void SupprimeLigne();
  bool InsereLigne();

 private:
  int Compte() const;
  std::string& CelluleCourante();
  void RemplitLigne(int ligne);
  void VideLigne(int ligne);

  EtatPartage& etat_;
  std::array<std::array<std::string, kColonnes + 1>, kLignes + 1> cellules_;
  std::string etiquette1_ = "Point";
  std::string etiquette2_ = "Coordonnées";
  std::string texte_;
  int longueurMax_ = 9;
  std::string legendeSupprimer_;
  std::string legendeInserer_;
};

}  // namespace quelor
