/*
 * Drives the tool-image dialog that ChoixOutilCycle opens for cycle 3 and checks what it writes
 * back to CYCLE3.DEF. SetUp writes a grooving cycle's definition with tool kind `kind` and a zero
 * body size and width, then reads it back into etat.cycle. Each test queues its answers to the
 * dialog with Puis before calling ChoixOutilCycle. Attendu rebuilds the expected file from the
 * text first written, changing only the kind, body size and insert width, so every other field
 * must come through unchanged.
 */
#include "cycles/ui/ChoixOutil.h"

#include <QMouseEvent>

#include "base/ui/VueSurface.h"
#include "cycles/ui/AppuiCycles.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

using test::Clique;
using test::Montre;
using test::Remplace;
using test::W;

class ChoixOutil : public test::CycleUi {
 protected:
  // CYCLE3.DEF of a grooving cycle, read as "&Affecter un outil" reads it.
  void SetUp() override {
    test::CycleUi::SetUp();
    CycleCourant c;
    c.DesignationCycle = "Gorge de dégagement";
    c.NumCycle = 3;
    c.TypeCycle = 4;
    c.NomOutil = "Plaquette 3 mm";
    c.NumOutil = 7;
    c.NumCorrecteur = 17;
    c.CommentaireOperation = "Gorge";
    c.XApproche = 42;
    c.ZApproche = -18.5f;
    c.Vc = 120;
    c.NRotation = 900;
    c.AvanceTour = 0.05f;
    c.TypeOutil = kind;
    c.DimOutil = 0;
    c.LargeurPlaquette = 0;
    c.ReserveOutil = 3;
    // avant keeps the exact text first written; the cancel test compares the file with it byte for
    // byte.
    avant = TexteCycleDEF(c);
    test::Ecrit(dossier / "CYCLE3.DEF", avant);
    etat.cycle = CycleCourant{};
    LitCycleDEF(avant, etat.cycle);
    // NumCycle is set after LitCycleDEF, so etat.cycle names cycle 3 whatever the read leaves
    // there.
    etat.cycle.NumCycle = 3;
  }
  // The file as "&Valider" must leave it: the read cycle with these tool-image values.
  std::string Attendu(int k, float dim, float largeur) {
    CycleCourant c;
    LitCycleDEF(avant, c);
    c.TypeOutil = static_cast<std::int16_t>(k);
    c.DimOutil = dim;
    c.LargeurPlaquette = largeur;
    return TexteCycleDEF(c);
  }
  static QString Etiquette(QDialog& d, const char* nom) { return W<QLabel>(d, nom)->text(); }
  // Whether the picture has that colour at a point of its drawing, or right beside it.
  static bool Autour(const SurfaceImage& s, double h, double v, Couleur c) {
    // Scans the 3 x 3 block around the mapped pixel and skips points outside the surface, so a
    // colour one pixel off by rounding still counts, while a point on the edge is checked only on
    // its inner side.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = static_cast<int>(s.PixelX(h)) + dx, y = static_cast<int>(s.PixelY(v)) + dy;
        if (x >= 0 && y >= 0 && x < s.Largeur() && y < s.Hauteur() && s.PixelEn(x, y) == PixelDe(c)) return true;
      }
    return false;
  }
  static void CliqueImage(QDialog& d, int k) {
    auto* p = W<VueSurface>(d, QStringLiteral("Picture%1").arg(k).toLatin1().constData());
    // The click lands at (30, 30) inside the widget named Picture followed by the kind's number.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(30, 30));
  }

  // Kind 8 matches Option8; a test that needs another kind assigns it and calls SetUp again, which
  // rewrites the file.
  std::int16_t kind = 8;
  std::string avant;
};

TEST_F(ChoixOutil, OuvertureEtValidationAvecLesValeursParDefaut) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmcxOUT");
    EXPECT_EQ(d.windowTitle(), "Choix d'un outil pour le Gorge de dégagement");
    EXPECT_TRUE(test::Choisi(d, "Option8"));
    EXPECT_EQ(Etiquette(d, "Label5"), "Outil à gorge/tronçonner extérieur G");
    EXPECT_EQ(Etiquette(d, "Label6"), "Dimension du corps :");
    EXPECT_EQ(Etiquette(d, "Label7"), "Largeur de la plaquette :");
    EXPECT_TRUE(Montre(d, "Text2"));
    EXPECT_EQ(test::Champ(d, "Text1")->text(), "0");
    EXPECT_EQ(test::Champ(d, "Text2")->text(), "0");
    EXPECT_EQ(W<QPushButton>(d, "Command1")->text(), "&Valider");
    EXPECT_FALSE(W<QPushButton>(d, "Command1")->isDefault());
    EXPECT_FALSE(W<QPushButton>(d, "Command2")->autoDefault());
    // The icons: kind 1's insert from its tip (20, 10) on black, kind 8 with its white circle.
    const SurfaceQt& p1 = W<VueSurface>(d, "Picture1")->Dessin();
    EXPECT_TRUE(Autour(p1, 21, 15, kJaune));
    EXPECT_TRUE(Autour(p1, 42, 35, kJaune));
    EXPECT_TRUE(Autour(p1, 10, 40, kNoir));
    const SurfaceQt& p8 = W<VueSurface>(d, "Picture8")->Dessin();
    EXPECT_TRUE(Autour(p8, 17, 10, kBlanc));
    EXPECT_TRUE(Autour(p8, 15, 40, kJaune));
    Clique(d, "Command1");
  });
  ChoixOutilCycle(ctx);
  // 0 gives 20 and 2, although nothing was typed; the other lines as read.
  EXPECT_EQ(Fichier("CYCLE3.DEF"), Attendu(8, 20, 2));
  // Besides the whole-file match, one CRLF-delimited line must hold kind 8, body size 20, width 2
  // and SetUp's reserve 3.
  EXPECT_NE(Fichier("CYCLE3.DEF").find("\r\n8,20,2,3\r\n"), std::string::npos);
  // etat.cycle is updated as well as the file.
  EXPECT_EQ(etat.cycle.DimOutil, 20);
}

