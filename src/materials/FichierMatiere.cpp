/*
 * Turns a record of the materials base into the project's material and writes it as the four-line
 * Matiere.MAT. Only once the file is on disk does it become the material in memory.
 */
#include "materials/FichierMatiere.h"

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"

namespace quelor {

MatiereProjet MatiereDeFiche(const FicheMateriau& f) {
  MatiereProjet m;
  // What cannot stand between the file's double quotes is dropped, in memory as in the file.
  m.MatType = TexteItemSur(f[0]);
  m.MatDesignation = TexteItemSur(f[1]);
  // Speeds stay doubles and feeds are narrowed to float; the indices follow ChampsMateriau, with
  // feeds at the odd ones from 3 to 11.
  const auto vitesse = [&f](int i) { return ValeurTexte(f[static_cast<std::size_t>(i)]); };
  const auto avance = [&f](int i) { return static_cast<float>(ValeurTexte(f[static_cast<std::size_t>(i)])); };
  m.MatVcEbauche = vitesse(2);
  m.MatFEbauche = avance(3);
  m.MatVcFinition = vitesse(4);
  m.MatFFinition = avance(5);
  m.MatVcOPmanu = vitesse(6);
  m.MatFOPmanu = avance(7);
  m.MatVcPointage = vitesse(8);
  m.MatFPointage = avance(9);
  m.MatVcPercage = vitesse(10);
  m.MatFPercage = avance(11);
  m.MatVcFiletage = vitesse(12);
  m.MatVcTaraudage = vitesse(13);
  return m;
}

std::string TexteMatiere(const MatiereProjet& m) {
  EcrivainItems e;
  // Each line holds two texts or four numbers in field order; the last line ends with the
  // threading and tapping speeds, which have no feed.
  e.Texte(m.MatType).Texte(m.MatDesignation).FinLigne();
  e.Nombre(m.MatVcEbauche).Nombre(m.MatFEbauche).Nombre(m.MatVcFinition).Nombre(m.MatFFinition).FinLigne();
  e.Nombre(m.MatVcOPmanu).Nombre(m.MatFOPmanu).Nombre(m.MatVcPointage).Nombre(m.MatFPointage).FinLigne();
  e.Nombre(m.MatVcPercage).Nombre(m.MatFPercage).Nombre(m.MatVcFiletage).Nombre(m.MatVcTaraudage).FinLigne();
  return e.Octets();
}

bool AppliqueMatiere(EtatPartage& etat, Hote& hote, const FicheMateriau& fiche) {
  const MatiereProjet m = MatiereDeFiche(fiche);
  // The file is written before anything else changes, so a failed write leaves the material and
  // the caption as they were.
  if (!EcritFichier(hote, AjouteBackslash(etat.projet.RepProjet) + "Matiere.MAT", TexteMatiere(m))) return false;
  etat.matiere = m;
  // Type and designation are joined without a blank in the caption.
  hote.Legende("QUELOR - Projet : " + etat.projet.FichierProjet + " - Matière : " + m.MatType + m.MatDesignation);
  return true;
}

}  // namespace quelor
