// A French user types decimals with a comma: in every family of numeric fields that takes the point,
// the comma must reach the value as the point, whatever the locale the test runs under; in the
// fields of whole numbers, a comma or a point never joins the digits around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "base/ui/Champs.h"
#include "cycles/CreationCycle.h"
#include "cycles/ui/ChoixOutil.h"
#include "cycles/ui/SaisieDefoncagePercage.h"
#include "cycles/ui/SaisieFiletage.h"
#include "cycles/ui/SaisieParametres.h"
#include "generation/ui/FrmProg.h"
#include "machine/ui/PagesConfig.h"
#include "materials/TableMateriaux.h"
#include "materials/ui/Materiaux.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"
#include "support/CasEntiers.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/Grille.h"
#include "support/ui/Banc.h"
#include "support/ui/PlateformeScriptee.h"
#include "utilities/ImpressionImage.h"
#include "utilities/ui/Images.h"

namespace quelor {
namespace {

enum class Moyen { Clavier, Pave, Collage };

using test::Banc;
using test::CycleEbauche;

template <class T>
T* W(QWidget& d, const QString& nom) {
  T* w = d.findChild<T*>(nom);
  EXPECT_NE(w, nullptr) << nom.toStdString();
  return w;
}

// Replaces the field's text as the user would, and gives the text it then shows.
QString Entre(QLineEdit* champ, const QString& frappe, Moyen moyen) {
  champ->setFocus();
  champ->selectAll();
  switch (moyen) {
    case Moyen::Clavier: test::Tape(champ, frappe); break;
    case Moyen::Pave: test::TapePave(champ, frappe); break;
    case Moyen::Collage:
      QApplication::clipboard()->setText(frappe);
      champ->paste();
      break;
  }
  return champ->text();
}

void Clique(QWidget& d, const char* nom) {
  QTest::mouseClick(W<QPushButton>(d, QString::fromLatin1(nom)), Qt::LeftButton);
}

// What a family's field shows after the entry, the value the program keeps or computes from it,
// and whether the field beeped on a refused separator.
struct Lu {
  QString texte;
  double valeur = 0;
  bool bip = false;
};
using Famille = std::function<Lu(Banc&, const QString&, Moyen)>;

Lu EntreChamp(ChampTexte* champ, const QString& frappe, Moyen moyen) {
  Lu lu;
  const QMetaObject::Connection bip = QObject::connect(champ, &ChampTexte::SeparateurRefuse, [&lu] { lu.bip = true; });
  lu.texte = Entre(champ, frappe, moyen);
  QObject::disconnect(bip);
  return lu;
}

// A field of the roughing's common parameters and the value it gives (for the feed, Vf computed
// from the roughing's N).
template <class Valeur>
Lu Parametres(Banc& b, const char* champ, const Valeur& valeur, const QString& frappe, Moyen moyen) {
  CycleEbauche(b);
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    lu = EntreChamp(W<ChampTexte>(d, QString::fromLatin1(champ)), frappe, moyen);
    lu.valeur = valeur;
  });
  SaisieParametres(b.ctx, 1);
  return lu;
}
Lu Avance(Banc& b, const QString& frappe, Moyen moyen) {
  return Parametres(b, "Texte11", b.etat.cycle.AvanceMinute, frappe, moyen);
}
Lu Approche(Banc& b, const QString& frappe, Moyen moyen) {
  return Parametres(b, "Texte4", b.etat.cycle.XApproche, frappe, moyen);
}

// The Z step of a plunge-grooving cycle's own dialog.
Lu PasGorge(Banc& b, const QString& frappe, Moyen moyen) {
  b.etat.cycle.NumCycle = 3;
  b.etat.cycle.TypeCycle = 4;
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    lu.texte = Entre(W<ChampTexte>(d, QStringLiteral("Texte4")), frappe, moyen);
    lu.valeur = b.etat.cycle.PasZ;
  });
  SaisieDefoncage(b.ctx);
  return lu;
}

