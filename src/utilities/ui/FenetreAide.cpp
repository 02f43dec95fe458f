/*
 * Shows the help page read from the program folder in a modal browser window, either from its top
 * or after a keyword search. AfficheAide reads the file once. In search mode it passes the
 * keywords taken from those bytes to RechercheAide, whose list follows the typed prefix and whose
 * chosen item's anchor comes back through Ancre(). The same bytes, decoded as UTF-8, then become
 * the HTML of FenetreAide, which scrolls to that anchor when there is one.
 */
#include "utilities/ui/FenetreAide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"

namespace quelor {

void AfficheAide(Contexte& ctx, bool recherche) {
  const auto octets = LitFichier(AjouteBackslash(ctx.etat.environnement.RepProgramme) + kFichierAide);
  // A file that cannot be read stops everything here, before any search box opens, with only the
  // critical message.
  if (!octets) {
    ctx.plateforme.Message("Fichier d'aide QUELOR.HLP non trouvé !", "Erreur", Icone::Critique);
    return;
  }
  QString ancre;
  if (recherche) {
    RechercheAide choix(ctx, MotsClesAide(*octets));
    // Cancelling, or accepting an item whose anchor is empty, returns without opening the help
    // window.
    if (ctx.plateforme.Executer(choix) != QDialog::Accepted || choix.Ancre().isEmpty()) return;
    ancre = choix.Ancre();
  }
  FenetreAide fenetre(ctx, QString::fromUtf8(octets->data(), static_cast<qsizetype>(octets->size())), ancre);
  ctx.plateforme.Executer(fenetre);
}

FenetreAide::FenetreAide(Contexte& ctx, const QString& html, const QString& ancre)
    : DialogueUtilitaire(ctx, "FenetreAide", QStringLiteral("Aide de Quelor")) {
  // The help reads better when it can be made larger.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  page_ = new QTextBrowser(this);
  page_->setObjectName(QStringLiteral("Page"));
  page_->setOpenLinks(true);
  page_->setOpenExternalLinks(false);
  page_->setHtml(html);
  QPushButton* fermer = Bouton("Fermer", QStringLiteral("&Fermer"));
  connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
  auto* page = new QVBoxLayout(this);
  page->addWidget(page_, 1);
  page->addWidget(fermer, 0, Qt::AlignRight);
  // 10500 by 9000 twips give (10500 + 7) / 15 = 700 by (9000 + 7) / 15 = 600 pixels.
  resize(Pixels(10500), Pixels(9000));
  CentreFeuille(*this);
  // Scrolling comes last, once the HTML is loaded and the window sized; an empty anchor leaves the
  // page at its top.
  if (!ancre.isEmpty()) page_->scrollToAnchor(ancre);
}

RechercheAide::RechercheAide(Contexte& ctx, std::vector<MotCle> mots)
    : DialogueUtilitaire(ctx, "RechercheAide", QStringLiteral("Rechercher dans l'aide")), mots_(std::move(mots)) {
  auto* invite = new QLabel(QStringLiteral("Tapez les premières lettres du mot recherché :"), this);
  saisie_ = new ChampTexte(this);
  saisie_->setObjectName(QStringLiteral("Text1"));
  saisie_->DefinitCouleur(kVertClair);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("List1"));
  liste_->setMinimumHeight(Pixels(3000));
  QPushButton* afficher = Bouton("Command1", QStringLiteral("&Afficher"));
  QPushButton* annuler = Bouton("Command2", QStringLiteral("&Annuler"));
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(afficher);
  boutons->addWidget(annuler);
  auto* page = new QVBoxLayout(this);
  page->addWidget(invite);
  page->addWidget(saisie_);
  page->addWidget(liste_, 1);
  page->addLayout(boutons);
  connect(saisie_, &QLineEdit::textChanged, this, &RechercheAide::Filtre);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &RechercheAide::Choisit);
  connect(afficher, &QPushButton::clicked, this, &RechercheAide::Choisit);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  // Fills the list from an empty start before any key is typed, so the fixed size below is taken
  // on a filled list.
  Filtre(QString());
  setFixedSize(sizeHint());
  CentreFeuille(*this);
}

void RechercheAide::Filtre(const QString& debut) {
  liste_->clear();
  for (const MotCle& m : MotsClesCommencantPar(mots_, S(debut))) {
    auto* e = new QListWidgetItem(Q(m.mot), liste_);
    e->setData(Qt::UserRole, Q(m.ancre));
  }
  // Selecting the first match lets Afficher work without a click; with no match there is no
  // current item and Choisit does nothing.
  if (liste_->count() > 0) liste_->setCurrentRow(0);
}

void RechercheAide::Choisit() {
  const QListWidgetItem* e = liste_->currentItem();
  if (!e) return;
  ancre_ = e->data(Qt::UserRole).toString();
  accept();
}

}  // namespace quelor
