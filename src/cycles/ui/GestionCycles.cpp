/*
 * Runs the cycle management window and the modification and printing it leads to. GestionCycles
 * first rebuilds the shared cycle list, then shows FrmCyc, which copies that list into a 24-row
 * grid under the project's header fields. Every row button starts from CycleChoisi, which turns
 * the current row into a cycle name. The tool image and the material choice run while the window
 * stays open, and deletion runs and then closes it. Modification only records the name and closes
 * the window, so ModifieCycle runs its dialog chain after FrmCyc has been destroyed.
 */
#include "cycles/ui/GestionCycles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Impression.h"
#include "base/ui/Plateforme.h"
#include "cycles/CreationCycle.h"
#include "cycles/ImpressionProjet.h"
#include "cycles/ModificationCycle.h"
#include "cycles/ui/ChoixOutil.h"
#include "cycles/ui/CreationCycles.h"
#include "cycles/ui/DialogueCycle.h"
#include "cycles/ui/GrilleCycles.h"
#include "materials/ui/Materiaux.h"
#include "modele/EtatPartage.h"
#include "project/CommandesProjet.h"
#include "project/FichierProjet.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// Legendes appends the current row's cycle number to these two captions; they stay bare while no
// cycle is listed.
const QString kModifier = QStringLiteral("&Modifier le cycle N°");
const QString kSupprimer = QStringLiteral("&Supprimer le cycle N°");

// The window closes with accept() after a modification or deletion request, and with reject() on
// "&Quitter" or the close box.
class FrmCyc : public DialogueCycle {
 public:
  explicit FrmCyc(Contexte& ctx);

  // The cycle whose modification follows the window's closing; empty when none does.
  const std::string& CycleAModifier() const { return aModifier_; }

 private:
  QLabel* Valeur(const QString& nom, const QString& texte);
  QLabel* Titre(const QString& nom, const QString& texte);
  // The common first step of the row buttons: the current row's cycle ("CYCLE" and its number),
  // or the empty text for a row without one.
  std::string CycleChoisi();
  void Legendes(int ligne);
  void AfficheMatiere(bool legendeFeuille);

  QTableWidget* grille_;
  QLabel* matiere_;
  QPushButton* modifier_;
  QPushButton* supprimer_;
  // Set only by the modify button, just before accept(). GestionCycles reads it after Executer
  // returns.
  std::string aModifier_;
};