// X of point 1 in the point grid of a manual operation.
Lu GrilleX(Banc& b, const QString& frappe, Moyen moyen) {
  Lu lu;
  test::GrilleOperationManuelle(b, [&](QDialog& d) {
    QTest::keyClick(test::Grille(d), Qt::Key_Return);
    lu.texte = Entre(test::BoiteGrille(d), frappe, moyen);
    QTest::keyClick(test::BoiteGrille(d), Qt::Key_Return);
    EXPECT_EQ(test::Cellule(d, 1, 1), lu.texte);
  });
  lu.valeur = b.etat.PointsContour[1].X;
  return lu;
}

// The tool-change X of the miscellaneous page, stored by "&Valider".
Lu ChangementOutil(Banc& b, const QString& frappe, Moyen moyen) {
  FrmOutD d(b.ctx, QStringLiteral("TOUR"));
  d.show();
  QApplication::setActiveWindow(&d);
  Lu lu{Entre(d.Boite(3), frappe, moyen)};
  Clique(d, "Command1");
  lu.valeur = b.etat.config.XChangeOutil;
  return lu;
}

// The programmed Z offset of the generation dialog.
Lu DecalageZ(Banc& b, const QString& frappe, Moyen moyen) {
  b.etat.projet.NumProg = 100;
  FrmProg d(b.ctx);
  d.Remplit();
  d.show();
  return {Entre(W<ChampTexte>(d, QStringLiteral("Texte4")), frappe, moyen), b.etat.projet.DecalageZ};
}

// The body dimension of a grooving tool's image, stored by "&Valider" into CYCLE3.DEF.
Lu DimensionOutil(Banc& b, const QString& frappe, Moyen moyen) {
  b.etat.cycle.NumCycle = 3;
  b.etat.cycle.TypeCycle = 4;
  b.etat.cycle.TypeOutil = 8;
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    lu.texte = Entre(W<ChampTexte>(d, QStringLiteral("Text1")), frappe, moyen);
    Clique(d, "Command1");
  });
  ChoixOutilCycle(b.ctx);
  lu.valeur = b.etat.cycle.DimOutil;
  return lu;
}

// The print dialog of a simulation image of 100 x 50 mm, shown and handed to `entree`.
template <class Entree>
Lu ImpressionImage(Banc& b, Entree entree) {
  QImage image(378, 189, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.save(QString::fromStdString(b.dossier / "Image1.BMP"), "BMP");
  FrmBmp images(b.ctx, b.dossier.Chemin());
  W<QListWidget>(images, QStringLiteral("File1"))->setCurrentRow(0);
  ImpImg d(b.ctx, images);
  d.show();
  return entree(d);
}

// The printed height, in custom dimensions: digits only.
Lu HauteurImage(Banc& b, const QString& frappe, Moyen moyen) {
  return ImpressionImage(b, [&](ImpImg& d) {
    QTest::mouseClick(W<QRadioButton>(d, QStringLiteral("Option3")), Qt::LeftButton, {}, QPoint(5, 5));
    return Lu{Entre(W<ChampTexte>(d, QStringLiteral("Text2")), frappe, moyen), b.etat.HauteurImp};
  });
}

// The top margin: where the image lands.
Lu MargeImage(Banc& b, const QString& frappe, Moyen moyen) {
  return ImpressionImage(b, [&](ImpImg& d) {
    const QString texte = Entre(W<ChampTexte>(d, QStringLiteral("Text3")), frappe, moyen);
    const EtatPartage& e = b.etat;
    return Lu{texte, RectangleImpression(e.LargeurImp, e.HauteurImp, e.MargeHauteImp, e.MargeGaucheImp).y};
  });
}

// A field of the material record, modified, stored and applied to the project: what it shows and
// the project's value that it gives.
template <class Valeur>
Lu Materiau(Banc& b, const char* champ, const Valeur& valeur, const QString& frappe, Moyen moyen) {
  const std::string racine = b.dossier.Chemin();
  b.etat.environnement = {racine + "prog", racine + "config", racine + "donnees", racine + "perso"};
  std::filesystem::create_directories(racine + "prog");
  std::filesystem::create_directories(racine + "donnees");
  EXPECT_TRUE(CreeBaseMateriaux(racine + "prog/Materiaux.mdb"));
  EXPECT_TRUE(CreeBaseMateriaux(racine + "donnees/Materiaux.adb", {{"ACIER", "C45", "180", "0.3"}}));
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    Clique(d, "cmdUpdate");
    lu = EntreChamp(W<ChampTexte>(d, QString::fromLatin1(champ)), frappe, moyen);
    Clique(d, "cmdRefresh");
    Clique(d, "Command1");
  });
  AfficheMateriaux(b.ctx);
  lu.valeur = valeur;
  return lu;
}

