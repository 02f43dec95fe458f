/*
 * Holds the window's behaviour. Each event handler updates the shared state in EtatPartage, the
 * enabled flags and labels of panneau, and the picture. Debut hands a coroutine run to moteur,
 * which advances it tick by tick. Activation comes before Debut: it syncs the sliders and colours
 * with the settings, fills the header and, unless a cancellation is pending, prepares the
 * simulation and sets the picture's scale. Quitter and Fermeture set Abandon and stop the engine.
 */
#include "simulation/ModeleSarout.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/SurfaceImage.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// The run of "Début", then what the start button does when it returns. A run that lets an error
// out ends there, as the runs' own failures do.
Tache Execute(ContexteSimu& c, ProcedureSimu procedure) {
  // With no procedure, the controls below are still re-enabled.
  if (procedure) {
    bool echec = false;
    try {
      co_await procedure(c);
    } catch (const std::exception&) {
      echec = true;
    }
    if (echec) {
      c.hote.Message("Erreur de simulation", "Erreur", Icone::Critique);
      c.etat.Abandon = 1;
    }
  }
  // These flags are set whether the run finished, failed or was absent.
  c.panneau.Actif[3] = true;
  c.panneau.Actif[2] = false;
}

// The chosen folder is the project folder itself, whatever the spelling of its path.
bool MemeDossier(const std::string& a, const std::string& b) {
  std::error_code ec;
  // The error_code overload does not throw. A missing path or any other error counts as a
  // different folder.
  const bool meme = std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), ec);
  return !ec && meme;
}

}  // namespace

void Entete(PanneauSimu& p, const CycleCourant& c) {
  p.Label[1] = c.DesignationCycle;
  p.Label[3] = c.NomOutil;
  // The values are cast to int before formatting, so Vc loses its fraction.
  p.Label[5] = TexteNombre(static_cast<int>(c.NumOutil));
  p.Label[7] = TexteNombre(static_cast<int>(c.NumCorrecteur));
  p.Label[10] = TexteNombre(static_cast<int>(c.Vc));
  p.Label[12] = TexteNombre(c.NRotation);
  p.Label[14] = TexteNombre(c.AvanceTour);
  p.Label[8] = c.CommentaireOperation;
}

ModeleSarout::ModeleSarout(EtatPartage& etat, Hote& hote, SurfaceImage& dessin, Horloge& horloge)
    : moteur(horloge), ctx{etat, hote, dessin, panneau, moteur}, etat_(etat), hote_(hote), dessin_(dessin) {}

bool ModeleSarout::Chargement() {
  etat_.simu.SimuLancee = 0;
  panneau.Actif[2] = false;
  panneau.Actif[4] = false;
  panneau.Actif[3] = true;
  panneau.Actif[11] = false;
  panneau.Actif[12] = false;
  return etat_.Abandon != 1;
}

