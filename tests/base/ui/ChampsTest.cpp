#include "base/ui/Champs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "base/ui/Plateforme.h"
#include "support/CasEntiers.h"
#include "support/ui/Clavier.h"

namespace quelor {
namespace {

TEST(Champs, FiltreDesTouches) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kDecimalSigne);
  c.setMaxLength(6);
  d.show();
  QTest::keyClicks(&c, "-1a2;.5e99");
  EXPECT_EQ(c.text(), "-12.59");
  QTest::keyClick(&c, Qt::Key_Backspace);
  EXPECT_EQ(c.text(), "-12.5");
  // The program's own filling is not filtered, and the keys typed after it leave it alone.
  c.setText(QStringLiteral("1E-05"));
  EXPECT_EQ(c.text(), "1E-05");
  c.setMaxLength(10);
  c.end(false);
  QTest::keyClicks(&c, "1x");
  EXPECT_EQ(c.text(), "1E-051");
  QTest::keyClick(&c, Qt::Key_Backspace);
  EXPECT_EQ(c.text(), "1E-05");
  c.setCursorPosition(1);
  QTest::keyClicks(&c, "a2");
  EXPECT_EQ(c.text(), "12E-05");
  EXPECT_EQ(c.cursorPosition(), 2);
}

TEST(Champs, LongueurMaxiPourLaFrappeSeulement) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kDecimalSigne);
  c.setMaxLength(5);
  d.show();
  c.setText(QStringLiteral("-1.234568E+07"));
  EXPECT_EQ(c.text(), "-1.234568E+07");  // shown whole
  c.end(false);
  QTest::keyClicks(&c, "1");
  EXPECT_EQ(c.text(), "-1.234568E+07");  // it cannot grow
  QTest::keyClick(&c, Qt::Key_Backspace);
  EXPECT_EQ(c.text(), "-1.234568E+0");   // but it can shrink
  c.selectAll();
  QTest::keyClicks(&c, "123456");
  EXPECT_EQ(c.text(), "12345");
  c.clear();
  QApplication::clipboard()->setText(QStringLiteral("9x87654"));
  c.paste();
  EXPECT_EQ(c.text(), "98765");
  EXPECT_EQ(c.cursorPosition(), 5);
}

TEST(Champs, ChiffresSeulsApresUnNombreNegatifRempli) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kChiffres);
  d.show();
  c.setText(QStringLiteral("-5"));
  c.end(false);
  QTest::keyClicks(&c, "2");
  EXPECT_EQ(c.text(), "-52");
  c.selectAll();
  QTest::keyClicks(&c, "-7");
  EXPECT_EQ(c.text(), "7");
}

TEST(Champs, CollageFiltre) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kChiffres);
  d.show();
  QApplication::clipboard()->setText(QStringLiteral("12a3-4"));
  c.paste();
  EXPECT_EQ(c.text(), "1234");
}

// A French user types the decimal comma: where the field takes the point it enters the point, from
// the keyboard, the keypad (whichever key Qt names) or a paste, and counts as one character.
TEST(Champs, VirguleEntreLePoint) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kDecimalSigne);
  c.setMaxLength(6);
  d.show();
  QTest::keyClicks(&c, "-0,2");
  EXPECT_EQ(c.text(), "-0.2");
  EXPECT_EQ(c.cursorPosition(), 4);
  // The keypad's separator: X11 names it a comma, Windows a period, both give the text ",".
  for (const Qt::Key touche : {Qt::Key_Comma, Qt::Key_Period}) {
    c.clear();
    QTest::keyClicks(&c, "12");
    QKeyEvent pave(QEvent::KeyPress, touche, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(&c, &pave);
    QTest::keyClicks(&c, "5");
    EXPECT_EQ(c.text(), "12.5") << touche;
  }
  c.clear();
  QTest::keyClicks(&c, "-123,456");
  EXPECT_EQ(c.text(), "-123.4");

  c.clear();
  QApplication::clipboard()->setText(QStringLiteral("-25,5 mm"));
  c.paste();
  EXPECT_EQ(c.text(), "-25.5");
  c.selectAll();
  QApplication::clipboard()->setText(QStringLiteral("1234,5678"));
  c.paste();
  EXPECT_EQ(c.text(), "1234.5");
}