FrmCyc::FrmCyc(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmcyc"), QStringLiteral("Gestion des cycles d'usinage")) {
  // Replaces DialogueCycle's bold face with the regular one for the whole window; Titre puts bold
  // back on the heading labels.
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  const EtatPartage& etat = ctx.etat;
  const Projet& p = etat.projet;
  auto* fond = new QVBoxLayout(this);

  auto* entete = new QGridLayout;
  entete->addWidget(Titre(QStringLiteral("Label1"), QStringLiteral("Nom du projet :")), 0, 0);
  entete->addWidget(Valeur(QStringLiteral("Label2"), Q(Majuscules(p.FichierProjet))), 0, 1);
  entete->addWidget(Titre(QStringLiteral("Label6"), QStringLiteral("Machine :")), 0, 2);
  entete->addWidget(Valeur(QStringLiteral("Label7"), Q(Majuscules(p.FichierConfig))), 0, 3);
  entete->addWidget(Titre(QStringLiteral("Label3"), QStringLiteral("Nom du programme :")), 1, 0);
  entete->addWidget(Valeur(QStringLiteral("Label4"), Q(Majuscules(p.FichierProg))), 1, 1);
  entete->addWidget(Titre(QStringLiteral("Label8"), QStringLiteral("N° :")), 1, 2);
  entete->addWidget(Valeur(QStringLiteral("Label9"), Q(TexteNombre(p.NumProg))), 1, 3);
  entete->addWidget(Valeur(QStringLiteral("Label5"), Q(p.CommentaireProg)), 2, 1, 1, 3);
  entete->addWidget(Titre(QStringLiteral("Label10"), QStringLiteral("Matière :")), 3, 0);
  matiere_ = Valeur(QStringLiteral("Label11"), QString());
  entete->addWidget(matiere_, 3, 1, 1, 3);
  entete->setColumnStretch(1, 3);
  entete->setColumnStretch(3, 1);
  fond->addLayout(entete);

  // Widths are in twips. The `centre` flag picks each column's horizontal alignment further down.
  static constexpr ColonneGrille kColonnes[] = {{"N°Cyc", 480, false},
                                                {"N°Out", 500, true},
                                                {"N°Cor", 500, true},
                                                {"Désignation du cycle", 2500, false},
                                                {"Commentaire opération", 3000, false},
                                                {"Nom Outil", 1600, false}};
  grille_ = GrilleCycles(this, kColonnes, 250);
  grille_->setObjectName(QStringLiteral("Grid1"));
  const ListeCyclesProjet& l = etat.liste;
  // The palette's button colour shades the first column so that it reads as a fixed heading
  // column.
  const QColor fixe = palette().color(QPalette::Button);
  // List entries are 1-based and read at index i, while grid rows are 0-based and filled at i - 1.
  // Rows past NbCyclesListe still get empty items, so all 24 rows are filled.
  for (int i = 1; i <= 24; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool cycle = i <= l.NbCyclesListe;
    const QString textes[] = {
        cycle ? TexteValeur(static_cast<int>(l.ListeNumCycle[k])) : QString(),
        cycle ? TexteValeur(static_cast<int>(l.ListeNumOutil[k])) : QString(),
        cycle ? TexteValeur(static_cast<int>(l.ListeNumCorrecteur[k])) : QString(),
        cycle ? Q(TrimGauche(l.ListeDesignation[k])) : QString(),
        cycle ? Q(TrimGauche(l.ListeCommentaire[k])) : QString(),
        cycle ? Q(TrimGauche(l.ListeNomOutil[k])) : QString(),
    };
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(textes[c]);
      item->setTextAlignment((kColonnes[c].centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      // The first column heads the rows: shaded, never the current cell.
      if (c == 0) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixe);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      grille_->setItem(i - 1, c, item);
    }
  }
  // Every designation whole whatever the face: the column is as wide as the widest one a cycle can
  // be given, cut as the list cuts it.
  QStringList designations;
  for (const std::string& d : DesignationsDesCycles()) designations << Q(DesignationListee(d));
  ElargitColonne(grille_, 3, designations);
  fond->addWidget(grille_);

  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("Cadre1"));
  auto* boutons = new QHBoxLayout(cadre);
  modifier_ = Bouton(QStringLiteral("Command1"), kModifier, QStringLiteral("Modification du cycle pointé"));
  supprimer_ = Bouton(QStringLiteral("Command2"), kSupprimer, QStringLiteral("Supression du cycle pointé"));
  QPushButton* outil = Bouton(QStringLiteral("Command5"), QStringLiteral("&Affecter un outil"),
                              QStringLiteral("Affecte une image outil au cycle pour la simulation"));
  QPushButton* materiaux =
      Bouton(QStringLiteral("Command6"), QStringLiteral("&Matériaux"), QStringLiteral("Affecter un groupe de matière"));
  QPushButton* imprimer =
      Bouton(QStringLiteral("Command3"), QStringLiteral("&Imprimer"), QStringLiteral("Impression du projet"));
  QPushButton* quitter = Bouton(QStringLiteral("Command4"), QStringLiteral("&Quitter"),
                                QStringLiteral("Quitte la fenêtre de modification des cycles"));
  for (QPushButton* b : {modifier_, supprimer_, outil, materiaux, imprimer, quitter}) boutons->addWidget(b);
  fond->addWidget(cadre);

  // A row of -1 arrives when the grid has no current cell. The grid's 0-based row becomes the
  // list's 1-based one before it is passed to Legendes.
  connect(grille_, &QTableWidget::currentCellChanged, this, [this](int ligne, int colonne, int, int) {
    if (ligne < 0) return;
    if (colonne == 0) {
      // This emits currentCellChanged again, now with column 1, so the captions are updated on
      // that second call rather than on this one.
      grille_->setCurrentCell(ligne, 1, QItemSelectionModel::ClearAndSelect);
      return;
    }
    Legendes(ligne + 1);
  });
  connect(modifier_, &QPushButton::clicked, this, [this] {
    const std::string nom = CycleChoisi();
    if (nom.empty()) return;
    // Both cancel flags are cleared before closing, so a cancel left over from an earlier chain is
    // not read during the modification.
    ctx_.etat.Annulation = 0;
    ctx_.etat.Abandon = 0;
    aModifier_ = nom;
    accept();
  });
  connect(supprimer_, &QPushButton::clicked, this, [this] {
    const std::string nom = CycleChoisi();
    if (nom.empty()) return;
    ctx_.etat.Annulation = 0;
    ctx_.etat.Abandon = 0;
    // The deletion runs straight away. aModifier_ stays empty, so GestionCycles has nothing to
    // modify once the window closes.
    SupprimeCycle(ctx_.etat, ctx_.plateforme, nom);
    accept();
  });
  connect(outil, &QPushButton::clicked, this, [this] {
    const std::string nom = CycleChoisi();
    if (nom.empty()) return;
    // The tool dialog opens only if the cycle's definition loaded, and the management window stays
    // open afterwards.
    if (ChargeDefinitionCycle(ctx_.etat, ctx_.plateforme, nom)) ChoixOutilCycle(ctx_);
  });
  connect(materiaux, &QPushButton::clicked, this, [this] {
    AfficheMateriaux(ctx_);
    // After the material dialog, the label and the main window's caption are refreshed from
    // Matiere.mat.
    AfficheMatiere(true);
  });
  connect(imprimer, &QPushButton::clicked, this, [this] { ImprimeProjet(ctx_); });
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);

  // The load: the first row current, the row buttons naming its cycle, the project's material.
  grille_->setCurrentCell(0, 1, QItemSelectionModel::ClearAndSelect);
  Legendes(1);
  AfficheMatiere(false);
  // Zero sizes make the layout's own size the window's size.
  FixeTaille(0, 0);
}

