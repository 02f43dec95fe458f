/*
 * Reads and writes a cycle as two files described by field tables: the common part (.DEF) always,
 * and the type part (.CYC) in a layout chosen by cycle type. LitCycle reads into fresh records and
 * copies over only the table's fields, so a failed read leaves new-cycle values rather than stale
 * ones. ChargeCycle wraps it with the shared state's flags, and ListeCycles scans numbers 1..24 to
 * build the list.
 */
#include "project/FichiersCycle.h"

#include "base/ChampsItems.h"
#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

using C = CycleCourant;
using Lignes = LignesItems<C>;

// Four lines of the .DEF file, each holding the listed fields in order. The same table serves both
// writing and reading, so editing an entry changes the layout of every existing file.
const Lignes kDEF = {
    {&C::DesignationCycle, &C::NumCycle},
    {&C::TypeCycle, &C::NomOutil, &C::NumOutil, &C::NumCorrecteur, &C::CommentaireOperation, &C::XApproche,
     &C::ZApproche, &C::XRetrait, &C::ZRetrait, &C::XPremierPoint, &C::ZPremierPoint},
    {&C::Vc, &C::NRotation, &C::ModeVitesse, &C::AvanceTour, &C::AvanceMinute, &C::TypeAvance,
     &C::Lubrification, &C::SensRotation, &C::PriseCorrection, &C::TypeCorrection},
    {&C::TypeOutil, &C::DimOutil, &C::LargeurPlaquette, &C::ReserveOutil},
};

const Lignes kEbauche = {
    {&C::TypeEbauche, &C::SurepaisseurX, &C::SurepaisseurZ, &C::ProfondeurPasse, &C::AvanceTour}};
const Lignes kFiletage = {
    {&C::XFin, &C::ZFin, &C::PasFiletage, &C::Angle1, &C::Angle2, &C::TypeFiletage},
    {&C::LongueurSortie, &C::Profondeur, &C::DernierePasse, &C::NbFilets, &C::NbPasses}};
const Lignes kPoche = {{&C::TypeEbauche, &C::SurepaisseurX, &C::SurepaisseurZ, &C::ProfondeurPasse,
                        &C::AvanceTour, &C::Angle1, &C::GardePositionnement, &C::AvancePenetration,
                        &C::LimiteZone}};
const Lignes kDefoncage = {{&C::DiamFondGorge, &C::CorrecteurFlanc2, &C::ZFinGorge, &C::PasZ,
                            &C::ReserveGorge, &C::TempoFinGorge, &C::Angle1, &C::AvanceTour}};
const Lignes kPercage = {{&C::XFin, &C::ZFin, &C::Profondeur, &C::DernierePasse, &C::AvanceTour,
                          &C::TempoPenetration, &C::TempoRetrait, &C::DiamOutil}};
const Lignes kPointage = {{&C::Profondeur, &C::DiamOutil}};
const Lignes kEbauchePoche = {{&C::TypeEbauche, &C::SurepaisseurFinition, &C::ProfondeurPasse,
                               &C::AvanceTour, &C::Angle1, &C::Angle2, &C::AngleRemontee, &C::CopeauMini,
                               &C::GardePositionnement, &C::AvancePenetration, &C::LimiteZone}};
const Lignes kTireBarre = {{&C::XRetraitTireBarre, &C::ZRetraitTireBarre}};
const Lignes kFraisageAxial = {
    {&C::DiamOutil, &C::AngleApproche, &C::GardeFraisage, &C::DiamPiece, &C::AngleOrigine, &C::Profondeur}};
const Lignes kRainure = {{&C::DiamOutil, &C::AngleOrigine}};