// Fields without the point keep the comma out (digits alone refuse it with what follows it, never
// joining the digits around it); free text keeps it; a text between commas in a file refuses it.
TEST(Champs, VirguleHorsDesChampsDecimaux) {
  QDialog d;
  ChampTexte chiffres(&d), libre(&d), relisible(&d);
  chiffres.DefinitCaracteres(kChiffres);
  libre.DefinitTexteLibre(true);
  relisible.DefinitRefuses(QStringLiteral(","));
  d.show();
  QTest::keyClicks(&chiffres, "0,25");
  EXPECT_EQ(chiffres.text(), "0");
  test::Tape(&libre, QStringLiteral("Outil 0,25"));
  EXPECT_EQ(libre.text(), "Outil 0,25");
  test::Tape(&relisible, QStringLiteral("/a,b"));
  EXPECT_EQ(relisible.text(), "/ab");
}

enum class Moyen { Clavier, Pave, Collage, Composition };

// Typed, on the keypad, pasted or committed by an input method into an emptied field.
void Entre(ChampTexte& c, const QString& frappe, Moyen moyen) {
  c.setText(QString());
  switch (moyen) {
    case Moyen::Clavier: test::Tape(&c, frappe); break;
    case Moyen::Pave: test::TapePave(&c, frappe); break;
    case Moyen::Collage:
      QApplication::clipboard()->setText(frappe);
      c.paste();
      break;
    case Moyen::Composition: test::Compose(&c, frappe); break;
  }
}

// A field of digits alone never joins the digits around a separator: by its rule it takes one, as
// the point, and its value is the nearest whole number, or it refuses it with what follows, beeping.
TEST(Champs, SeparateurDesChampsEntiers) {
  QDialog d;
  ChampTexte arrondi(&d), refus(&d);
  arrondi.DefinitCaracteres(kChiffres);
  arrondi.DefinitSeparateur(SeparateurEntier::Arrondi);
  refus.DefinitCaracteres(kChiffres);  // refused unless told otherwise
  d.show();
  for (ChampTexte* c : {&arrondi, &refus}) {
    const SeparateurEntier regle = c == &arrondi ? SeparateurEntier::Arrondi : SeparateurEntier::Refuse;
    QSignalSpy bips(c, &ChampTexte::SeparateurRefuse);
    for (const test::CasEntier& k : test::kCasEntiers) {
      for (const Moyen moyen : {Moyen::Clavier, Moyen::Pave, Moyen::Collage, Moyen::Composition}) {
        SCOPED_TRACE(std::string(k.nom) + (c == &arrondi ? " arrondi " : " refus ") +
                     std::to_string(static_cast<int>(moyen)));
        bips.clear();
        Entre(*c, QString::fromLatin1(k.frappe), moyen);
        const test::ResultatEntier& r = k.Selon(regle);
        EXPECT_EQ(c->text(), QString::fromLatin1(r.texte));
        EXPECT_EQ(c->cursorPosition(), c->text().size());
        EXPECT_EQ(EntierTexte(c->text().toStdString()), r.valeur);
        EXPECT_EQ(!bips.isEmpty(), r.bip);
      }
    }
  }
}

// What a refused separator takes with it ends with any other edit: erasing, or moving elsewhere.
TEST(Champs, RefusJusquAUneAutreAction) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitCaracteres(kChiffres);
  c.setMaxLength(4);
  d.show();
  QSignalSpy bips(&c, &ChampTexte::SeparateurRefuse);
  QTest::keyClicks(&c, "10,56");
  EXPECT_EQ(c.text(), "10");
  EXPECT_EQ(bips.count(), 3);  // the comma and both digits after it
  QTest::keyClick(&c, Qt::Key_Backspace);
  QTest::keyClicks(&c, "2");
  EXPECT_EQ(c.text(), "12");
  QTest::keyClicks(&c, ".");
  QTest::keyClick(&c, Qt::Key_Home);
  QTest::keyClicks(&c, "3");
  EXPECT_EQ(c.text(), "312");
  // A value the program filled in is left whole: only what an edit brings is filtered.
  c.setText(QStringLiteral("2.5"));
  c.end(false);
  QTest::keyClicks(&c, "1");
  EXPECT_EQ(c.text(), "2.51");
}

TEST(Champs, TexteLibreSansGuillemet) {
  QDialog d;
  ChampTexte c(&d);
  c.DefinitTexteLibre(true);
  d.show();
  test::Tape(&c, QStringLiteral("Outil \"ébauche\" 日€"));
  EXPECT_EQ(c.text(), QStringLiteral("Outil ébauche €"));
  QApplication::clipboard()->setText(QStringLiteral("a\"b\tc"));
  c.clear();
  c.paste();
  EXPECT_EQ(c.text(), "abc");
}

