// Fields whose handling writes back the text the user is typing in: a value the rule puts in place
// of the typed one is left selected, so the next key replaces it; a tidied text keeps the cursor
// where the user was typing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <optional>

#include "base/ui/Champs.h"
#include "contour/ui/SaisieContour.h"
#include "cycles/CreationCycle.h"
#include "cycles/ui/SaisieParametres.h"
#include "generation/ui/FrmProg.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"
#include "support/Dossier.h"
#include "support/ui/Banc.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

using test::Banc;

// Keys as a user presses them: Ctrl+A selects all, Backspace erases, Home, End and Right move;
// any other character is typed.
constexpr char kToutSelectionner = '\x01';
constexpr char kDebut = '\x02';
constexpr char kFin = '\x05';
constexpr char kDroite = '\x06';

void Frappe(QLineEdit* champ, const char* touches) {
  champ->setFocus();
  for (const char* t = touches; *t; ++t) {
    switch (*t) {
      case kToutSelectionner: QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier); break;
      case '\b': QTest::keyClick(champ, Qt::Key_Backspace); break;
      case kDebut: QTest::keyClick(champ, Qt::Key_Home); break;
      case kFin: QTest::keyClick(champ, Qt::Key_End); break;
      case kDroite: QTest::keyClick(champ, Qt::Key_Right); break;
      default: QTest::keyClick(champ, *t); break;
    }
  }
}

// What the field shows after the keys and the value the program keeps from it.
struct Lu {
  QString texte;
  std::optional<double> valeur;
};
using Famille = std::function<Lu(Banc&, const char* touches)>;

// The common parameters of a paraxial roughing, Vc 100.
template <class Lecture>
Lu Parametres(Banc& b, const char* champ, const char* touches, Lecture lecture) {
  test::CycleEbauche(b);
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    auto* t = d.findChild<ChampTexte*>(QString::fromLatin1(champ));
    Frappe(t, touches);
    lu = {t->text(), lecture(d)};
  });
  SaisieParametres(b.ctx, 1);
  return lu;
}

Lu VitesseCoupe(Banc& b, const char* touches) {
  return Parametres(b, "Texte10", touches, [&b](QDialog& d) -> std::optional<double> {
    // The scroll bar follows the speed used.
    EXPECT_EQ(d.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->value(), b.etat.cycle.Vc);
    return b.etat.cycle.Vc;
  });
}

Lu Commentaire(Banc& b, const char* touches) {
  return Parametres(b, "Texte12", touches, [](QDialog&) { return std::optional<double>(); });
}

Lu NumeroProgramme(Banc& b, const char* touches) {
  b.etat.projet.NumProg = 100;
  FrmProg d(b.ctx);
  d.Remplit();
  d.show();
  auto* t = d.findChild<ChampTexte*>(QStringLiteral("Texte2"));
  Frappe(t, touches);
  return {t->text(), b.etat.projet.NumProg};
}

// The cycle whose finished contour is taken over.
Lu CycleSource(Banc& b, const char* touches) {
  b.etat.cycle.NumCycle = 3;
  b.etat.cycle.TypeCycle = 1;
  b.etat.cycle.DesignationCycle = "Cycle d'ébauche paraxial";
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("Option2")), Qt::LeftButton, {}, QPoint(5, 5));
    auto* t = d.findChild<ChampTexte*>(QStringLiteral("Texte1"));
    Frappe(t, touches);
    lu = {t->text(), b.etat.NumCycleSource};
  });
  ChoixTypeContour(b.ctx);
  return lu;
}

struct Cas {
  const char* nom;
  Famille famille;
  const char* touches;
  const char* texte;
  std::optional<double> valeur;
  int messages;
};

TEST(SaisieCorrigee, LaToucheSuivanteRemplaceOuPoursuit) {
  const Cas cas[] = {
      // An emptied speed is 1: the 1 shows selected, and 180 replaces it (1180 before).
      {"vc_tout_efface", VitesseCoupe, "\x01\b180", "180", 180, 0},
      {"vc_touche_a_touche", VitesseCoupe, "\b\b\b95", "95", 95, 0},
      {"vc_efface_montre_1", VitesseCoupe, "\b\b\b", "1", 1, 0},
      // A typed 0 is 1 as well, shown and selected again.
      {"vc_zero", VitesseCoupe, "\x01\b07", "7", 7, 0},
      // Typing inside the number leaves the cursor after the key: Backspace takes that key back.
      {"vc_au_milieu", VitesseCoupe, "\x02\x06"
                                     "5\b",
       "100", 100, 0},
      {"vc_zero_en_tete", VitesseCoupe, "\x02"
                                        "0\x05"
                                        "\b5",
       "105", 105, 0},
      // An emptied program number is refused and written back as 1, selected.
      {"programme_tout_efface", NumeroProgramme, "\x01\b25", "25", 25, 1},
      {"programme_touche_a_touche", NumeroProgramme, "\b\b\b7", "7", 7, 1},
      // A cycle above 24 is refused: the field shows the 1 that "&OK" would take.
      {"cycle_hors_bornes", CycleSource, "\x01\b30", "1", 1, 1},
      {"cycle_hors_bornes_puis", CycleSource, "\x01\b305", "5", 5, 1},
      {"cycle_touche_a_touche", CycleSource, "\b12", "12", 12, 0},
      // A blank typed before a comment goes: what is typed next lands where the blank was.
      {"commentaire_blanc_en_tete", Commentaire, "ABC\x02 X", "XABC", std::nullopt, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Banc b;
    const Lu lu = k.famille(b, k.touches);
    EXPECT_EQ(lu.texte.toStdString(), k.texte);
    EXPECT_EQ(lu.valeur, k.valeur);
    EXPECT_EQ(b.plateforme.hote.messages.size(), static_cast<std::size_t>(k.messages));
  }
}

}  // namespace
}  // namespace quelor