void ModeleSarout::Activation() {
  EtatSimulation& s = etat_.simu;
  Reglages& r = etat_.reglages;
  panneau.Actif[2] = false;
  panneau.Actif[3] = true;

  // The sliders hold what the settings give, within their ranges; the run reads them back.
  panneau.Slider1 = std::clamp<int>(r.VitesseSimu, 1, 10000);
  // Example: PasSimu 0.25 gives 25 hundredths. NaN falls back to 1, and other values are kept
  // within 1 to 500.
  const double centiemes = ArrondiPair(static_cast<double>(r.PasSimu) * 100);
  panneau.Slider2 = std::isnan(centiemes) ? 1 : static_cast<int>(std::clamp(centiemes, 1.0, 500.0));
  // These two calls write the clamped values back into the settings.
  Vitesse(panneau.Slider1);
  Pas(panneau.Slider2);

  // Fond(true) is called only when the background is not already black, so the picture is cleared
  // only then.
  if (s.CouleurFond != kNoir) Fond(true);
  if (s.UsinageCouleur != 1) Usinage(true);
  s.CouleurFond = kNoir;
  s.CouleurTrait = kBlanc;
  s.CouleurTrajectoire = kBlanc;
  s.SimuLancee = 0;
  s.SuiteSimu = false;
  panneau.Label[17].clear();
  panneau.Label[18].clear();
  panneau.Label[23].clear();

  Entete(panneau, etat_.cycle);
  const std::string projet = Majuscules(etat_.projet.FichierProjet);
  if (etat_.ModeSimu == 2) {
    panneau.Legende = "Simulation animée " + projet;
    panneau.Frame6Visible = panneau.Frame7Visible = panneau.Check1Visible = false;
    panneau.Label[28] = "Z :";
  } else if (etat_.ModeSimu == 1) {
    panneau.Legende = "Simulation fixe " + projet;
    panneau.Command4Visible = false;
    panneau.Frame1Visible = panneau.Frame2Visible = panneau.Frame3Visible = false;
    panneau.Frame6Visible = panneau.Frame7Visible = panneau.Check1Visible = true;
    panneau.Label[28] = "Z :";
  }

  // A pending Annulation is used up here. It skips PrepareSimu and the scale but keeps the labels
  // already set.
  if (etat_.Annulation == 1) {
    etat_.Annulation = 0;
    return;
  }
  if (s.TypeSimu == 3) panneau.Label[28] = "Y :";
  PrepareSimu(etat_, hote_);
  dessin_.DefinitEchelle(EchelleSimu(etat_));
}

void ModeleSarout::Debut() {
  EtatSimulation& s = etat_.simu;
  // The engine is stopped first, so a paused or waiting run ends before the new one starts.
  moteur.Arrete();
  s.SimuLancee = 1;
  panneau.Actif[11] = panneau.Actif[12] = etat_.ModeSimu == 1;
  dessin_.DefinitFond(s.CouleurFond);
  dessin_.Efface();
  // A pending Annulation blocks the start: the message is shown, the flag is cleared, and the
  // window closes when fermer is set.
  if (etat_.Annulation == 1) {
    hote_.Message("Cycle incomplet - Modifier le cycle !", "Erreur", Icone::Critique);
    etat_.Annulation = 0;
    if (fermer) fermer();
    return;
  }
  s.SuiteSimu = true;
  if (etat_.ModeSimu == 2) {
    s.SimuLancee = 1;
    panneau.Actif[4] = true;
    panneau.Actif[3] = panneau.Actif[2] = false;
    panneau.Actif[1] = false;
  } else {
    panneau.Label25Visible = false;
    panneau.Actif[3] = panneau.Actif[2] = false;
  }
  panneau.Label[16] = "Z  :";
  dessin_.Efface();
  moteur.Lance(Execute(ctx, run ? run : ProcedureSimulation(etat_.ModeSimu, s.TypeSimu)));
}

void ModeleSarout::Pause() {
  etat_.simu.SuiteSimu = false;
  // Pause enables controls 1, 2, 3, 11 and 12 and disables control 4.
  for (int n : {2, 3, 1, 11, 12}) panneau.Actif[static_cast<std::size_t>(n)] = true;
  panneau.Actif[4] = false;
  moteur.Pause();
}

void ModeleSarout::Suite() {
  const bool fixe = etat_.ModeSimu == 1;
  panneau.Actif[11] = panneau.Actif[12] = fixe;
  panneau.Actif[2] = panneau.Actif[3] = fixe;
  etat_.simu.SuiteSimu = true;
  panneau.Actif[1] = false;
  // Only a paused engine is resumed, but Tick is called in every case.
  if (moteur.EnPause()) {
    moteur.Reprend();
    panneau.Actif[4] = true;
    panneau.Actif[3] = false;
  }
  moteur.Tick();
}

void ModeleSarout::Quitter() {
  etat_.Abandon = 1;
  // Unlike Fermeture, Quitter also zeroes TypeSimu and ModeSimu and closes the window itself.
  etat_.simu.TypeSimu = 0;
  etat_.ModeSimu = 0;
  hote_.Statut(kTexteRepos);
  moteur.Arrete();
  if (fermer) fermer();
}

