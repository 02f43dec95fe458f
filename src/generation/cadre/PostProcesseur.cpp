/*
 * Runs one post-processing pass. Execute walks the machining order, loads each cycle through
 * ChargeCycle and calls the virtual steps in a fixed order, while the helpers write lines into the
 * program file (the first Sortie) or into side files. Every stop goes through Arret, which shows
 * its box and throws ArretRun; only Execute catches it, so a stopped run returns Arretee with its
 * files still only in memory. Number words refuse non-finite values, and block numbers come from
 * the program's counter, stepping by 10 and capped by numeroMaxi.
 */
#include "generation/cadre/PostProcesseur.h"

#include <climits>
#include <cmath>

#include "base/Cp1252.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "generation/cadre/ReglesGeneration.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// Ends a run from anywhere in its steps; the box has been shown.
struct ArretRun {};

}  // namespace

void Sortie::Ligne(std::string_view texte) {
  for (char c : texte) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so the multi-byte UTF-8 sequences of accented text stay whole; tab,
    // CR and LF are dropped like the other control bytes.
    if (u >= 0x20 && u != 0x7F) texte_ += c;
  }
  texte_ += "\r\n";
}

void Sortie::BlocNumerote(const Mots& mots) {
  // The counter is raised before use, so a fresh file's first block is N10.
  compteur += 10;
  Ligne("N" + TexteNC(compteur) + " " + mots.Texte());
}

PostProcesseur::PostProcesseur(const DescriptionControleur& description, const EntreeGeneration& entree,
                               Hote& hote)
    : description_(description),
      entree_(entree),
      cfg_(entree.config),
      projet_(entree.projet),
      hote_(hote),
      forme_(description.forme) {
  // The program is always fichiers_[0]; FichierAnnexe scans side files from index 1 only.
  fichiers_.emplace_back(NomDe(entree.projet.FichierProg));
}

IssueRun PostProcesseur::Execute() {
  try {
    if (description_.pourcentDebut) Ligne("%");
    EnteteProgramme();
    // The description may restart numbering here, overriding whatever the header's blocks left in
    // the counter.
    if (description_.numeroApresEntete) Programme().compteur = *description_.numeroApresEntete;
    const int nb = projet_.NbCyclesOrdre;
    // This check guards the order indexing below: with the 26-entry array, k never passes 24.
    if (nb < 0 || nb > 24) ArretGeneration();
    for (int k = 1; k <= nb; ++k) {
      position_ = k;
      // The order is indexed from 1; entry 0 is never read.
      ChargeCycle(entree_.ordre[static_cast<std::size_t>(k)]);
      // A cycle the subclass wrote whole skips every remaining step, refusals included.
      if (CycleParticulier()) continue;
      BlocsOutil();
      BlocsBroche();
      // A refusal found before the approach also blocks the in-place lookup, so a cycle shows at
      // most one refusal box; RefusCycle does not stop the run.
      const RefusType* avant = Refus(MomentRefus::AvantApproche);
      if (avant) RefusCycle(avant->texte, avant->bip);
      BlocsApproche();
      if (!avant) {
        if (const RefusType* r = Refus(MomentRefus::AuLieuDuCorps))
          RefusCycle(r->texte, r->bip);
        else
          CorpsCycle();
      }
      BlocsFinCycle();
    }
    FinProgramme();
    if (description_.pourcentFin) Ligne("%");
    return IssueRun::Complete;
  } catch (const ArretRun&) {
    return IssueRun::Arretee;
  }
}

void PostProcesseur::ChargeCycle(int numero) {
  // A number outside the project's 24 cycles names no cycle file.
  if (numero < 1 || numero > 24) ArretGeneration();
  // The reset keeps fields of the previous cycle from surviving into a file that leaves them
  // unset.
  cycle_ = CycleCourant{};
  if (!LitCycle(entree_.repProjet, static_cast<std::int16_t>(numero), cycle_, hote_)) ArretGeneration();
  cycle_.XPremierPoint = ArrondiMillieme(cycle_.XPremierPoint);
  cycle_.ZPremierPoint = ArrondiMillieme(cycle_.ZPremierPoint);
  if (!TypeCycleConnu(cycle_.TypeCycle)) ArretGeneration();
}

const RefusType* PostProcesseur::Refus(MomentRefus moment) const {
  // The first matching refusal in description order wins; both type bounds are inclusive.
  for (const RefusType& r : description_.refus)
    if (r.moment == moment && cycle_.TypeCycle >= r.typeMin && cycle_.TypeCycle <= r.typeMax) return &r;
  return nullptr;
}

void PostProcesseur::Commentaire(std::string_view texte) { Ligne("(" + TexteCommentaire(texte) + ")"); }

void PostProcesseur::Bloc(const Mots& mots) {
  if (description_.numeroteChaqueBloc)
    BlocNumerote(mots);
  else
    Ligne(mots.Texte());
}

void PostProcesseur::BlocNumerote(const Mots& mots) { BlocNumero(NumeroSuivant(), mots); }