QLabel* FrmCyc::Valeur(const QString& nom, const QString& texte) {
  QLabel* l = Etiquette(nom, texte);
  // Shows the value as a boxed label on light cyan with black text, whatever the style's palette.
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setAutoFillBackground(true);
  QPalette fond = l->palette();
  fond.setColor(QPalette::Window, kCyanClair);
  fond.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(fond);
  return l;
}

QLabel* FrmCyc::Titre(const QString& nom, const QString& texte) {
  QLabel* l = Etiquette(nom, texte);
  l->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
  return l;
}

std::string FrmCyc::CycleChoisi() {
  // currentRow() is -1 when there is no current cell, so a value below 1 means no row.
  const int ligne = grille_->currentRow() + 1;
  if (ligne < 1) return {};
  // Moves the current cell back to column 1 of the same row, which keeps that row highlighted
  // before the action.
  grille_->setCurrentCell(ligne - 1, 1, QItemSelectionModel::ClearAndSelect);
  const ListeCyclesProjet& l = ctx_.etat.liste;
  // Rows past the list's count give an empty name, which every caller treats as nothing to do.
  // With three listed cycles, row 5 gives ""; row 2 with ListeNumCycle[2] = 14 gives "CYCLE14".
  if (ligne > l.NbCyclesListe) return {};
  return "CYCLE" + TexteNombre(static_cast<int>(l.ListeNumCycle[static_cast<std::size_t>(ligne)]));
}