// An input method's commit goes where Qt puts it: in place of the selection, or of the characters
// it names before the cursor, once the composition it showed is gone. The field filters it there,
// with its length; a read-only field takes nothing.
TEST(Champs, CompositionLaOuQtLaMet) {
  struct Cas {
    const char* nom;
    QString caracteres;  // empty: free text
    int longueur;
    const char* avant;
    int debut, selection;  // the cursor, and what is selected after it
    const char* commit;    // UTF-8
    int remplaceDebut, remplaceLongueur;
    const char* compose;  // shown while composing
    bool lecture;
    const char* attendu;  // UTF-8
  };
  const Cas cas[] = {
      {"au_milieu", kChiffres, 5, "12", 1, 0, "³4", 0, 0, "", false, "142"},
      {"sur_la_selection", kChiffres, 5, "1234", 1, 2, "ê9", 0, 0, "", false, "194"},
      {"remplace_le_precedent", kChiffres, 4, "1234", 4, 0, "5ü", -1, 1, "", false, "1235"},
      {"apres_la_composition", kChiffres, 5, "12", 2, 0, "²", 0, 0, "^", false, "12"},
      {"longueur", kChiffres, 5, "12", 2, 0, "3456", 0, 0, "", false, "12345"},
      {"decimal", kDecimalSigne, 9, "-1", 2, 0, ",5⁷", 0, 0, "", false, "-1.5"},
      {"texte_libre", QString(), 40, "Acier", 5, 0, "ŵê\"", 0, 0, "¨", false, "Acierê"},
      {"lecture_seule", QString(), 40, "CAO", 3, 0, "ẑ\"ü", 0, 0, "", true, "CAO"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    QDialog d;
    ChampTexte c(&d);
    if (k.caracteres.isEmpty())
      c.DefinitTexteLibre(true);
    else
      c.DefinitCaracteres(k.caracteres);
    c.setMaxLength(k.longueur);
    d.show();
    c.setFocus();
    test::Tape(&c, QString::fromLatin1(k.avant));
    c.setReadOnly(k.lecture);
    c.setSelection(k.debut, k.selection);
    if (*k.compose) {
      QInputMethodEvent compose(QString::fromUtf8(k.compose), {});
      QApplication::sendEvent(&c, &compose);
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(k.commit), k.remplaceDebut, k.remplaceLongueur);
    QApplication::sendEvent(&c, &commit);
    EXPECT_EQ(c.text(), QString::fromUtf8(k.attendu));
  }
}

TEST(Champs, AnneauDeFocus) {
  QDialog d;
  ChampTexte a(&d), b(&d), c(&d);
  AnneauFocus anneau(&d);
  for (ChampTexte* w : {&a, &b, &c}) anneau.Ajoute(w);
  d.show();
  QApplication::setActiveWindow(&d);
  a.setFocus();
  QTest::keyClick(&a, Qt::Key_Return);
  EXPECT_TRUE(b.hasFocus());
  QTest::keyClick(&b, Qt::Key_Down);
  EXPECT_TRUE(c.hasFocus());
  QTest::keyClick(&c, Qt::Key_Down);
  EXPECT_TRUE(a.hasFocus());  // a ring
  QTest::keyClick(&a, Qt::Key_Up);
  EXPECT_TRUE(c.hasFocus());
  b.hide();
  QTest::keyClick(&c, Qt::Key_Up);
  EXPECT_TRUE(a.hasFocus());  // hidden fields are passed over
}

TEST(Plateforme, TextesEtFiltres) {
  EXPECT_EQ(TexteAffiche("Pas de projet en mémoire !\rOuvrir ou créer un projet"),
            QStringLiteral("Pas de projet en mémoire !\nOuvrir ou créer un projet"));
  EXPECT_EQ(FiltreQt("Configuration (*.FCT)|*.FCT"), "Configuration (*.FCT *.fct)");
  EXPECT_EQ(FiltreQt("Projet Windows v1.x   (*.QLR)|*.QLR|Projet DOS   v 2.xx     (*.PRO)|*.PRO"),
            "Projet Windows v1.x (*.QLR *.qlr);;Projet DOS   v 2.xx (*.PRO *.pro)");
  EXPECT_EQ(FiltreQt("Tous les fichiers  (*.*)|*.*"), "Tous les fichiers (*)");
}

}  // namespace
}  // namespace quelor
