/*
 * Holds the fixed description of each controller type and runs one controller's post-processor
 * from its inputs to the written files. Table builds the descriptions once, on first use, and
 * Controleurs and ControleurDe only read it, so the span and pointers they give stay valid for the
 * rest of the run. GenereProgramme by type looks the description up and refuses a type with no
 * entry or no fabrique. The overload by description builds the post-processor, runs it, converts
 * its outputs to cp1252 and writes them together, and only then shows the run's information boxes.
 */
#include "generation/Controleurs.h"

#include <climits>
#include <vector>

#include "base/Cp1252.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "generation/Fanuc.h"
#include "generation/num/Num.h"
#include "generation/others/Fagor.h"
#include "generation/others/GeFanuc20TA.h"
#include "generation/others/Matra.h"
#include "generation/others/Siemens.h"

namespace quelor {
namespace {

using F = FormeNombre;
using M = MomentRefus;

// Shared by types 4, 5 and 11; the 0T-1T and 0TD entries pass true in the last field and the 10T
// false, so only the text is common.
const std::string kRefusPocheFanuc = "Cycle de poche non disponible sur CNC FANUC";

// GE FANUC 20TA refuses in place of the body, without a beep.
std::vector<RefusType> RefusGEF20TA() {
  // Each refusal covers one cycle type, from `type` to `type`, with the controller's name appended
  // to the cycle's text.
  const auto refus = [](int type, const char* texte) {
    return RefusType{type, type, M::AuLieuDuCorps, std::string(texte) + " non disponible sur GE FANUC Série 20 TA",
                     false};
  };
  // Types 1, 3, 4 and 12 are refused one by one, and every type from 20 up to INT_MAX by one
  // entry; types 6 and 8 both take this list.
  return {refus(1, "Cycle d'ébauche paraxial"),
          refus(3, "Cycle de poche / gorge"),
          refus(4, "Cycle de défonçage"),
          refus(12, "Cycle d'ébauche et de poche"),
          {20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC GEFANUC 20 TA !",
           false}};
}

// The facts of each controller, its refusals and its post-processor (the FANUC family here, num/ for
// the NUM family, others/ for MATRA, SIEMENS, FAGOR and GE FANUC 20TA).
const std::vector<DescriptionControleur>& Table() {
  // Built once, on the first call, and never changed afterwards. Each entry gives the type, the
  // legend shown in messages, a name string, the number form, an optional value, four flags, the
  // refusals, the fabrique and, where given, a last INT_MAX; entries that leave that last field
  // out keep its default. Entries run in type order, 1 to 12, but lookups search by typeCN, not by
  // position.
  static const std::vector<DescriptionControleur> table = {
      // NUM block numbers run on past 32767.
      {1,
       "CNC NUM 720 TR - 750 TR - 760 TR",
       "GenereProgNum760",
       F::Simple,
       60,
       true,
       true,
       false,
       false,
       {{12, 12, M::AuLieuDuCorps, "Cycle d'ébauche et de poche non disponible sur CNC NUM 720 à 760 TR", true},
        {20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC NUM 7x0 !",
         false}},
       FabriqueNum760,
       INT_MAX},
      {2, "CNC NUM 1020-1040-1060  Axe C", "GenereProgNum1060", F::Simple, 60, true, true, false, false, {},
       FabriqueNum1060, INT_MAX},
      {3,
       "CNC NUM TPlus Light ISO",
       "GenereProgNumTPlus",
       F::Simple,
       60,
       true,
       true,
       false,
       false,
       {{20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC NUM TPLUS !",
         false}},
       FabriqueNumTPlus,
       INT_MAX},
      {4,
       "CNC FANUC Série 0T -1T",
       "GenereProgFanuc0T1T",
       F::PointZero,
       0,
       false,
       false,
       false,
       true,
       {{3, 3, M::AvantApproche, kRefusPocheFanuc, true},
        {20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC FANUC 0T-1T !",
         false}},
       FabriqueFanuc},
      {5,
       "CNC FANUC Série 10T-11T-15T",
       "GenereProgFanuc10T",
       F::PointZero,
       0,
       false,
       false,
       false,
       true,
       {{3, 3, M::AvantApproche, kRefusPocheFanuc, false},
        {20, INT_MAX, M::AuLieuDuCorps,
         "Cycles d'outils tournants et axe C\rnon disponibles sur CNC FANUC 10T-11T-15T !", false}},
       FabriqueFanuc10T},
      // GE FANUC 20TA and MATRA block numbers run on past 32767.
      {6, "CNC GEFANUC Série 20TA (1)", "GenereProgGEF20TA1", F::Simple, std::nullopt, true, true, true, true,
       RefusGEF20TA(), FabriqueGEF20TA1, INT_MAX},
      {7,
       "CNC FAGOR Conventional Plus",
       "GenereProgFagor",
       F::Simple,
       110,
       true,
       false,
       false,
       false,
       {{3, 3, M::AuLieuDuCorps, "Cycle de poche/gorge non disponible sur Conventional Plus !", false},
        {6, 6, M::AuLieuDuCorps, "Cycle de brise copeaux non disponible sur Conventional Plus !", true},
        {12, 12, M::AuLieuDuCorps, "Cycle d'ébauche et poche non disponible sur Conventional Plus !", false},
        {20, INT_MAX, M::AuLieuDuCorps,
         "Cycles d'outils tournants et axe C\rnon disponibles sur CNC FAGOR Conventional Plus !", false}},
       FabriqueFagor},
      {8, "CNC GEFANUC Série 20TA (2)", "GenereProgGEF20TA2", F::Simple, std::nullopt, true, true, true, true,
       RefusGEF20TA(), FabriqueGEF20TA2, INT_MAX},
      {9,
       "CNC MATRA  MANURHIN",
       "GenereProgMatra",
       F::Point,
       0,
       true,
       false,
       true,
       true,
       {{3, 3, M::AvantApproche, "Cycle de poche non disponible sur CNC MATRA MANURHIN", true},
        {20, INT_MAX, M::AuLieuDuCorps,
         "Cycles d'outils tournants et axe C\rnon disponibles sur CNC MATRA MANURHIN !", false}},
       FabriqueMatra,
       INT_MAX},
      {10,
       "CNC SIEMENS 820T",
       "GenereProgSiemens",
       F::Simple,
       std::nullopt,
       true,
       true,
       false,
       false,
       {{12, 12, M::AuLieuDuCorps, "Cycle d'ébauche et de poche non disponible sur CNC SIEMENS 820T", true},
        {3, 3, M::AuLieuDuCorps,
         "Cycle d'ébauche de poche/gorge non disponible sur CNC SIEMENS 820T\rUtilisez le cycle d'ébauche paraxial",
         true},
        {20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC SIEMENS 820T !",
         false}},
       FabriqueSiemens},
      // The 0T-1T's blocks, with no point added to whole numbers.
      {11,
       "CNC FANUC Série 0TD",
       "GenereProgFanuc0TD",
       F::Simple,
       0,
       false,
       false,
       false,
       true,
       {{3, 3, M::AvantApproche, kRefusPocheFanuc, true},
        {20, INT_MAX, M::AuLieuDuCorps, "Cycles d'outils tournants et axe C\rnon disponibles sur CNC FANUC 0TD !",
         false}},
       FabriqueFanuc},
      {12,
       "CNC GEFANUC Série 21i-T",
       "GenereProgGEF21iT",
       F::PointZero,
       0,
       false,
       false,
       true,
       true,
       {{3, 3, M::AvantApproche, "Cycle de poche non disponible sur CNC GE FANUC 21iT", false},
        {20, INT_MAX, M::AuLieuDuCorps,
         "Cycles d'outils tournants et axe C\rnon disponibles sur CNC GE FANUC 21i-T !", false}},
       FabriqueGEF21iT},
  };
  return table;
}

}  // namespace

// The span views the static table, so it stays valid after the call returns.
std::span<const DescriptionControleur> Controleurs() { return Table(); }

const DescriptionControleur* ControleurDe(int typeCN) {
  // A linear search by typeCN over the twelve entries; a type outside 1 to 12, such as 0 or 13,
  // gives nullptr.
  for (const DescriptionControleur& d : Table())
    if (d.typeCN == typeCN) return &d;
  return nullptr;
}

IssueGeneration GenereProgramme(int typeCN, const EntreeGeneration& entree, Hote& hote) {
  const DescriptionControleur* d = ControleurDe(typeCN);
  // Both a type with no entry and one whose fabrique is empty end here, before any file is
  // touched.
  if (!d || !d->fabrique) {
    // A missing entry has no legend, so the message falls back to the number: type 13 reads as
    // "CNC 13".
    const std::string nom = d ? d->legende : "CNC " + std::to_string(typeCN);
    hote.Message("Le post-processeur " + nom + " n'est pas encore disponible !\rChoisir un autre post-processeur.",
                 "Avertissement", Icone::Exclamation);
    return IssueGeneration::NonDisponible;
  }
  return GenereProgramme(*d, entree, hote);
}

IssueGeneration GenereProgramme(const DescriptionControleur& d, const EntreeGeneration& entree, Hote& hote) {
  // The post-processor is built fresh for each run and held by `post` until the function returns.
  const auto post = d.fabrique(d, entree, hote);
  // A stopped run returns before the file list is even built, so nothing from a partial run is
  // written.
  if (post->Execute() == IssueRun::Arretee) return IssueGeneration::Arretee;
  std::vector<FichierAEcrire> fichiers;
  // Each output's name is appended directly to repProjet, so that folder string has to carry its
  // own trailing separator; the text becomes cp1252 only here, at the last step.
  for (const Sortie& s : post->Fichiers()) fichiers.push_back({entree.repProjet + s.Nom(), VersCp1252(s.Texte())});
  std::string chemin, pourquoi;
  // All files go to EcritFichiersSurs in one call, which reports the failing path and the reason
  // through the two out-strings.
  if (!EcritFichiersSurs(fichiers, &chemin, &pourquoi)) {
    hote.Message("Erreur lors de l'écriture du fichier " + chemin + "\r" + pourquoi, "Erreur", Icone::Critique);
    return IssueGeneration::EchecEcriture;
  }
  // Information boxes come only after every file is written; a failed write shows its error box
  // alone.
  for (const auto& [texte, titre] : post->Informations()) hote.Message(texte, titre, Icone::Information);
  return IssueGeneration::Complete;
}

}  // namespace quelor
