/*
 * Drives the two calculator windows through their widgets, found by object name, against a
 * scripted system. That system records message boxes in boites and counts quits in quitte. Each
 * time page 2 opens, it also runs the next callback queued in pages on that dialog. The fixture
 * pins the default locale to French, so results written in the system's form use a comma, and it
 * restores the C locale afterwards. Verifie is the shared step of the calculation tests: it marks
 * the result label, types the inputs, clicks, then checks either the error box with the label
 * untouched, or the shown result. The other tests cover what the boxes accept, copying, navigation
 * and quitting, the windows' look, the drawn formulas and Qt's translations.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "calculator/CalculsMirastel.h"
#include "calculator/ui/CadreCalcul.h"
#include "calculator/ui/Formules.h"
#include "calculator/ui/FrmMirastel1.h"
#include "calculator/ui/FrmMirastel2.h"
#include "calculator/ui/SystemeScripte.h"
#include "support/CasEntiers.h"
#include "support/ui/Clavier.h"

namespace mirastel {
namespace {

using quelor::test::Tape;

// Finds a descendant by object name. A missing one records a failure naming it, and the test goes
// on.
template <typename T = QWidget>
T* Enfant(QWidget& w, const char* nom) {
  T* e = w.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(e, nullptr) << nom;
  return e;
}

// The box is cleared first, so the new text replaces the old one. The text is typed key by key, so
// the box's filtering applies as it does for a user.
void Saisit(QWidget& page, const char* nom, const QString& texte) {
  auto* champ = Enfant<QLineEdit>(page, nom);
  champ->clear();
  Tape(champ, texte);
}

// A real mouse press and release, so the button's clicked signal fires as it does for a user.
void Clique(QWidget& page, const char* nom) { QTest::mouseClick(Enfant<QPushButton>(page, nom), Qt::LeftButton); }

QString Resultat(QWidget& page, const char* nom) { return Enfant<QLabel>(page, nom)->text(); }

// Decimal separators follow the system: the tests pin it to the French comma.
class Mirastel : public ::testing::Test {
 protected:
  // With the French default locale, results written in the system's form carry a comma. TearDown
  // puts back the C locale, so tests that run later see no change.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  // Shared by every page a test builds: both pages report their message boxes, quits and page-2
  // openings here.
  test::SystemeScripte systeme;
};

// The fields in saisies are typed in the listed order. calculer names the button and resultat the
// label read afterwards. Fields not listed keep what earlier cases typed there.
struct Cas {
  const char* nom;
  std::vector<std::pair<const char*, QString>> saisies;
  const char* calculer;
  const char* resultat;
  QString attendu;  // empty: "Paramètre incorrect !"
};

void Verifie(QWidget& page, test::SystemeScripte& systeme, const Cas& k) {
  SCOPED_TRACE(k.nom);
  // A result already there stays when the computation fails.
  Enfant<QLabel>(page, k.resultat)->setText(QStringLiteral("avant"));
  // The box count is cleared, so it covers only this case's click.
  systeme.boites.clear();
  for (const auto& [champ, texte] : k.saisies) Saisit(page, champ, texte);
  Clique(page, k.calculer);
  // An empty expected text means the calculation must refuse: exactly one critical box, and the
  // label unchanged.
  if (k.attendu.isEmpty()) {
    ASSERT_EQ(systeme.boites.size(), 1u);
    EXPECT_EQ(systeme.boites[0].texte, QStringLiteral("Paramètre incorrect !"));
    EXPECT_EQ(systeme.boites[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(systeme.boites[0].icone, QMessageBox::Critical);
    EXPECT_EQ(Resultat(page, k.resultat), QStringLiteral("avant"));
  } else {
    EXPECT_TRUE(systeme.boites.empty());
    EXPECT_EQ(Resultat(page, k.resultat), k.attendu);
  }
}

TEST_F(Mirastel, Page1Calcule) {
  FrmMirastel1 page(systeme);
  page.show();
  // The cases run in order on the same page. In the comma cases, "40,5" is read as 40.5: 180 000 /
  // (3.1416 x 40.5) ≈ 1414.7, giving 1415, where 405 would have given 141.
  const Cas cas[] = {
      {"vitesse", {{"Text1", "50"}, {"Text2", "1000"}}, "Calcul1", "Res1", "157"},
      {"vitesse_vide", {{"Text1", ""}, {"Text2", ""}}, "Calcul1", "Res1", "0"},
      {"vitesse_hors_entier", {{"Text1", "999999"}, {"Text2", "99999"}}, "Calcul1", "Res1", ""},
      {"rotation", {{"Text3", "200"}, {"Text4", "40"}}, "Calcul2", "Res2", "1592"},
      {"rotation_diametre_nul", {{"Text3", "200"}, {"Text4", "0"}}, "Calcul2", "Res2", ""},
      {"volume", {{"Text5", "150"}, {"Text6", "2"}, {"Text7", "0.2"}}, "Calcul3", "Res3", "60"},
      {"volume_decimal", {{"Text5", "1"}, {"Text6", ".1"}, {"Text7", "0.05"}}, "Calcul3", "Res3", "0,005"},
      {"volume_vide", {{"Text5", ""}, {"Text6", ""}, {"Text7", ""}}, "Calcul3", "Res3", "0"},
      // The decimal comma of a French keyboard is the point.
      {"vitesse_virgule", {{"Text1", "40,5"}, {"Text2", "1000"}}, "Calcul1", "Res1", "127"},
      {"rotation_virgule", {{"Text3", "180"}, {"Text4", "40,5"}}, "Calcul2", "Res2", "1415"},  // not 141
      {"volume_virgule", {{"Text5", "150"}, {"Text6", "2,5"}, {"Text7", "0,2"}}, "Calcul3", "Res3", "75"},
  };
  for (const Cas& k : cas) Verifie(page, systeme, k);
}

TEST_F(Mirastel, Page2Calcule) {
  FrmMirastel1 page1(systeme);
  page1.show();
  bool vue = false;
  // The callback runs while page 2 is open, once Command1 has opened it. Its cases share that
  // dialog, so "puissance_kr60" types only Text5 and uses the Text1 to Text4 of the case before.
  systeme.pages.push_back([&](QDialog& page) {
    vue = true;
    const Cas cas[] = {
        {"puissance",
         {{"Text1", "200"}, {"Text2", "2"}, {"Text3", "0.2"}, {"Text4", "2000"}, {"Text5", "90"}},
         "Calc1",
         "Res1",
         "3.26"},
        // Kr in degrees: 60 is an ordinary entering angle.
        {"puissance_kr60", {{"Text5", "60"}}, "Calc1", "Res1", "3.4"},
        {"puissance_kr0", {{"Text5", "0"}}, "Calc1", "Res1", ""},
        {"puissance_borne",
         {{"Text1", "984"}, {"Text2", "10"}, {"Text3", "0.4"}, {"Text4", "5000"}, {"Text5", "90"}},
         "Calc1",
         "Res1",
         ""},
        {"puissance_vide",
         {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""}, {"Text5", ""}},
         "Calc1",
         "Res1",
         ""},
        {"temps", {{"Text6", "100"}, {"Text7", "0.2"}, {"Text8", "1000"}}, "Calc2", "Res2", ".5"},
        {"temps_sous_la_borne", {{"Text6", "32767"}, {"Text7", "1"}, {"Text8", "100"}}, "Calc2", "Res2", "327.67"},
        {"temps_borne", {{"Text6", "32768"}, {"Text7", "1"}, {"Text8", "100"}}, "Calc2", "Res2", ""},
        {"temps_rotation_nulle", {{"Text6", "100"}, {"Text7", "0.2"}, {"Text8", "0"}}, "Calc2", "Res2", ""},
        {"rugosite", {{"Text9", "0.8"}, {"Text10", "0.2"}}, "Calc3", "Res3", "6,25"},
        {"rugosite_rayon_nul", {{"Text9", "0"}, {"Text10", "0.2"}}, "Calc3", "Res3", ""},
        {"puissance_virgule",
         {{"Text1", "200"}, {"Text2", "2"}, {"Text3", "0,2"}, {"Text4", "2000"}, {"Text5", "90"}},
         "Calc1",
         "Res1",
         "3.26"},
        {"temps_virgule", {{"Text6", "100,5"}, {"Text7", "0,25"}, {"Text8", "1000"}}, "Calc2", "Res2", ".4"},
        {"rugosite_virgule", {{"Text9", "0,8"}, {"Text10", "0,2"}}, "Calc3", "Res3", "6,25"},
    };
    for (const Cas& k : cas) Verifie(page, systeme, k);
  });
  // Command1 opens page 2, and the scripted system then runs the callback above. vue proves the
  // callback ran, and quitte stays 0 because nothing asked to quit.
  Clique(page1, "Command1");
  EXPECT_TRUE(vue);
  EXPECT_EQ(systeme.quitte, 0);
}

// Command4, Command6 and Command5 copy Res1, Res3 and Res2 respectively. An empty result still
// replaces the clipboard's text with an empty one.
TEST_F(Mirastel, CopieLeResultat) {
  FrmMirastel1 page(systeme);
  page.show();
  QClipboard* presse = QGuiApplication::clipboard();
  presse->setText(QStringLiteral("autre chose"));
  Clique(page, "Command4");
  EXPECT_EQ(presse->text(), QString());
  Saisit(page, "Text1", QStringLiteral("50"));
  Saisit(page, "Text2", QStringLiteral("1000"));
  Clique(page, "Calcul1");
  Clique(page, "Command4");
  EXPECT_EQ(presse->text(), QStringLiteral("157"));
  // Each "..." copies its own frame's result.
  Saisit(page, "Text5", QStringLiteral("150"));
  Saisit(page, "Text6", QStringLiteral("2"));
  Saisit(page, "Text7", QStringLiteral(".25"));
  // 150 x 2 x .25 = 75.
  Clique(page, "Calcul3");
  Clique(page, "Command6");
  EXPECT_EQ(presse->text(), QStringLiteral("75"));
  Clique(page, "Command5");
  EXPECT_EQ(presse->text(), QString());

  // On page 2, Command4 copies its own Res2; the clipboard is read only after page 2 has closed.
  systeme.pages.push_back([&](QDialog& page2) {
    Saisit(page2, "Text6", QStringLiteral("100"));
    Saisit(page2, "Text7", QStringLiteral("0.2"));
    Saisit(page2, "Text8", QStringLiteral("1000"));
    Clique(page2, "Calc2");
    Clique(page2, "Command4");
  });
  Clique(page, "Command1");
  EXPECT_EQ(presse->text(), QStringLiteral(".5"));
}

// Letters, the minus sign and the semicolon are dropped. The first separator becomes the point,
// and a second separator is dropped along with everything typed after it.
TEST_F(Mirastel, ChampsNePrennentQueLeursCaracteres) {
  FrmMirastel1 page(systeme);
  page.show();
  // A whole number takes one separator, as the point; a second goes with what follows it.
  Saisit(page, "Text2", QStringLiteral("1a2.5,-"));
  EXPECT_EQ(Enfant<QLineEdit>(page, "Text2")->text(), QStringLiteral("12.5"));
  Saisit(page, "Text1", QStringLiteral("12;5.7"));
  EXPECT_EQ(Enfant<QLineEdit>(page, "Text1")->text(), QStringLiteral("125.7"));
  // Six characters at most for a diameter, five for the others.
  Saisit(page, "Text1", QStringLiteral("1234567"));
  EXPECT_EQ(Enfant<QLineEdit>(page, "Text1")->text(), QStringLiteral("123456"));
  Saisit(page, "Text6", QStringLiteral("1234567"));
  EXPECT_EQ(Enfant<QLineEdit>(page, "Text6")->text(), QStringLiteral("12345"));
  // Pasted text loses what could not be typed.
  auto* champ = Enfant<QLineEdit>(page, "Text3");
  // Pasted text goes through the same filter: "2x0 0" keeps only its digits. The Backspace shows
  // the box still edits normally afterwards.
  QGuiApplication::clipboard()->setText(QStringLiteral("2x0 0"));
  champ->clear();
  champ->paste();
  EXPECT_EQ(champ->text(), QStringLiteral("200"));
  QTest::keyClick(champ, Qt::Key_Backspace);
  EXPECT_EQ(champ->text(), QStringLiteral("20"));
}

// The comma enters the point however it comes: typed, from the keypad's separator, or pasted.
TEST_F(Mirastel, VirguleDuPaveEtCollee) {
  FrmMirastel1 page(systeme);
  page.show();
  Saisit(page, "Text3", QStringLiteral("180"));
  auto* diametre = Enfant<QLineEdit>(page, "Text4");
  // The keypad separator and a paste; the typed comma is covered in Page1Calcule.
  const std::function<void()> moyens[] = {
      [&] { quelor::test::TapePave(diametre, QStringLiteral("40,5")); },
      [&] {
        QGuiApplication::clipboard()->setText(QStringLiteral("40,5"));
        diametre->paste();
      },
  };
  for (const auto& entre : moyens) {
    diametre->clear();
    entre();
    EXPECT_EQ(diametre->text(), QStringLiteral("40.5"));
    Clique(page, "Calcul2");
    EXPECT_EQ(Resultat(page, "Res2"), QStringLiteral("1415"));
  }
  // The comma counts as the character it enters: six at most.
  diametre->clear();
  // The comma turns into a point and counts as one character, so only the first six characters
  // stay.
  Tape(diametre, QStringLiteral("1234,567"));
  EXPECT_EQ(diametre->text(), QStringLiteral("1234.5"));
}

// Every whole-number box takes one separator, as the point, and the calculations use the nearest
// whole number: typed, from the keypad or pasted, "10,5" is never 105.
TEST_F(Mirastel, ChampsEntiersArrondis) {
  FrmMirastel1 page1(systeme);
  FrmMirastel2 page2(systeme, &page1);
  page1.show();
  page2.show();
  // The whole-number boxes of both pages. Each shared case is entered three ways: typed, from the
  // keypad, and pasted. Each entry is checked for the shown text, the whole value
  // ValeurSaisieEntiere reads from it, and whether SeparateurRefuse was emitted.
  const std::pair<QWidget*, const char*> boites[] = {{&page1, "Text2"}, {&page1, "Text3"}, {&page1, "Text5"},
                                                     {&page2, "Text1"}, {&page2, "Text4"}, {&page2, "Text8"}};
  for (const auto& [page, nom] : boites) {
    auto* champ = Enfant<ChampSaisie>(*page, nom);
    QSignalSpy bips(champ, &ChampSaisie::SeparateurRefuse);
    for (const quelor::test::CasEntier& k : quelor::test::kCasEntiers) {
      for (int moyen = 0; moyen < 3; ++moyen) {
        SCOPED_TRACE(std::string(nom) + " " + k.nom + " " + std::to_string(moyen));
        champ->clear();
        // The spy is emptied for each entry, so the bip check covers this entry only.
        bips.clear();
        const QString frappe = QString::fromLatin1(k.frappe);
        if (moyen == 0) Tape(champ, frappe);
        if (moyen == 1) quelor::test::TapePave(champ, frappe);
        if (moyen == 2) {
          QGuiApplication::clipboard()->setText(frappe);
          champ->paste();
        }
        EXPECT_EQ(champ->text(), QString::fromLatin1(k.arrondi.texte));
        EXPECT_EQ(ValeurSaisieEntiere(champ->text().toStdString()), static_cast<float>(k.arrondi.valeur));
        EXPECT_EQ(!bips.isEmpty(), k.arrondi.bip);
      }
    }
  }
  // The calculation takes the whole number: 1000 x 3.1416 x 12 / 1000 for n "11,5", not 11.5 (36)
  // nor 115 (361).
  Saisit(page1, "Text1", QStringLiteral("1000"));
  // 1000 x 3.1416 x 12 / 1000 = 37.7, which shows as 38.
  Saisit(page1, "Text2", QStringLiteral("11,5"));
  Clique(page1, "Calcul1");
  EXPECT_EQ(Resultat(page1, "Res1"), QStringLiteral("38"));
  // The box then shows the 12 the result comes from.
  EXPECT_EQ(Enfant<QLineEdit>(page1, "Text2")->text(), QStringLiteral("12"));
  // The angle has three characters: "92,5" stops at "92.".
  Saisit(page2, "Text5", QStringLiteral("92,5"));
  EXPECT_EQ(Enfant<QLineEdit>(page2, "Text5")->text(), QStringLiteral("92."));

  // Leaving a box shows the whole number it gives; a decimal box keeps its text.
  QApplication::setActiveWindow(&page1);
  auto* vc = Enfant<ChampSaisie>(page1, "Text5");
  auto* ap = Enfant<ChampSaisie>(page1, "Text6");
  auto* f = Enfant<ChampSaisie>(page1, "Text7");
  const std::pair<ChampSaisie*, const char*> saisies[] = {{vc, "45,5"}, {ap, "2,5"}, {f, ",25"}};
  for (const auto& [champ, frappe] : saisies) {
    champ->setFocus();
    champ->clear();
    Tape(champ, QString::fromLatin1(frappe));
  }
  ASSERT_TRUE(f->hasFocus());
  EXPECT_EQ(vc->text(), QStringLiteral("46"));  // 45.5 is a tie: to the even 46
  EXPECT_EQ(ap->text(), QStringLiteral("2.5"));
  EXPECT_EQ(f->text(), QStringLiteral(".25"));
  // 2.5 x 46 x .25 = 28.75, written with the French comma of the locale set in SetUp.
  Clique(page1, "Calcul3");
  EXPECT_EQ(Resultat(page1, "Res3"), QStringLiteral("28,75"));  // 2.5 x 46 x .25, in the French form
}

// What a French keyboard's dead keys compose, an input method commits or one key brings at once
// meets each box's characters, separator rule and length as typed keys do, and the calculation
// uses what the box shows.
TEST_F(Mirastel, CaracteresComposes) {
  FrmMirastel1 page(systeme);
  page.show();
  // avant is typed as keys first. apport then arrives either committed by an input method, or as
  // the text of key events: one key per character when it is a single character, otherwise one key
  // carrying the whole text.
  struct Cas {
    const char* boite;
    const char* avant;
    const char* apport;  // UTF-8
    const char* texte;
  };
  const Cas cas[] = {
      {"Text2", "1000", "⁵", "1000"},  // showed 1000⁵
      {"Text2", "1", "²0ä", "10"},     // showed 1²0ä and computed with 1
      {"Text2", "11", ",5", "11.5"},   // one separator, as the point
      {"Text2", "1", ".5,5", "1.5"},   // a second goes with what follows it
      {"Text2", "1234", "567", "12345"},
      {"Text1", "12", "ê,5", "12.5"},
      {"Text1", "1234", "5,67", "12345."},
  };
  for (const Cas& k : cas) {
    for (const bool compose : {false, true}) {
      SCOPED_TRACE(std::string(k.boite) + " " + k.avant + " " + k.apport + (compose ? " composé" : " touche"));
      auto* champ = Enfant<QLineEdit>(page, k.boite);
      champ->clear();
      Tape(champ, QString::fromLatin1(k.avant));
      const QString apport = QString::fromUtf8(k.apport);
      if (compose)
        quelor::test::Compose(champ, apport);
      else if (apport.size() == 1)
        Tape(champ, apport);
      else
        quelor::test::TapeTouche(champ, apport);
      EXPECT_EQ(champ->text(), QString::fromUtf8(k.texte));
    }
  }
  // 100 x 3.1416 x 1000 / 1000 = 314.16, shown as 314. The composed "⁵" is refused, so the
  // calculation uses 1000.
  Saisit(page, "Text1", QStringLiteral("100"));
  Saisit(page, "Text2", QStringLiteral("1000"));
  quelor::test::Compose(Enfant<QLineEdit>(page, "Text2"), QStringLiteral("⁵"));
  Clique(page, "Calcul1");
  EXPECT_EQ(Resultat(page, "Res1"), QStringLiteral("314"));
}

// Page 2 opens twice. The first callback types into it and closes it; the second finds Text1 empty
// again. The third opening uses page 2's Command1, which closes page 2 without any quit.
TEST_F(Mirastel, Page2VideAChaqueOuvertureEtSaCaseRevient) {
  FrmMirastel1 page1(systeme);
  page1.show();
  systeme.pages.push_back([](QDialog& page) {
    Saisit(page, "Text1", QStringLiteral("200"));
    page.close();
  });
  QString texte = QStringLiteral("non lu");
  systeme.pages.push_back([&](QDialog& page) { texte = Enfant<QLineEdit>(page, "Text1")->text(); });
  Clique(page1, "Command1");
  Clique(page1, "Command1");
  EXPECT_EQ(texte, QString());
  EXPECT_EQ(systeme.quitte, 0);
  // "<  Page précédente..." goes back too.
  bool fermee = false;
  systeme.pages.push_back([&](QDialog& page) {
    Clique(page, "Command1");
    fermee = !page.isVisible();
  });
  Clique(page1, "Command1");
  EXPECT_TRUE(fermee);
  EXPECT_EQ(systeme.quitte, 0);
}

// Command3 shows the About box. Page 1's Command2, page 2's Command2 and closing page 1 each add
// one quit.
TEST_F(Mirastel, QuitterEtAPropos) {
  FrmMirastel1 page1(systeme);
  page1.show();
  Clique(page1, "Command3");
  ASSERT_EQ(systeme.boites.size(), 1u);
  EXPECT_EQ(systeme.boites[0].texte, QStringLiteral("Mirastel v 1.1.0 - Calcul des paramètres de coupe en tournage"));
  EXPECT_EQ(systeme.boites[0].titre, QStringLiteral("A propos"));
  EXPECT_EQ(systeme.boites[0].icone, QMessageBox::Information);
  Clique(page1, "Command2");
  EXPECT_EQ(systeme.quitte, 1);
  systeme.pages.push_back([](QDialog& page) { Clique(page, "Command2"); });
  Clique(page1, "Command1");
  EXPECT_EQ(systeme.quitte, 2);
  page1.close();
  EXPECT_EQ(systeme.quitte, 3);
}

// Page 2 has a fixed size, since its minimum and maximum sizes are equal. None of page 2's buttons
// is default or auto-default, so in this QDialog, Return typed in a box presses none of them.
TEST_F(Mirastel, Aspect) {
  FrmMirastel1 page1(systeme);
  EXPECT_EQ(page1.windowTitle(), QStringLiteral("Utilitaire de calcul sur la coupe 1/2"));
  EXPECT_TRUE(page1.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(page1.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Enfant<QGroupBox>(page1, "Frame3")->title(), QStringLiteral("Calcul du volume de copeaux : Q en cm3/mn"));
  EXPECT_TRUE(Enfant<QGroupBox>(page1, "Frame3")->font().bold());
  EXPECT_FALSE(Enfant<QLineEdit>(page1, "Text5")->font().bold());
  EXPECT_EQ(Enfant<QPushButton>(page1, "Command3")->text(), QStringLiteral("&A Propos..."));
  EXPECT_EQ(Enfant<QPushButton>(page1, "Command1")->text(), QStringLiteral("Page suivante...>"));
  EXPECT_EQ(Enfant<QPushButton>(page1, "Command2")->text(), QStringLiteral("&Quitter"));
  EXPECT_EQ(Enfant<QLineEdit>(page1, "Text1")->palette().color(QPalette::Base), QColor(192, 255, 192));
  EXPECT_EQ(Enfant<QLabel>(page1, "Res2")->palette().color(QPalette::Window), QColor(192, 255, 255));
  EXPECT_EQ(Enfant<QLabel>(page1, "Res2")->text(), QString());
  for (const char* nom : {"Command4", "Command5", "Command6"}) {
    EXPECT_EQ(Enfant<QPushButton>(page1, nom)->text(), QStringLiteral("..."));
    EXPECT_EQ(Enfant<QPushButton>(page1, nom)->toolTip(), QStringLiteral("Copier le résultat dans le presse papier"));
  }
  for (const char* nom : {"Calcul1", "Calcul2", "Calcul3"})
    EXPECT_EQ(Enfant<QPushButton>(page1, nom)->text(), QStringLiteral("Calculer"));

  FrmMirastel2 page2(systeme, &page1);
  page2.show();
  EXPECT_EQ(page2.windowTitle(), QStringLiteral("Utilitaire de calcul sur la coupe 2/2"));
  EXPECT_FALSE(page2.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(page2.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(page2.minimumSize(), page2.maximumSize());
  EXPECT_EQ(Enfant<QGroupBox>(page2, "Frame3")->title(),
            QStringLiteral("Profondeur de profil d'état de surface : Rmax en (µm) "));
  const auto libelles = page2.findChildren<QLabel*>();
  // The Kr label is found by its text.
  const auto kr = std::find_if(libelles.begin(), libelles.end(), [](QLabel* l) {
    return l->text() == QStringLiteral("Angle d'attaque  Kr (degré) :");
  });
  ASSERT_NE(kr, libelles.end());
  EXPECT_TRUE((*kr)->alignment() & Qt::AlignRight);
  EXPECT_EQ(Enfant<QPushButton>(page2, "Command1")->text(), QStringLiteral("<  Page précédente..."));
  EXPECT_EQ(Enfant<QPushButton>(page2, "Command2")->text(), QStringLiteral("Quitter"));
  for (QPushButton* b : page2.findChildren<QPushButton*>()) {
    EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
  }
}

// Each formula is drawn whole inside its picture.
TEST_F(Mirastel, FormulesDessinees) {
  // Each formula is drawn at its size hint, and its picture is grabbed. Pixels darker than
  // mid-grey count as ink, leaving out a 2-pixel border. The box around the ink must leave more
  // than 3 white pixels on every side.
  for (const Formule& f : {FormuleVitesseCoupe(), FormuleFrequenceRotation(), FormuleVolumeCopeaux(),
                           FormulePuissance(), FormuleTempsCoupe(), FormuleRugosite()}) {
    ImageFormule image(f);
    image.resize(image.sizeHint());
    const QImage rendu = image.grab().toImage();
    int encre = 0;
    QRect etendue;
    for (int y = 2; y < rendu.height() - 2; ++y)
      for (int x = 2; x < rendu.width() - 2; ++x)
        if (qGray(rendu.pixel(x, y)) < 128) {
          ++encre;
          etendue |= QRect(x, y, 1, 1);
        }
    EXPECT_GT(encre, 40);
    // A margin of white all round: nothing is cut at the edges.
    EXPECT_GT(etendue.left(), 3);
    EXPECT_GT(etendue.top(), 3);
    EXPECT_LT(etendue.right(), rendu.width() - 4);
    EXPECT_LT(etendue.bottom(), rendu.height() - 4);
  }
}

TEST(MirastelTraductions, BoutonsDeQtEnFrancais) {
  // Once the translations are installed, Qt's own "Cancel" reads in French.
  ASSERT_TRUE(InstalleTraductionsQt());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

}  // namespace
}  // namespace mirastel
