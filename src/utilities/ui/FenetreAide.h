#pragma once
// The help of Quelor: the page QUELOR.HLP of the program folder in a help window, from its top or
// from a keyword found by its first letters.
#include <vector>

#include "utilities/Aide.h"
#include "utilities/ui/DialogueUtilitaire.h"

class QListWidget;
class QTextBrowser;

namespace quelor {

class ChampTexte;

// "&Sommaire de l'aide" (false) and "&Rechercher dans l'aide..." (true).
void AfficheAide(Contexte& ctx, bool recherche);

class FenetreAide : public DialogueUtilitaire {
  Q_OBJECT
 public:
  FenetreAide(Contexte& ctx, const QString& html, const QString& ancre);

 private:
  QTextBrowser* page_;
};

class RechercheAide : public DialogueUtilitaire {
  Q_OBJECT
 public:
  RechercheAide(Contexte& ctx, std::vector<MotCle> mots);
  // The anchor of the chosen keyword; empty when none was chosen.
  QString Ancre() const { return ancre_; }

 private:
  void Filtre(const QString& debut);
  void Choisit();

  std::vector<MotCle> mots_;
  ChampTexte* saisie_;
  QListWidget* liste_;
  QString ancre_;
};

}  // namespace quelor