// Several types share one layout (1 and 13; 9 and 10; 41 and 42; the ten kPercage types). A type
// not listed has no .CYC file at all.
const Lignes* LignesCYC(int type) {
  switch (type) {
    case 1:
    case 13: return &kEbauche;
    case 2: return &kFiletage;
    case 3: return &kPoche;
    case 4: return &kDefoncage;
    case 5:
    case 6:
    case 20:
    case 21:
    case 22:
    case 23:
    case 30:
    case 31:
    case 32:
    case 33: return &kPercage;
    case 9:
    case 10: return &kPointage;
    case 12: return &kEbauchePoche;
    case 14: return &kTireBarre;
    case 40: return &kFraisageAxial;
    case 41:
    case 42: return &kRainure;
    default: return nullptr;
  }
}

// The width counts UTF-8 characters, not bytes. With width 3, "Abcé" becomes "Abc", and "é" (two
// bytes) becomes "é" plus two blanks.
std::string Fixe(const std::string& t, std::size_t largeur) {
  // A fixed text of the list: cut to its width in characters, filled with blanks.
  std::string r;
  std::size_t n = 0;
  for (std::size_t i = 0; i < t.size() && n < largeur;) {
    const auto b = static_cast<unsigned char>(t[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
    // anything else four. A sequence cut by the string's end is appended short.
    const std::size_t l = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    r.append(t, i, l);
    i += l;
    ++n;
  }
  r.append(largeur - n, ' ');
  return r;
}

}  // namespace

std::string CheminCycle(const std::string& repProjet, int n, const std::string& extension) {
  return repProjet + "CYCLE" + std::to_string(n) + extension;
}

std::string CheminCycle(const EtatPartage& etat, int n, const std::string& extension) {
  return CheminCycle(etat.projet.RepProjet, n, extension);
}

bool TypeAvecCYC(int type) { return LignesCYC(type) != nullptr; }

std::string TexteCycleDEF(const CycleCourant& c) { return EcritLignes(c, kDEF); }

std::string TexteCycleCYC(const CycleCourant& c, int type) {
  const Lignes* l = LignesCYC(type);
  return l ? EcritLignes(c, *l) : std::string();
}

void LitCycleDEF(const std::string& octets, CycleCourant& c) { LitLignes(octets, c, kDEF); }

void LitCycleCYC(const std::string& octets, CycleCourant& c, int type) {
  if (const Lignes* l = LignesCYC(type)) LitLignes(octets, c, *l);
}

// Every return goes through `fin`, which stores the last path tried in `chemin`; `echec` shows the
// not-found box and yields false.
bool LitCycle(const std::string& repProjet, std::int16_t n, CycleCourant& c, Hote& hote, std::string* chemin) {
  const std::string numero = std::to_string(n);
  std::string vu;
  const auto echec = [&] {
    hote.Message("Erreur d'ouverture - Fichier non trouvé !\rModifier le CYCLE" + numero, "Erreur",
                 Icone::Critique);
    return false;
  };
  const auto fin = [&](bool lu) {
    if (chemin) *chemin = vu;
    return lu;
  };
  // Each file is read into a new cycle's record and its fields copied over, so that a field a
  // damaged or missing file does not give takes a new cycle's value, never the cycle read before.
  CycleCourant def;
  vu = CheminCycle(repProjet, n, ".DEF");
  const auto octetsDEF = LitFichier(vu);
  bool lu = octetsDEF.has_value();
  if (lu) {
    try {
      LitCycleDEF(*octetsDEF, def);
    } catch (const ErreurLecture&) {
      lu = false;
    }
  }
  CopieChamps(def, c, kDEF);
  // The number in the file name is the cycle's number, whatever line 1 says.
  c.NumCycle = n;
  // Without a readable .DEF the type is unknown, so no .CYC is tried.
  if (!lu) return fin(echec());
  vu = CheminCycle(repProjet, n, ".CYC");
  const int type = c.TypeCycle;
  const Lignes* lignes = LignesCYC(type);
  // A type with no .CYC layout is complete after the .DEF; its type fields in `c` stay as they
  // were.
  if (!lignes) return fin(true);
  CycleCourant cyc;
  const auto copie = [&] { CopieChamps(cyc, c, *lignes); };
  // For these types a missing .CYC gets its own box, after the type fields take new-cycle values.
  // Other types fall through to the general not-found box.
  const bool verifie = (type >= 1 && type <= 6) || type == 9 || type == 10;
  if (verifie && !FichierExiste(vu)) {
    copie();
    hote.Message("Fichier de définition du CYCLE" + numero + " non trouvé ! - Modifier le cycle et valider.",
                 "Erreur", Icone::Aucune);
    return fin(false);
  }
  const auto octetsCYC = LitFichier(vu);
  lu = octetsCYC.has_value();
  if (lu) {
    try {
      LitLignes(*octetsCYC, cyc, *lignes);
    } catch (const ErreurLecture&) {
      lu = false;
    }
  }
  // Copied whether or not the read succeeded, so a failed .CYC still replaces the type fields.
  copie();
  return fin(lu ? true : echec());
}

bool ChargeCycle(EtatPartage& etat, Hote& hote, std::int16_t n) {
  // While `Abandon` is 1 nothing is read and no flag is raised.
  if (etat.Abandon == 1) return false;
  if (LitCycle(etat.projet.RepProjet, n, etat.cycle, hote, &etat.CheminFichier)) return true;
  // A cycle that did not load completely is unusable for every caller.
  etat.Annulation = 1;
  etat.ErreurCycle = 1;
  return false;
}

bool SauveCycleDEF(EtatPartage& etat, Hote& hote) {
  etat.CheminFichier = CheminCycle(etat, etat.cycle.NumCycle, ".DEF");
  return EcritFichier(hote, etat.CheminFichier, TexteCycleDEF(etat.cycle));
}

bool SauveCycleCYC(EtatPartage& etat, Hote& hote, std::int16_t type) {
  etat.CheminFichier = CheminCycle(etat, etat.cycle.NumCycle, ".CYC");
  // The path is set even for a type without a .CYC, so afterwards `CheminFichier` always names
  // this cycle's .CYC.
  if (!TypeAvecCYC(type)) return true;
  return EcritFichier(hote, etat.CheminFichier, TexteCycleCYC(etat.cycle, type));
}

void ListeCycles(EtatPartage& etat, Hote&) {
  ListeCyclesProjet& l = etat.liste;
  int i = 0;
  // List slot i is the i-th file found, not cycle i. With only CYCLE2 and CYCLE5 present, slot 1
  // holds 2 and slot 2 holds 5.
  for (int n = 1; n <= 24; ++n) {
    const auto def = LitFichier(CheminCycle(etat, n, ".DEF"));
    if (!def) continue;
    // A damaged file is still listed, with what could be read and a new cycle's values for the
    // rest, so that it can be seen and deleted; loading it reports the damage.
    CycleCourant lu;
    try {
      LitCycleDEF(*def, lu);
    } catch (const ErreurLecture&) {
    }
    lu.NumCycle = static_cast<std::int16_t>(n);
    // Each listed cycle overwrites the current cycle's common part. After the loop it holds the
    // last one listed, or is untouched when none exists.
    CopieChamps(lu, etat.cycle, kDEF);
    ++i;
    l.ListeNumCycle[i] = lu.NumCycle;
    l.ListeNomOutil[i] = Fixe(lu.NomOutil, 20);
    l.ListeDesignation[i] = DesignationListee(lu.DesignationCycle);
    l.ListeNumOutil[i] = lu.NumOutil;
    l.ListeNumCorrecteur[i] = lu.NumCorrecteur;
    l.ListeCommentaire[i] = Fixe(lu.CommentaireOperation, 37);
  }
  l.NbCyclesListe = static_cast<std::int16_t>(i);
}

std::string DesignationListee(const std::string& designation) { return Fixe(designation, 37); }

}  // namespace quelor