void ModeleSarout::Fermeture() {
  etat_.Abandon = 1;
  hote_.Statut(kTexteRepos);
  moteur.Arrete();
}

void ModeleSarout::Zoom(bool plus) {
  // Nothing is redrawn when ZoomSimu reports false; the same holds for DecaleSimu below.
  if (!ZoomSimu(etat_, plus)) return;
  dessin_.Efface();
  dessin_.DefinitEchelle(EchelleSimu(etat_));
}

void ModeleSarout::Decale(Direction direction) {
  if (!DecaleSimu(etat_, direction)) return;
  dessin_.Efface();
  dessin_.DefinitEchelle(EchelleSimu(etat_));
}

void ModeleSarout::Fond(bool noir) {
  EtatSimulation& s = etat_.simu;
  s.CouleurFond = noir ? kNoir : kBlanc;
  s.CouleurTrait = s.CouleurTrajectoire = noir ? kBlanc : kNoir;
  dessin_.DefinitFond(s.CouleurFond);
  dessin_.Efface();
}

void ModeleSarout::Usinage(bool couleur) { etat_.simu.UsinageCouleur = couleur ? 1 : 0; }

void ModeleSarout::DessinerOutils(bool oui) { etat_.reglages.DessinerOutils = oui ? 1 : 0; }

void ModeleSarout::Trajectoires(bool oui) { etat_.reglages.TrajectoiresOutils = oui ? 1 : 0; }

void ModeleSarout::Vitesse(int valeur) {
  panneau.Slider1 = valeur;
  // The value is clamped to 1 to 10000 before the int16 cast, so it always fits.
  etat_.reglages.VitesseSimu = static_cast<std::int16_t>(std::clamp(valeur, 1, 10000));
}

void ModeleSarout::Pas(int valeur) {
  panneau.Slider2 = valeur;
  // Example: 25 gives 0.25.
  etat_.reglages.PasSimu = static_cast<float>(valeur / 100.0);
}

void ModeleSarout::Curseur(double h, double v, char separateur) {
  const TextesCurseur t = CurseurSimu(etat_, h, v, separateur);
  // Each label changes only when CurseurSimu returned a text for it.
  if (t.x) panneau.LblX = *t.x;
  if (t.z) panneau.LblZ = *t.z;
}

void ModeleSarout::EnregistreImage() {
  const std::string dossier = AjouteBackslash(etat_.projet.RepProjet);
  DialogueFichier d;
  d.nomFichier = NomImageLibre(dossier);
  d.titre = "Enregistrer l'image sous";
  d.dossierInitial = etat_.projet.RepProjet;
  d.filtre = "Image en mode point  (*.BMP)|*.BMP";
  d.enregistrer = true;
  d.confirmeRemplacement = false;
  const std::string choisi = hote_.ChoixFichier(d);
  if (choisi.empty()) return;
  // Images are saved in the project folder only.
  if (!MemeDossier(DossierDe(choisi), dossier)) return;
  std::string titre = Majuscules(NomDe(choisi));
  // The name is upper-cased before the check, so "plan" becomes "PLAN.BMP".
  if (titre.find('.') == std::string::npos) titre += ".BMP";
  const std::string cible = dossier + titre;
  if (FichierExiste(cible)) {
    // The dialog is told not to confirm replacement, so this message is the only check. Any answer
    // but OK leaves the file alone.
    etat_.Reponse = static_cast<std::int16_t>(hote_.Message("L'image " + titre + " existe !\r   La remplacer ?",
                                                             "Image existante", Icone::Information,
                                                             Boutons::OKAnnuler));
    if (etat_.Reponse != kRepOK) return;
  }
  // Writes the composed picture at its current width and height.
  EcritFichier(hote_, cible, OctetsBMP(dessin_.Largeur(), dessin_.Hauteur(), dessin_.Composee()));
}

}  // namespace quelor