// The roughing feed.
Lu AvanceMatiere(Banc& b, const QString& frappe, Moyen moyen) {
  return Materiau(b, "txtFields(3)", b.etat.matiere.MatFEbauche, frappe, moyen);
}

struct Cas {
  const char* nom;
  Famille famille;
  const char* frappe;
  Moyen moyen;
  const char* texte;
  double valeur;
};

TEST(VirguleDecimale, ChaqueFamilleDeChamps) {
  const Cas cas[] = {
      {"avance_vf", Avance, "0,25", Moyen::Clavier, "0.25", 100},  // 0.25 x 398; "025" gave 9950
      {"avance_pave", Avance, "0,25", Moyen::Pave, "0.25", 100},
      {"avance_collee", Avance, "0,25", Moyen::Collage, "0.25", 100},
      {"approche_signee", Approche, "-25,5", Moyen::Clavier, "-25.5", -25.5},
      {"approche_longueur_maxi", Approche, "-1234,56789", Moyen::Clavier, "-1234.567", -1234.567f},
      {"gorge_pas_z", PasGorge, "-25,5", Moyen::Pave, "-25.5", -25.5},
      {"gorge_pas_z_colle", PasGorge, "0,25", Moyen::Collage, "0.25", 0.25},
      {"grille", GrilleX, "-25,5", Moyen::Clavier, "-25.5", -25.5},
      {"grille_pave", GrilleX, "0,25", Moyen::Pave, "0.25", 0.25},
      {"configuration", ChangementOutil, "-25,5", Moyen::Pave, "-25.5", -25.5},
      {"configuration_collee", ChangementOutil, "0,25", Moyen::Collage, "0.25", 0.25},
      {"generation", DecalageZ, "-25,5", Moyen::Clavier, "-25.5", -25.5},
      {"generation_collee", DecalageZ, "0,25", Moyen::Collage, "0.25", 0.25},
      {"image_outil", DimensionOutil, "0,25", Moyen::Clavier, "0.25", 0.25},
      {"image_outil_pave", DimensionOutil, "0,25", Moyen::Pave, "0.25", 0.25},
      // Whole millimetres: the comma enters the point (three characters at most), the value is whole.
      {"impression_chiffres_seuls", HauteurImage, "7,25", Moyen::Clavier, "7.2", 7},
      // A margin prints where it reads, decimals included.
      {"marge_image", MargeImage, "10,5", Moyen::Clavier, "10.5", 10.5},
      {"marge_image_pave", MargeImage, "2,25", Moyen::Pave, "2.25", 2.25},
      {"marge_image_collee", MargeImage, "0,5", Moyen::Collage, "0.5", 0.5},
      {"materiau", AvanceMatiere, "0,25", Moyen::Clavier, "0.25", 0.25},
      {"materiau_collee", AvanceMatiere, "0,25", Moyen::Collage, "0.25", 0.25},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Banc b;
    const Lu lu = k.famille(b, QString::fromLatin1(k.frappe), k.moyen);
    EXPECT_EQ(lu.texte, QString::fromLatin1(k.texte));
    EXPECT_EQ(static_cast<float>(lu.valeur), static_cast<float>(k.valeur));
    EXPECT_TRUE(b.plateforme.hote.messages.empty());
  }
}

Lu NumeroOutil(Banc& b, const QString& frappe, Moyen moyen) {
  return Parametres(b, "Texte2", b.etat.cycle.NumOutil, frappe, moyen);
}
Lu VitesseCoupe(Banc& b, const QString& frappe, Moyen moyen) {
  return Parametres(b, "Texte10", b.etat.cycle.Vc, frappe, moyen);
}

