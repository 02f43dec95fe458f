/*
 * Imports a contour for turning or milling from a DXF file. The start point is checked first. The
 * kept lines of the file are then read into LINE and ARC elements, which `ConstruitContour` chains
 * into `PointsContour` from that start point before `SauveContour` writes them. A fault that stops
 * the import shows a critical message and returns false with nothing written, and every return
 * passes through `fin`.
 */
#include "contour/ImportDXF.h"

#include <string>

#include "base/Hote.h"
#include "base/Procedures.h"
#include "contour/ContourDXF.h"
#include "contour/LectureDXF.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"

namespace quelor {
namespace {

const char* const kTitreDXF = "Erreur dans le fichier DXF";
const char* const kAbandon = "Le contour n'est pas importé.";

std::string Ligne(long numero) { return std::to_string(numero); }

// The message of an element that cannot be taken; the import then writes nothing.
std::string TexteDefaut(const ElementsDXF& e) {
  const std::string ligne = Ligne(e.ligneDefaut);
  // Only called once a fault is known; `Aucun` falls through to an empty text.
  switch (e.defaut) {
    case DefautDXF::LigneIllisible:
      return "Erreur dans le fichier DXF ! Ligne " + ligne + " illisible.\r" + kAbandon;
    case DefautDXF::ElementIncomplet:
      return "Erreur dans le fichier DXF ! Elément incomplet à la ligne " + ligne + ".\r" + kAbandon;
    case DefautDXF::ValeurTropGrande:
      return "Valeur trop grande dans le fichier DXF à la ligne " + ligne +
             " !\rLes cotes du dessin doivent rester entre -21474 et 21474 mm.\r" + kAbandon;
    case DefautDXF::RayonNul:
      return "Rayon d'arc nul ou négatif dans le fichier DXF à la ligne " + ligne + " !\r" + kAbandon;
    case DefautDXF::HorsPlan:
      return "Arc hors du plan XY dans le fichier DXF à la ligne " + ligne +
             " !\rDessiner le profil dans le plan XY.\r" + kAbandon;
    case DefautDXF::Aucun: break;
  }
  return {};
}

bool Importe(EtatPartage& etat, Hote& hote, GenreImport genre) {
  // Each exit goes through this, so `Annulation` is 0 on return whether or not a file was written.
  const auto fin = [&etat](bool ecrit) {
    etat.Annulation = 0;
    return ecrit;
  };

  const auto depart = PointDepartDessin(genre, etat.XPointDepart, etat.ZPointDepart);
  // An empty start point stops the import before the points or any file are touched.
  if (!depart) {
    hote.Message(
        "Coordonnées du premier point du contour trop grandes !\rModifier les valeurs des coordonnées du "
        "premier point\rdu contour dans la fenêtre de saisie des paramètres.\r",
        "Erreur", Icone::Critique);
    return fin(false);
  }
  // The start point is stored back as the import will use it, so the caller sees the value
  // actually chained from.
  etat.XPointDepart = depart->X;
  etat.ZPointDepart = depart->Z;

  // The line-or-arc mark of points 1 to 50 is cleared before the file is even opened, so it stays
  // cleared when a later step fails.
  for (int k = 1; k <= kMaxEntitesDXF; ++k) etat.PointsContour[static_cast<std::size_t>(k)].LigneArc = 0;

  // With no folder the file name is used alone.
  const std::string chemin = (etat.CheminDXF.empty() ? std::string() : AjouteBackslash(etat.CheminDXF)) + etat.FichierDXF;
  const LignesDXF lignes = ChargeLignesDXF(chemin, ModeDXF::Import);
  if (lignes.etat == EtatLignes::Ouverture) {
    hote.Message("Erreur d'ouverture du fichier DXF !\r" + chemin, "Erreur", Icone::Critique);
    return fin(false);
  }
  // Too many lines or a failed read is only a warning: the lines kept so far are still read.
  if (lignes.etat != EtatLignes::Complet)
    hote.Message("Erreur dans le fichier DXF ! Trop de points.", "Erreur", Icone::Exclamation);

  ElementsDXF elements = LitEntitesDXF(lignes, ModeDXF::Import);
  // The 50 elements already read are kept and the import goes on; only the icon differs between
  // turning and milling.
  if (elements.limite)
    hote.Message("* CONTOUR LIMITE A 50 POINTS MAXI *", "Erreur",
                 genre == GenreImport::Tournage ? Icone::Critique : Icone::Aucune);
  if (elements.defaut != DefautDXF::Aucun) {
    hote.Message(TexteDefaut(elements), kTitreDXF, Icone::Critique);
    return fin(false);
  }

  const ResultatContour r =
      ConstruitContour(genre, elements.entites, elements.NbEntites, etat.XPointDepart, etat.ZPointDepart,
                       etat.TypeTourelle, etat.ExtFichier, etat.PointsContour);
  if (r.etat == ResultatContour::Etat::PremierPointIntrouvable) {
    hote.Message(
        "Premier point du contour non trouvé dans le fichier DXF !\rModifier les valeurs des coordonnées du "
        "premier point\rdu contour dans la fenêtre de saisie des paramètres.\r",
        kTitreDXF, Icone::Critique);
    return fin(false);
  }
  if (r.etat == ResultatContour::Etat::Discontinu) {
    hote.Message("Contour discontinu dans le fichier DXF !\rAucun élément ne suit le point " +
                     std::to_string(r.point) +
                     " du contour.\rLes éléments du dessin doivent se toucher bout à bout.\r" + kAbandon,
                 kTitreDXF, Icone::Critique);
    return fin(false);
  }
  // Only this path writes, with the element count as the number of points.
  return fin(SauveContour(etat, hote, elements.NbEntites, etat.ExtFichier));
}

}  // namespace

bool ImportDXF(EtatPartage& etat, Hote& hote) { return Importe(etat, hote, GenreImport::Tournage); }

bool ImportDXFY(EtatPartage& etat, Hote& hote) { return Importe(etat, hote, GenreImport::Fraisage); }

}  // namespace quelor
