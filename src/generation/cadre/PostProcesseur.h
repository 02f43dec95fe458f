#pragma once
// The frame every post-processor runs. It owns the run: the order of the steps, the loading and
// checking of each ordered cycle and contour, the block counter, the speed range, the refusals,
// the stops, and the set of files the run writes, which are put in place together only when the
// run completes. A controller is a description (data) and a class that writes its steps; a family
// shares one class and its members differ by their descriptions.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Hote.h"
#include "generation/cadre/TexteNC.h"
#include "modele/ConfigMachine.h"
#include "modele/CycleCourant.h"
#include "modele/PointContour.h"
#include "modele/Projet.h"

namespace quelor {

class PostProcesseur;

// What one run reads: the project folder (ending with the separator), the project header
// (`NumProg`, `CommentaireProg`, the answers, `DecalageZ`, `FichierProg`, `NbCyclesOrdre`), the
// machining order, the machine configuration and the date of the header. The cycles and their
// contours are read from the folder as the run reaches them.
struct EntreeGeneration {
  std::string repProjet;
  Projet projet;
  std::array<std::int16_t, 26> ordre{};
  ConfigMachine config;
  std::string date;
};

// Where a refusal falls in a cycle: after the spindle blocks (the approach is still written), or
// in place of the body. Either way the refused cycle gets no body and keeps its other blocks.
enum class MomentRefus { AvantApproche, AuLieuDuCorps };

struct RefusType {
  int typeMin, typeMax;
  MomentRefus moment;
  std::string texte;
  bool bip;
};

struct DescriptionControleur;
using FabriquePost = std::unique_ptr<PostProcesseur> (*)(const DescriptionControleur&, const EntreeGeneration&,
                                                          Hote&);

// What the frame needs to know of a controller.
struct DescriptionControleur {
  int typeCN;
  std::string legende;    // the option of the generation dialog
  std::string procedure;  // the post-processor's name
  FormeNombre forme;      // coordinates, distances, feeds per revolution, dwells
  // The block counter once the header is written; nothing: the header's own numbering runs on.
  std::optional<int> numeroApresEntete;
  bool numeroteChaqueBloc;
  bool bipArret;  // a beep before the stop box
  bool pourcentDebut;  // a "%" line opens the program
  bool pourcentFin;    // a "%" line closes it
  std::vector<RefusType> refus;
  FabriquePost fabrique;  // nullptr while the controller's post-processor is not built
  int numeroMaxi = 32767;  // the highest block number the controller takes
};

// One file of a run: its name in the project folder, its lines (UTF-8, each ended by CR LF) and
// its own block counter.
class Sortie {
 public:
  explicit Sortie(std::string nom) : nom_(std::move(nom)) {}
  const std::string& Nom() const { return nom_; }
  const std::string& Texte() const { return texte_; }
  // One line as it stands; a control character could only break the block in two, it is dropped.
  void Ligne(std::string_view texte);
  void Vide() { texte_ += "\r\n"; }
  // A block numbered from this file's own counter, raised by 10 first.
  void BlocNumerote(const Mots& mots);
  void Efface() { texte_.clear(); }

  int compteur = 0;

 private:
  std::string nom_;
  std::string texte_;
};

enum class IssueRun { Complete, Arretee };

class PostProcesseur {
 public:
  PostProcesseur(const DescriptionControleur& description, const EntreeGeneration& entree, Hote& hote);
  virtual ~PostProcesseur() = default;
  PostProcesseur(const PostProcesseur&) = delete;
  PostProcesseur& operator=(const PostProcesseur&) = delete;

  // The whole run. Stopped, it has shown its box and its files must not be written.
  IssueRun Execute();

  // The program first, then the side files, in the order they were opened.
  const std::deque<Sortie>& Fichiers() const { return fichiers_; }
  // Information boxes (text, title) to show once the files are in place.
  const std::vector<std::pair<std::string, std::string>>& Informations() const { return informations_; }