// The number of passes of a stored exterior thread.
Lu PassesFiletage(Banc& b, const QString& frappe, Moyen moyen) {
  CycleCourant& c = b.etat.cycle;
  c.TypeCycle = 2;
  c.NumCycle = 2;
  c.DesignationCycle = "Cycle de filetage extérieur";
  c.TypeFiletage = 1;
  c.PasFiletage = 2;
  c.Profondeur = 1.226f;
  c.NbFilets = 1;
  c.NbPasses = 9;
  Lu lu;
  b.plateforme.dialogues.push_back([&](QDialog& d) {
    lu = EntreChamp(W<ChampTexte>(d, QStringLiteral("Texte10")), frappe, moyen);
    lu.valeur = c.NbPasses;
  });
  SaisieFiletage(b.ctx);
  return lu;
}

// The program number of the generation dialog.
Lu NumeroProgramme(Banc& b, const QString& frappe, Moyen moyen) {
  b.etat.projet.NumProg = 100;
  FrmProg d(b.ctx);
  d.Remplit();
  d.show();
  Lu lu = EntreChamp(W<ChampTexte>(d, QStringLiteral("Texte2")), frappe, moyen);
  lu.valeur = b.etat.projet.NumProg;
  return lu;
}

// The highest spindle speed of the miscellaneous page, stored by "&Valider".
Lu BrocheMaxi(Banc& b, const QString& frappe, Moyen moyen) {
  FrmOutD d(b.ctx, QStringLiteral("TOUR"));
  d.show();
  QApplication::setActiveWindow(&d);
  Lu lu = EntreChamp(d.Boite(5), frappe, moyen);
  Clique(d, "Command1");
  lu.valeur = b.etat.config.VitesseBrocheMaxi;
  return lu;
}

// The roughing speed.
Lu VitesseMatiere(Banc& b, const QString& frappe, Moyen moyen) {
  return Materiau(b, "txtFields(2)", b.etat.matiere.MatVcEbauche, frappe, moyen);
}

struct CasFamille {
  const char* nom;
  Famille famille;
  SeparateurEntier regle;
  const char* sauf;  // a case the family answers in its own way, tested with it
};

// Every case of the table in each family, typed, on the keypad or pasted in turn. What is stored
// (cycle, program, configuration, material) or counted refuses the separator.
TEST(SeparateurEntier, ChaqueFamilleDeChamps) {
  const CasFamille familles[] = {
      {"numero_outil", NumeroOutil, SeparateurEntier::Refuse, ""},
      // An emptied cutting speed is written back as 1 by the dialog.
      {"vitesse_coupe", VitesseCoupe, SeparateurEntier::Refuse, "separateur_en_tete"},
      {"passes_filetage", PassesFiletage, SeparateurEntier::Refuse, ""},
      // An emptied program number is refused by its own message and written back as 1.
      {"numero_programme", NumeroProgramme, SeparateurEntier::Refuse, "separateur_en_tete"},
      {"broche_maxi", BrocheMaxi, SeparateurEntier::Refuse, ""},
      {"vitesse_matiere", VitesseMatiere, SeparateurEntier::Refuse, ""},
  };
  int tour = 0;
  for (const CasFamille& f : familles) {
    for (const test::CasEntier& k : test::kCasEntiers) {
      if (std::string_view(k.nom) == f.sauf) continue;
      const Moyen moyen = static_cast<Moyen>(tour++ % 3);
      SCOPED_TRACE(std::string(f.nom) + " " + k.nom + " " + std::to_string(static_cast<int>(moyen)));
      Banc b;
      const Lu lu = f.famille(b, QString::fromLatin1(k.frappe), moyen);
      const test::ResultatEntier& r = k.Selon(f.regle);
      EXPECT_EQ(lu.texte, QString::fromLatin1(r.texte));
      EXPECT_EQ(lu.valeur, r.valeur);
      EXPECT_EQ(lu.bip, r.bip);
      EXPECT_TRUE(b.plateforme.hote.messages.empty());
    }
  }
}

}  // namespace
}  // namespace quelor