void FrmCyc::Legendes(int ligne) {
  const ListeCyclesProjet& l = ctx_.etat.liste;
  // An empty list names no cycle: the captions end with "N°".
  if (l.NbCyclesListe == 0) {
    modifier_->setText(kModifier);
    supprimer_->setText(kSupprimer);
    return;
  }
  // A row outside the list leaves the captions unchanged, so they still name the last row that had
  // a cycle.
  if (ligne < 1 || ligne > l.NbCyclesListe) return;
  const QString n = TexteValeur(static_cast<int>(l.ListeNumCycle[static_cast<std::size_t>(ligne)]));
  modifier_->setText(kModifier + n);
  supprimer_->setText(kSupprimer + n);
}

void FrmCyc::AfficheMatiere(bool legendeFeuille) {
  EtatPartage& etat = ctx_.etat;
  // The material counts as read only when Matiere.mat exists in the project directory and
  // ChargeMatiere succeeds.
  const bool lue = FichierExiste(AjouteBackslash(etat.projet.RepProjet) + "Matiere.mat") &&
                   ChargeMatiere(etat, ctx_.plateforme);
  if (!lue) {
    // In that case the window's caption is left unchanged.
    matiere_->setText(QStringLiteral("Pas de groupe de matière sélectionné"));
    return;
  }
  // The type and the designation are joined with no separator.
  const std::string matiere = etat.matiere.MatType + etat.matiere.MatDesignation;
  matiere_->setText(Q(matiere));
  // The main window's caption changes only when asked, that is, after the material dialog and not
  // at load.
  if (legendeFeuille) ctx_.plateforme.Legende("QUELOR - Projet : " + etat.projet.FichierProjet + " - Matière : " + matiere);
}

}  // namespace

void GestionCycles(Contexte& ctx) {
  // The list must be rebuilt before the window is built, because FrmCyc's constructor reads
  // etat.liste.
  ListeCycles(ctx.etat, ctx.plateforme);
  std::string aModifier;
  {
    FrmCyc fenetre(ctx);
    ctx.plateforme.Executer(fenetre);
    // The name is copied out while the window exists, because CycleAModifier returns a reference
    // into it. The closing brace then destroys the window before ModifieCycle opens any dialog.
    aModifier = fenetre.CycleAModifier();
  }
  if (!aModifier.empty()) ModifieCycle(ctx, aModifier);
}

void ModifieCycle(Contexte& ctx, const std::string& nom) {
  EtatPartage& etat = ctx.etat;
  // If the cycle cannot be loaded, no step runs.
  if (!ChargeCycleAModifier(etat, ctx.plateforme, nom)) return;
  // The chain is chosen by the TypeCycle of the cycle just loaded.
  for (const Etape etape : ChaineModification(etat.cycle.TypeCycle)) {
    ExecuteEtape(ctx, etape);
    // A listed cycle has its number, so the common dialog's refusal does not arise; it would stop
    // the chain all the same.
    if (etape == Etape::SaisieParametres && etat.ArretCreationCycle == 1) return;
    if (etat.Annulation == 1) {
      etat.Annulation = 0;
      return;
    }
  }
}

void ImprimeProjet(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  Plateforme& plateforme = ctx.plateforme;
  // The answer is kept in the shared state's Reponse.
  etat.Reponse = static_cast<std::int16_t>(plateforme.Message(
      "Confirmer l'impression du projet", "Impression du projet", Icone::Question, Boutons::OuiNon, 1));
  // Any answer other than kRepOui ends here without printing.
  if (etat.Reponse != kRepOui) return;
  // A false result covers both a cancelled printer dialog and a printer error, so one message
  // serves for both.
  if (!ImprimePage(plateforme, MiseEnPageProjet(etat)))
    plateforme.Message("Impression annulée ou Erreur sur l'imprimante !", "Erreur imprimante", Icone::Critique);
}

}  // namespace quelor