 protected:
  // The steps, in the frame's order. For each ordered cycle: its load, then `CycleParticulier`
  // (true when it wrote the whole cycle itself, as tailstock cycles are in some dialects), else
  // `BlocsOutil`, `BlocsBroche`, a refusal before the approach, `BlocsApproche`, `CorpsCycle` or a
  // refusal in its place, `BlocsFinCycle`. The "%" lines of the description frame the program.
  virtual void EnteteProgramme() = 0;
  virtual bool CycleParticulier() { return false; }
  virtual void BlocsOutil() = 0;
  virtual void BlocsBroche() = 0;
  virtual void BlocsApproche() = 0;
  virtual void CorpsCycle() = 0;
  virtual void BlocsFinCycle() = 0;
  virtual void FinProgramme() = 0;
  // The refusal of the current cycle at that moment; by default the description's.
  virtual const RefusType* Refus(MomentRefus moment) const;

  // Writing the program.
  void Ligne(std::string_view texte) { Programme().Ligne(texte); }
  void Vide() { Programme().Vide(); }
  // A comment line: "(" text ")", the text made safe for a comment.
  void Commentaire(std::string_view texte);
  // A block, numbered when the controller numbers every block.
  void Bloc(const Mots& mots);
  // A block numbered from the counter, whatever the controller.
  void BlocNumerote(const Mots& mots);
  // A block with that number.
  void BlocNumero(int numero, const Mots& mots);
  // The counter raised by 10: the number of the next numbered block.
  int NumeroSuivant();
  int Compteur() const { return fichiers_.front().compteur; }
  Sortie& Programme() { return fichiers_.front(); }
  // A side file of the run (a profile, a subprogram), in the project folder; opened again, it
  // starts afresh.
  Sortie& FichierAnnexe(const std::string& nom);
  void InformeApresEcriture(std::string texte, std::string titre);

  // Number words: in the controller's form, or plain.
  std::string Mot(std::string_view adresse, float v);
  std::string MotSimple(std::string_view adresse, float v);
  std::string MotSimple(std::string_view adresse, double v);
  std::string MotSimple(std::string_view adresse, int v) { return quelor::Mot(adresse, v); }
  std::string Nombre(float v);
  std::string NombreSimple(float v);

  // The rules of the frame.
  void ChargeContour(const std::string& extension);  // into points_; stops when it cannot
  // Counts the points of the loaded contour (nbPoints_) and the profile labels from the counter:
  // first = counter + 10, last = counter + 10 x points.
  void NbPointsContour();
  // The profile of points 1 to nbPoints_, one numbered block each: a line at `GTravail`, an arc by
  // its end and radius at `GCercleTrigo` ("T") or `GCercleHoraire`.
  void BlocsProfil();
  // One numbered contour block to point i, with that point's motion.
  void BlocProfil(int i);
  // The range code of the current cycle into codeGamme_; may raise the cycle's speed.
  virtual void ChoixGamme();
  [[noreturn]] void ArretGeneration();
  // Ends the run with that box; no file of the run is written.
  [[noreturn]] void Arret(const std::string& texte, Icone icone = Icone::Question,
                          const std::string& titre = "Erreur");
  void RefusCycle(const std::string& texte, bool bip);
  // A value the post-processor divides by or counts with: stops unless above zero.
  void ExigePositif(float v);
  // A count of passes or pecks: the nearest integer, ties to even; stops above 32767.
  int Compte(float v);
  // A computed whole figure of a word: the nearest integer, ties to even; stops when none fits.
  int Entier(float v);

  const DescriptionControleur& description_;
  const EntreeGeneration& entree_;
  const ConfigMachine& cfg_;
  const Projet& projet_;
  Hote& hote_;
  FormeNombre forme_;

  // The current cycle, as loaded (the first point rounded to thousandths), and its contour.
  CycleCourant cycle_;
  TableauPoints points_{};
  int nbPoints_ = 0;
  int premierProfil_ = 0;
  int dernierProfil_ = 0;
  std::string codeGamme_;
  int position_ = 0;  // the cycle's place in the machining order, from 1

 private:
  void ChargeCycle(int numero);
  std::deque<Sortie> fichiers_;  // references to a file stay valid as others are opened
  std::vector<std::pair<std::string, std::string>> informations_;
};

}  // namespace quelor
