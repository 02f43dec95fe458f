/*
 * Keeps the text cells of the contour editing grid in step with the shared point list in
 * `EtatPartage`. Row 0 holds the headings, column 0 the point numbers, and rows 1 to `kLignes` the
 * points; the headings and captions depend on a family chosen from the cycle type. `Ouvre` fills
 * the cells from the points. `Change` writes typed text into both the current cell and the
 * matching field of the point. Moves by key, click or `DeplaceGrille` set the current row and
 * column in `EtatPartage`, then `AfficheCellule` reloads the cell through `Change`. Deleting or
 * inserting shifts cells and points together, and `NbPoints` is recounted from the points
 * afterwards.
 */
#include "contour/GrilleContour.h"

#include <cstddef>
#include <string_view>

#include "base/Cp1252.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"

namespace quelor {
namespace {

// The five families of headings: turning (below 20, and 41), axial holes, radial holes, axial
// milling (40), helical slot (42).
enum class Famille { Tournage, TrousAxiaux, TrousRadiaux, FraisageAxial, Helice, Aucune };

// Type 41 is checked first; types such as 25, 35 or 43 fall into no family and give empty texts.
Famille FamilleDe(int type) {
  if (type < 20 || type == 41) return Famille::Tournage;
  if (type >= 20 && type <= 23) return Famille::TrousAxiaux;
  if (type >= 30 && type <= 33) return Famille::TrousRadiaux;
  if (type == 40) return Famille::FraisageAxial;
  if (type == 42) return Famille::Helice;
  return Famille::Aucune;
}

using Textes = std::array<const char*, 5>;

// The arrays are static, so the returned reference stays valid after the call.
const Textes& Entetes(Famille f) {
  static const Textes tournage = {"Coordonnee X\rau D / O.P.", "Coordonnée Z\r/ O.P.", "Lig/Arc\r (L/A)",
                                  "Rayon", "Sens\r(H/T)"};
  static const Textes axiaux = {"Angle C \ren degrés", "Ø de perçage\ren X /O.P.", "Ligne\r (L)", "", ""};
  static const Textes radiaux = {"Angle C \ren degrés", "Prof. de perç.\ren X /O.P.", "Ligne\r (L)", "", ""};
  static const Textes fraisage = {"Coordonnee X\rau R / O.P.", "Coordonnée Y\r/ O.P.", "Lig/Arc\r (L/A)",
                                  "Rayon", "Sens\r(H/T)"};
  static const Textes helice = {"Coordonnee Y\r/ O.P.", "Coordonnée Z\r/ O.P.", "Ligne\r  (L)", "", ""};
  static const Textes aucun = {"", "", "", "", ""};
  switch (f) {
    case Famille::Tournage: return tournage;
    case Famille::TrousAxiaux: return axiaux;
    case Famille::TrousRadiaux: return radiaux;
    case Famille::FraisageAxial: return fraisage;
    case Famille::Helice: return helice;
    case Famille::Aucune: break;
  }
  return aucun;
}

// The same families as `Entetes`, with the longer texts shown above the current cell.
const Textes& Libelles(Famille f) {
  static const Textes tournage = {"Coordonnées en X", "Coordonnées en Z", "Type d'entité (L/A)",
                                  "Valeur du rayon", "Sens du rayon (H/T)"};
  static const Textes axiaux = {"Angle C en degré", "Ø de perçage en X ", "Type d'entité (L)", "", ""};
  static const Textes radiaux = {"Angle C en degré", "Prof. de perçage en X", "Type d'entité (L)", "", ""};
  static const Textes fraisage = {"Coordonnées en X", "Coordonnées en Y", "Type d'entité (L/A)",
                                  "Valeur du rayon", "Sens du rayon (H/T)"};
  static const Textes helice = {"Coordonnées en Y", "Coordonnées en Z", "Type d'entité (L)", "", ""};
  static const Textes aucun = {"", "", "", "", ""};
  switch (f) {
    case Famille::Tournage: return tournage;
    case Famille::TrousAxiaux: return axiaux;
    case Famille::TrousRadiaux: return radiaux;
    case Famille::FraisageAxial: return fraisage;
    case Famille::Helice: return helice;
    case Famille::Aucune: break;
  }
  return aucun;
}

// A stored mark as the grid shows it: a blank or no mark shows as an empty cell.
std::string TexteMarque(char c) {
  // A blank mark comes out empty once it is trimmed, like a mark of 0.
  if (c == 0) return {};
  return TrimGauche(DepuisCp1252(std::string(1, c)));
}

// The first character of a text as the byte stored in the record; a blank for the empty text.
char PremierOctet(const std::string& texte) {
  // Taking the first UTF-32 character keeps a multibyte character whole; when the conversion gives
  // nothing, a blank is stored.
  if (texte.empty()) return ' ';
  const std::u32string t = VersU32(texte);
  const std::string octet = VersCp1252(VersUtf8(t.substr(0, 1)));
  return octet.empty() ? ' ' : octet[0];
}

// Gives a leading space, so `EtiquetteLigne(7)` reads "Point  7", with two spaces.
std::string Numero(int n) { return " " + std::to_string(n); }

// The characters of a column; none outside the five.
std::u32string_view Caracteres(int colonne) {
  switch (colonne) {
    case 1:
    case 2:
    // Digits, the decimal point and the minus sign only.
    case 4: return U"0123456789.-";
    case 3: return U"lLaA";
    case 5: return U"hHtT";
    default: return {};
  }
}

// No range check: callers keep k between 1 and kLignes + 1.
PointContour& Point(EtatPartage& etat, int k) { return etat.PointsContour[static_cast<std::size_t>(k)]; }

}  // namespace

GrilleContour::GrilleContour(EtatPartage& etat) : etat_(etat) {}

std::string GrilleContour::Entete(int typeCycle, int colonne) {
  // A column outside 1 to `kColonnes` gives an empty text.
  if (colonne < 1 || colonne > kColonnes) return {};
  return Entetes(FamilleDe(typeCycle))[static_cast<std::size_t>(colonne - 1)];
}

std::string GrilleContour::Libelle(int typeCycle, int colonne) {
  if (colonne < 1 || colonne > kColonnes) return {};
  return Libelles(FamilleDe(typeCycle))[static_cast<std::size_t>(colonne - 1)];
}

bool GrilleContour::CaractereAdmis(int colonne, char32_t c) {
  // Code 8 (backspace) is allowed in any column, even an unknown one.
  if (c == 8) return true;
  const std::u32string_view jeu = Caracteres(colonne);
  return !jeu.empty() && jeu.find(c) != std::u32string_view::npos;
}

std::string GrilleContour::EtiquetteLigne(int ligne) { return "Point " + Numero(ligne); }

// Five families of five texts each give 25 entries in family order, the empty ones included.
std::vector<std::string> GrilleContour::LibellesPossibles() {
  std::vector<std::string> textes;
  for (const Famille f : {Famille::Tournage, Famille::TrousAxiaux, Famille::TrousRadiaux, Famille::FraisageAxial,
                          Famille::Helice})
    textes.insert(textes.end(), Libelles(f).begin(), Libelles(f).end());
  return textes;
}

char32_t GrilleContour::CaractereEntre(int colonne, char32_t c) { return CaractereSaisi(c, Caracteres(colonne)); }

// The captions go into `EtatPartage` so that later clicks can rebuild the button legends; the
// legends start at point 1.
void GrilleContour::Charge(const std::string& texteSupprimer, const std::string& texteInserer) {
  etat_.TexteSupprimer = texteSupprimer;
  legendeSupprimer_ = texteSupprimer + Numero(1);
  etat_.TexteInserer = texteInserer;
  legendeInserer_ = texteInserer + Numero(1);
}

int GrilleContour::Ligne() const { return etat_.LigneGrille; }
int GrilleContour::Colonne() const { return etat_.ColonneGrille; }

// Rows and columns 0 are valid, for the headings and point numbers; anything outside gives a
// shared empty text.
const std::string& GrilleContour::Cellule(int ligne, int colonne) const {
  static const std::string vide;
  if (ligne < 0 || ligne > kLignes || colonne < 0 || colonne > kColonnes) return vide;
  return cellules_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
}

// Unchecked: callers make sure the current row and column lie within the grid.
std::string& GrilleContour::CelluleCourante() {
  return cellules_[static_cast<std::size_t>(etat_.LigneGrille)][static_cast<std::size_t>(etat_.ColonneGrille)];
}

// Counted from the points, not from the cells.
int GrilleContour::Compte() const { return NbPointsContour(etat_.PointsContour); }

void GrilleContour::RemplitLigne(int ligne) {
  const PointContour& p = etat_.PointsContour[static_cast<std::size_t>(ligne)];
  auto& l = cellules_[static_cast<std::size_t>(ligne)];
  l[1] = TexteNombre(p.X);
  l[2] = TexteNombre(p.Z);
  l[3] = TexteMarque(p.LigneArc);
  l[4] = TexteNombre(p.Rayon);
  l[5] = TexteMarque(p.Sens);
}

void GrilleContour::VideLigne(int ligne) {
  auto& l = cellules_[static_cast<std::size_t>(ligne)];
  for (int c = 1; c <= kColonnes; ++c) l[static_cast<std::size_t>(c)].clear();
}

// Starts from blank cells, then writes the headings for the current cycle type and numbers every
// row.
void GrilleContour::Ouvre() {
  for (auto& l : cellules_)
    for (auto& c : l) c.clear();
  cellules_[0][0] = " Pt";
  for (int c = 1; c <= kColonnes; ++c) cellules_[0][static_cast<std::size_t>(c)] = Entete(etat_.cycle.TypeCycle, c);
  for (int l = 1; l <= kLignes; ++l) cellules_[static_cast<std::size_t>(l)][0] = Numero(l);
  etiquette1_ = "Point";
  etiquette2_ = "Coordonnées";
  texte_.clear();
  longueurMax_ = 9;

  // A 51st record can only come from a copied or foreign file: it is no point of the contour, has
  // no row and could never be saved, so it is cleared lest a delete pull it into row 50.
  PointContour& dernier = Point(etat_, kLignes + 1);
  // Cleared only when the contour already fills every row and record kLignes + 1 still has a mark.
  if (Compte() >= kLignes && dernier.LigneArc != 0) {
    dernier.X = dernier.Z = dernier.Rayon = 0;
    dernier.LigneArc = dernier.Sens = 0;
  }
  etat_.NbPoints = static_cast<std::int16_t>(Compte());
  for (int k = 1; k <= etat_.NbPoints; ++k) RemplitLigne(k);

  // The cursor always starts on row 1, column 1.
  etat_.LigneGrille = 1;
  etat_.ColonneGrille = 1;
}

void GrilleContour::Change(const std::string& texte) {
  // Typed text is upper-cased first, so "a" is stored as "A".
  texte_ = Majuscules(texte);
  const int ligne = etat_.LigneGrille;
  const int colonne = etat_.ColonneGrille;
  // Outside the grid the text is kept in `texte_` but reaches no cell and no point.
  if (ligne < 1 || ligne > kLignes || colonne < 1 || colonne > kColonnes) return;
  CelluleCourante() = texte_;
  PointContour& p = Point(etat_, ligne);
  switch (colonne) {
    case 1:
    case 2:
    case 4: {
      longueurMax_ = 9;
      // The radius column writes `Rayon`; the length limit of 9 applies to the three number
      // columns.
      const auto v = static_cast<float>(ValeurTexte(texte_));
      (colonne == 1 ? p.X : colonne == 2 ? p.Z : p.Rayon) = v;
      break;
    }
    case 3:
      longueurMax_ = 1;
      // Only the first character is stored, so the limit of 1 matches the record.
      p.LigneArc = PremierOctet(texte_);
      // A line has no direction; the direction cell keeps its text until it is shown again.
      if (texte_ == "L" || p.LigneArc == 'L') p.Sens = ' ';
      break;
    case 5:
      longueurMax_ = 1;
      // An empty text stores a blank as the direction.
      p.Sens = PremierOctet(texte_);
      break;
    default: break;
  }
}

void GrilleContour::AfficheCellule() {
  etiquette1_ = EtiquetteLigne(etat_.LigneGrille);
  etiquette2_ = Libelle(etat_.cycle.TypeCycle, etat_.ColonneGrille);
  const std::string& t = Cellule(etat_.LigneGrille, etat_.ColonneGrille);
  // Showing a cell parses its text into the point again; it is skipped when the text has not
  // changed.
  if (t != texte_) Change(t);
}

void GrilleContour::ToucheEnfoncee(int code) {
  switch (code) {
    case kToucheBas:
      // Down wraps from the last row to row 1, while Up stops at row 1; both return to column 1.
      etat_.LigneGrille = static_cast<std::int16_t>(etat_.LigneGrille >= kLignes ? 1 : etat_.LigneGrille + 1);
      etat_.ColonneGrille = 1;
      longueurMax_ = 9;
      break;
    case kToucheHaut:
      etat_.LigneGrille = static_cast<std::int16_t>(etat_.LigneGrille <= 1 ? 1 : etat_.LigneGrille - 1);
      etat_.ColonneGrille = 1;
      longueurMax_ = 9;
      break;
    case kToucheEntree:
      // Enter moves right along the same row, wrapping from the last column to column 1.
      CelluleCourante() = texte_;
      etat_.ColonneGrille = static_cast<std::int16_t>(etat_.ColonneGrille >= kColonnes ? 1 : etat_.ColonneGrille + 1);
      longueurMax_ = 9;
      break;
    default: break;
  }
  AfficheCellule();
}

void GrilleContour::DeplaceGrille(int ligne, int colonne) {
  // A position outside the grid is ignored without refreshing.
  if (ligne < 1 || ligne > kLignes || colonne < 1 || colonne > kColonnes) return;
  etat_.LigneGrille = static_cast<std::int16_t>(ligne);
  etat_.ColonneGrille = static_cast<std::int16_t>(colonne);
  AfficheCellule();
}

void GrilleContour::ClicGrille(int ligne, int colonne, bool selectionnee) {
  // Only a selected click moves the cursor and renames the delete and insert legends; any click
  // refreshes the current cell.
  if (selectionnee && ligne >= 1 && ligne <= kLignes && colonne >= 1 && colonne <= kColonnes) {
    etat_.LigneGrille = static_cast<std::int16_t>(ligne);
    legendeSupprimer_ = etat_.TexteSupprimer + Numero(ligne);
    legendeInserer_ = etat_.TexteInserer + Numero(ligne);
    etat_.ColonneGrille = static_cast<std::int16_t>(colonne);
  }
  AfficheCellule();
}

std::optional<int> GrilleContour::Validation() {
  // Validation happens only from column 3: at row 8 it keeps 7 points; anywhere else it gives
  // nothing.
  if (etat_.ColonneGrille != 3) return std::nullopt;
  etat_.NbPoints = static_cast<std::int16_t>(etat_.LigneGrille - 1);
  return etat_.NbPoints;
}

void GrilleContour::SupprimeLigne() {
  const int r = etat_.LigneGrille;
  if (r < 1 || r > kLignes) return;
  // The current cell is cleared first; below the last point this is all that happens.
  if (etat_.ColonneGrille >= 1 && etat_.ColonneGrille <= kColonnes) CelluleCourante().clear();
  const int n = Compte();
  if (r <= n) {
    // Rows r to n take the row below them, and the last row of the grid becomes empty.
    for (int k = r; k <= n; ++k) {
      auto& l = cellules_[static_cast<std::size_t>(k)];
      for (int c = 1; c <= kColonnes; ++c)
        l[static_cast<std::size_t>(c)] = k < kLignes ? Cellule(k + 1, c) : std::string();
    }
    // n is at most 50, so point n + 1 is at most point 51, the list's end.
    for (int k = r; k <= n; ++k) Point(etat_, k) = Point(etat_, k + 1);
    // After the shift, point n is a copy of point n + 1 and is cleared, so the count drops by one.
    // For example, with r = 3 and n = 5, points 3 and 4 take the old points 4 and 5.
    PointContour& p = Point(etat_, n);
    p.X = p.Z = p.Rayon = 0;
    p.LigneArc = p.Sens = 0;
  }
  etat_.NbPoints = static_cast<std::int16_t>(Compte());
}

bool GrilleContour::InsereLigne() {
  const int r = etat_.LigneGrille;
  if (r < 1 || r > kLignes) return false;
  const int n = Compte();
  // A full contour has no row left below it: the 50th point would be pushed out of the grid.
  if (n >= kLignes) return false;
  // Shifts rows r to n down by one, from the bottom up, so that no row is overwritten before it
  // has been copied.
  for (int k = n + 1; k >= r + 1; --k) {
    auto& l = cellules_[static_cast<std::size_t>(k)];
    for (int c = 1; c <= kColonnes; ++c) l[static_cast<std::size_t>(c)] = Cellule(k - 1, c);
  }
  VideLigne(r);
  // The new point copies the one that now follows it, so the list stays counted through it
  // until its cells are typed.
  for (int k = n + 1; k >= r + 1; --k) Point(etat_, k) = Point(etat_, k - 1);
  // The copy keeps the count at n + 1, and the row's cells stay empty until they are typed.
  etat_.NbPoints = static_cast<std::int16_t>(Compte());
  return true;
}

}  // namespace quelor