TEST_F(ChoixOutil, IconesOptionsEtChampsCaches) {
  Puis([&](QDialog& d) {
    // The icon selects as its option button does.
    CliqueImage(d, 13);
    EXPECT_TRUE(test::Choisi(d, "Option13"));
    EXPECT_EQ(Etiquette(d, "Label5"), "Foret axial");
    EXPECT_EQ(Etiquette(d, "Label6"), "Diamètre de l'outil :");
    EXPECT_FALSE(Montre(d, "Text2"));
    EXPECT_FALSE(Montre(d, "Label7"));
    Clique(d, "Option6");
    EXPECT_EQ(Etiquette(d, "Label7"), "Pas de la plaquette :");
    EXPECT_TRUE(Montre(d, "Text2"));
    Clique(d, "Option9");
    EXPECT_EQ(Etiquette(d, "Label7"), "Largeur de la plaquette :");
    Remplace(d, "Text2", "3.5");
    // A hidden width is still written; two points keep the leading number; letters never get in.
    Clique(d, "Option1");
    EXPECT_FALSE(Montre(d, "Text2"));
    EXPECT_EQ(Etiquette(d, "Label6"), "Dimension du corps :");
    // With 12.5.3a the letter is refused as it is typed and the second point stays in the box, but
    // only the leading 12.5 reaches the file, as Attendu(1, 12.5f, 3.5f) shows.
    Remplace(d, "Text1", "12.5.3a");
    EXPECT_EQ(test::Champ(d, "Text1")->text(), "12.5.3");
    Clique(d, "Command1");
  });
  ChoixOutilCycle(ctx);
  EXPECT_EQ(Fichier("CYCLE3.DEF"), Attendu(1, 12.5f, 3.5f));

  Puis([&](QDialog& d) {
    EXPECT_TRUE(test::Choisi(d, "Option1"));
    // The box reopens with the value that was written, 12.5, not with the text that was typed.
    EXPECT_EQ(test::Champ(d, "Text1")->text(), "12.5");
    // A lone point reads as 0 and is written as the default body size 20, while the width 3.5 is
    // kept from the file.
    Remplace(d, "Text1", ".");
    Clique(d, "Command1");
  });
  ChoixOutilCycle(ctx);
  EXPECT_EQ(Fichier("CYCLE3.DEF"), Attendu(1, 20, 3.5f));
}

TEST_F(ChoixOutil, AnnulerEtCaseDeFermetureNeTouchentPasAuFichier) {
  // The empty name makes the handler click nothing, the case the test name calls the close box;
  // neither way out changes the file, despite the kind, picture and size chosen first.
  for (const char* sortie : {"Command2", ""}) {
    Puis([&](QDialog& d) {
      Clique(d, "Option12");
      CliqueImage(d, 5);
      Remplace(d, "Text1", "99");
      if (*sortie) Clique(d, sortie);
    });
    ChoixOutilCycle(ctx);
    EXPECT_EQ(Fichier("CYCLE3.DEF"), avant) << sortie;
  }
}

TEST_F(ChoixOutil, KindHorsTableEtEcritureImpossible) {
  // 25 is beyond the 19 option buttons, so no button starts checked and the labels fall back to a
  // diameter caption with no tool name.
  kind = 25;
  SetUp();
  Puis([&](QDialog& d) {
    for (int k = 1; k <= 19; ++k)
      EXPECT_FALSE(test::Choisi(d, QStringLiteral("Option%1").arg(k).toLatin1().constData())) << k;
    EXPECT_EQ(Etiquette(d, "Label6"), "Diamètre de l'outil :");
    EXPECT_EQ(Etiquette(d, "Label5"), "");
    EXPECT_FALSE(Montre(d, "Text2"));
    Clique(d, "Command1");
  });
  ChoixOutilCycle(ctx);
  // Validation still writes kind 25 unchanged, together with the defaults 20 and 2.
  EXPECT_EQ(Fichier("CYCLE3.DEF"), Attendu(25, 20, 2));

  // The folder gone: "Erreur" names the file, and the dialog stays open.
  std::filesystem::remove_all(dossier.Chemin());
  bool ouvert = false;
  Puis([&](QDialog& d) {
    Clique(d, "Command1");
    // Visibility is read right after the click, inside the handler, to show that the failed write
    // did not close the dialog.
    ouvert = d.isVisible();
  });
  ChoixOutilCycle(ctx);
  EXPECT_TRUE(ouvert);
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_NE(plateforme.hote.messages[0].texte.find(dossier / "CYCLE3.DEF"), std::string::npos);
}

}  // namespace
}  // namespace quelor