void PostProcesseur::BlocNumero(int numero, const Mots& mots) {
  Ligne("N" + TexteNC(numero) + " " + mots.Texte());
}

int PostProcesseur::NumeroSuivant() {
  int& compteur = Programme().compteur;
  // A block number the controller cannot take would be worse than no program.
  if (compteur > description_.numeroMaxi - 10) ArretGeneration();
  compteur += 10;
  return compteur;
}

Sortie& PostProcesseur::FichierAnnexe(const std::string& nom) {
  const std::string simple = NomDe(nom);
  // The comparison ignores case, because the side file lands in the same folder as the program.
  if (Minuscules(simple) == Minuscules(Programme().Nom()))
    Arret("Le fichier " + simple + " porte le nom du programme !\rModifier le nom du programme.");
  // Reopening a side file clears its text and counter but returns the same object; the deque keeps
  // earlier references to it valid.
  for (std::size_t i = 1; i < fichiers_.size(); ++i)
    if (Minuscules(fichiers_[i].Nom()) == Minuscules(simple)) {
      fichiers_[i].Efface();
      fichiers_[i].compteur = 0;
      return fichiers_[i];
    }
  return fichiers_.emplace_back(simple);
}

void PostProcesseur::InformeApresEcriture(std::string texte, std::string titre) {
  informations_.emplace_back(std::move(texte), std::move(titre));
}

std::string PostProcesseur::Nombre(float v) {
  // NaN or infinity stops the run rather than reaching the block text.
  if (!std::isfinite(v)) ArretGeneration();
  return TexteNC(v, forme_);
}

std::string PostProcesseur::NombreSimple(float v) {
  if (!std::isfinite(v)) ArretGeneration();
  return TexteNC(v);
}

std::string PostProcesseur::Mot(std::string_view adresse, float v) { return std::string(adresse) + Nombre(v); }

std::string PostProcesseur::MotSimple(std::string_view adresse, float v) {
  return std::string(adresse) + NombreSimple(v);
}

std::string PostProcesseur::MotSimple(std::string_view adresse, double v) {
  if (!std::isfinite(v)) ArretGeneration();
  return std::string(adresse) + TexteNC(v);
}

void PostProcesseur::ChargeContour(const std::string& extension) {
  if (!LitContour(entree_.repProjet, cycle_.NumCycle, extension, points_, hote_)) ArretGeneration();
}

void PostProcesseur::NbPointsContour() {
  nbPoints_ = quelor::NbPointsContour(points_);
  // Labels past the largest int could only name blocks that cannot be numbered.
  if (Compteur() > INT_MAX - 10 * (nbPoints_ + 1)) ArretGeneration();
  premierProfil_ = Compteur() + 10;
  dernierProfil_ = Compteur() + 10 * nbPoints_;
}

void PostProcesseur::BlocsProfil() {
  for (int i = 1; i <= nbPoints_; ++i) BlocProfil(i);
}

void PostProcesseur::BlocProfil(int i) {
  // Contour points are indexed from 1.
  const PointContour& p = points_[static_cast<std::size_t>(i)];
  const int n = NumeroSuivant();
  // Any code other than 'L' is written as an arc, and any direction other than 'T' as clockwise.
  if (p.LigneArc == 'L')
    BlocNumero(n, {cfg_.GTravail, Mot("X", p.X), Mot("Z", p.Z)});
  else
    BlocNumero(n, {p.Sens == 'T' ? cfg_.GCercleTrigo : cfg_.GCercleHoraire, Mot("X", p.X), Mot("Z", p.Z),
                   Mot("R", p.Rayon)});
}

void PostProcesseur::ChoixGamme() { quelor::ChoixGamme(cfg_, cycle_.NRotation, codeGamme_); }

void PostProcesseur::ArretGeneration() {
  if (description_.bipArret) hote_.Bip();
  Arret("Erreur dans la génération du programme !\rModifier le cycle incomplet");
}

void PostProcesseur::Arret(const std::string& texte, Icone icone, const std::string& titre) {
  hote_.Message(texte, titre, icone);
  // The throw unwinds every step back to Execute, whatever the call depth.
  throw ArretRun{};
}

void PostProcesseur::RefusCycle(const std::string& texte, bool bip) {
  if (bip) hote_.Bip();
  hote_.Message(texte, "Erreur", Icone::Question);
}

void PostProcesseur::ExigePositif(float v) {
  // Written as !(v > 0) so that NaN stops the run as well as zero and negatives.
  if (!(v > 0)) ArretGeneration();
}

int PostProcesseur::Compte(float v) {
  const auto n = VersEntier16(static_cast<double>(v));
  // An empty result means the value has no 16-bit integer, and the run stops.
  if (!n) ArretGeneration();
  return *n;
}

int PostProcesseur::Entier(float v) {
  const auto n = VersEntier32(static_cast<double>(v));
  if (!n) ArretGeneration();
  return *n;
}

}  // namespace quelor
