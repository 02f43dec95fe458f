// Text reaches a field by a key, by a key that brings several characters at once, or as an input
// method's commit: a French keyboard's dead keys (^ then e gives ê) come that way, as do compose
// keys and on-screen keyboards. Each field family filters all of them alike, and shows only what
// the program keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "base/Cp1252.h"
#include "base/ui/Champs.h"
#include "editor/ui/FrmRecherche.h"
#include "editor/ui/FrmShow.h"
#include "editor/ui/ZoneEditeur.h"
#include "generation/ui/FrmProg.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/Banc.h"
#include "support/ui/Clavier.h"
#include "support/ui/Grille.h"

namespace quelor {
namespace {

using test::Banc;

enum class Voie {
  Touche,       // a key press: one character, or several in one key
  Composition,  // an input method's commit
};

void Apporte(QWidget* champ, const QString& texte, Voie voie) {
  if (voie == Voie::Composition)
    test::Compose(champ, texte);
  else if (texte.size() == 1)
    test::Tape(champ, texte);
  else
    test::TapeTouche(champ, texte);
}

// What the field shows, and what the program keeps of it.
struct Lu {
  QString texte;
  QString garde;
};
using Famille = std::function<Lu(Banc&, const QString& avant, const QString& apport, Voie)>;

QString Nombre(double v) { return QString::number(v, 'g', 8); }  // a float's digits, and no more

// A field of the generation dialog: typed over its filled value, then the input.
Lu Generation(Banc& b, const char* nom, const std::function<QString(const Projet&)>& garde, const QString& avant,
              const QString& apport, Voie voie) {
  b.etat.projet.NumProg = 100;
  FrmProg d(b.ctx);
  d.Remplit();
  d.show();
  auto* champ = d.findChild<ChampTexte*>(QString::fromLatin1(nom));
  champ->setFocus();
  champ->selectAll();
  test::Tape(champ, avant);
  Apporte(champ, apport, voie);
  return {champ->text(), garde(b.etat.projet)};
}

// Whole, four digits at most, the separator refused.
Lu NumeroProgramme(Banc& b, const QString& avant, const QString& apport, Voie voie) {
  return Generation(b, "Texte2", [](const Projet& p) { return Nombre(p.NumProg); }, avant, apport, voie);
}
// Text of the program's first line: what cp1252 cannot hold and the double quote are refused.
Lu Commentaire(Banc& b, const QString& avant, const QString& apport, Voie voie) {
  return Generation(b, "Texte3", [](const Projet& p) { return QString::fromStdString(p.CommentaireProg); }, avant,
                    apport, voie);
}
// Signed decimal.
Lu DecalageZ(Banc& b, const QString& avant, const QString& apport, Voie voie) {
  return Generation(b, "Texte4", [](const Projet& p) { return Nombre(p.DecalageZ); }, avant, apport, voie);
}

// A cell of point 1 in the point grid of a manual operation.
Lu Grille(Banc& b, int colonne, const QString& avant, const QString& apport, Voie voie) {
  Lu lu;
  test::GrilleOperationManuelle(b, [&](QDialog& d) {
    QTest::keyClick(test::Grille(d), Qt::Key_Return);
    QLineEdit* boite = test::BoiteGrille(d);
    for (int c = 1; c < colonne; ++c) QTest::keyClick(boite, Qt::Key_Return);
    test::Tape(boite, avant);
    Apporte(boite, apport, voie);
    lu.texte = boite->text();
    EXPECT_EQ(test::Cellule(d, 1, colonne), lu.texte);
  });
  const PointContour& p = b.etat.PointsContour[1];
  if (colonne == 1) lu.garde = Nombre(p.X);
  if (colonne == 3 && p.LigneArc != 0) lu.garde = QString(QChar(static_cast<unsigned char>(p.LigneArc)));
  return lu;
}
Lu GrilleX(Banc& b, const QString& avant, const QString& apport, Voie voie) { return Grille(b, 1, avant, apport, voie); }
Lu GrilleType(Banc& b, const QString& avant, const QString& apport, Voie voie) {
  return Grille(b, 3, avant, apport, voie);
}

// The program editor on an empty program: what it shows, and what its file holds once saved.
Lu Editeur(Banc& b, const QString& avant, const QString& apport, Voie voie) {
  const std::string chemin = b.dossier / "PROG.ISO";
  test::Ecrit(chemin, "");
  b.etat.FichierEdite = chemin;
  FrmShow f(b.ctx);
  f.show();
  test::Tape(f.Texte1(), avant);
  Apporte(f.Texte1(), apport, voie);
  f.Commande(1)->click();
  QString fichier = QString::fromStdString(DepuisCp1252(test::Lit(chemin)));
  EXPECT_TRUE(fichier.endsWith(QStringLiteral("\r\n")));  // the saved text ends its last line
  fichier.chop(2);
  return {f.Texte1()->TexteBrut(), fichier};
}

// The replace box of the editor: what it shows, and what replacing puts in the text.
Lu Remplacement(Banc&, const QString& avant, const QString& apport, Voie voie) {
  FrmRecherche d(nullptr, true, QString());
  d.show();
  d.Texte2()->setFocus();
  test::Tape(d.Texte2(), avant);
  Apporte(d.Texte2(), apport, voie);
  return {d.Texte2()->text(), QString::fromStdString(d.Choix().remplace)};
}

struct Cas {
  const char* nom;
  Famille famille;
  const char* avant;   // typed first, key by key
  const char* apport;  // then brought in one go, UTF-8
  const char* texte;   // shown, UTF-8
  const char* garde;   // kept, UTF-8
};

TEST(Composition, ChaqueFamilleFiltreCommeAuClavier) {
  const Cas cas[] = {
      // "12" took the commit whole and showed "12²ŵ\"â9999", past its four digits.
      {"entier_exposant", NumeroProgramme, "12", "²", "12", "12"},
      {"entier_longueur", NumeroProgramme, "12", "²ŵ\"â9999", "1299", "1299"},
      // The separator is refused with what the same input brings after it.
      {"entier_separateur", NumeroProgramme, "1", "0,5", "10", "10"},
      {"decimal_exposant", DecalageZ, "-12.5", "⁷", "-12.5", "-12.5"},
      {"decimal_guillemet", DecalageZ, "0.1", "\"", "0.1", "0.1"},
      {"decimal_virgule", DecalageZ, "1", "ê,5", "1.5", "1.5"},
      // What cp1252 holds stays, as the French keyboard composes it; the rest never reaches the file.
      {"texte_hors_cp1252", Commentaire, "Out", "ŵ€", "Out€", "Out€"},
      {"texte_accent", Commentaire, "Cmt", "ê", "Cmtê", "Cmtê"},
      {"texte_accents_francais", Commentaire, "A", "âëïüÿ", "Aâëïüÿ", "Aâëïüÿ"},
      {"texte_guillemet", Commentaire, "A", "\"ü", "Aü", "Aü"},
      {"texte_hors_plan", Commentaire, "A", "\xF0\x9F\x98\x80", "A", "A"},
      {"grille_nombre", GrilleX, "2020", "Ê^Ü", "2020", "2020"},
      {"grille_virgule", GrilleX, "1", "²,5", "1.5", "1.5"},
      {"grille_longueur", GrilleX, "-1234567", "89", "-12345678", "-12345678"},
      // ^ then a stored the byte 0xC2, which the generation wrote as an arc.
      {"grille_type_compose", GrilleType, "", "â", "", ""},
      {"grille_type", GrilleType, "", "a", "A", "A"},
      {"grille_type_premier_refuse", GrilleType, "", "ÂL", "L", "L"},
      {"grille_type_un_caractere", GrilleType, "", "lA", "L", "L"},
      {"editeur_accent", Editeur, "G1", "ê", "G1ê", "G1ê"},
      {"editeur_hors_cp1252", Editeur, "G1", "ŵ", "G1", "G1"},
      // Refused whole, as a key that brings it is.
      {"editeur_hors_cp1252_parmi", Editeur, "G1", "ẑ€", "G1", "G1"},
      {"editeur_cp1252", Editeur, "G1", "€é", "G1€é", "G1€é"},
      {"remplacement_hors_cp1252", Remplacement, "X", "ŵ", "X", "X"},
      {"remplacement_accent", Remplacement, "X", "ê", "Xê", "Xê"},
      {"remplacement_parmi", Remplacement, "X", "ŵê", "Xê", "Xê"},
  };
  for (const Cas& k : cas) {
    for (const Voie voie : {Voie::Touche, Voie::Composition}) {
      SCOPED_TRACE(std::string(k.nom) + (voie == Voie::Touche ? " touche" : " composition"));
      Banc b;
      const Lu lu = k.famille(b, QString::fromUtf8(k.avant), QString::fromUtf8(k.apport), voie);
      EXPECT_EQ(lu.texte, QString::fromUtf8(k.texte));
      EXPECT_EQ(lu.garde, QString::fromUtf8(k.garde));
      EXPECT_TRUE(b.plateforme.hote.messages.empty());
    }
  }
}

}  // namespace
}  // namespace quelor
