// Each cycle command from its menu entry to the last file its chain writes, every dialog answered
// as the user answers it.
#include <QAction>
#include <QSettings>
#include <QTableWidget>

#include "app/ui/Feuille1.h"
#include "cycles/CommandesCycle.h"
#include "cycles/ui/AppuiCycles.h"
#include "support/Contour.h"
#include "support/ui/Grille.h"

namespace quelor {
namespace {

using test::Cellule;
using test::Choisi;
using test::Clique;
using test::Enregistrement;
using test::Montre;
using test::Remplace;
using test::SaisitContour;

// Window names, as text so that a failure shows them.
using Noms = std::vector<std::string>;

// A finished contour typed in the grid over the points an earlier cycle left in memory, and the
// records it gives: the point numbers stay as the cleared list holds them, a line gets a blank
// direction.
const std::vector<QStringList> kPoints = {{"30", "-20", "L"}, {"40", "-25", "A", "5", "H"}, {"45", "-50", "L"}};
const std::string kContour = Enregistrement(1, 30, -20, 'L', 0, ' ') + Enregistrement(2, 40, -25, 'A', 5, 'H') +
                             Enregistrement(3, 45, -50, 'L', 0, ' ');

// The grid's question before it saves points 1 to n.
std::string Question(int n) { return "Sauvegarder le contour jusqu'au point : " + std::to_string(n) + " ?"; }

class Chaines : public test::CycleUi {
 protected:
  // Approach (60, 2), retract (65, 5) and first contour point (20, 0): 100 m/mn on 60 gives 531 Tr/mn.
  void CommunTournage() {
    Remplit({{"Texte4", "60"}, {"Texte5", "2"}, {"Texte6", "65"}, {"Texte7", "5"}, {"Texte8", "20"}, {"Texte9", "0"}});
  }
  // A dialog of the chain, checked by name and answered by its OK.
  void OK(const std::string& nom) {
    Puis([nom](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), nom);
      Clique(d, "Commande1");
    });
  }
  void OK(const Noms& noms) {
    for (const std::string& nom : noms) OK(nom);
  }
  // The point grid: its caption and, when given, the heading of one column; then the points.
  void SaisieGrille(const std::string& legende, const std::vector<QStringList>& points, int colonne = 0,
                    const std::string& entete = {}) {
    Puis([=](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), "frmcnt");
      EXPECT_EQ(d.windowTitle().toStdString(), legende);
      if (colonne > 0) {
        EXPECT_EQ(test::Grille(d)->horizontalHeaderItem(colonne - 1)->text().toStdString(), entete);
      }
      // Whatever contour the shared points held, the grid opens empty.
      EXPECT_EQ(Cellule(d, 1, 1), "");
      SaisitContour(d, points);
      EXPECT_FALSE(d.isVisible());
    });
  }
  // The contour source as it opens: by coordinates, the rear turret, no number.
  void SourceParCoordonnees() {
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), "frmchoixcnt");
      EXPECT_TRUE(Choisi(d, "Option1"));
      EXPECT_FALSE(Montre(d, "Texte1"));
      EXPECT_EQ(etat.TypeTourelle, 1);
      Clique(d, "Commande1");
    });
  }
  // The raw stock: a cylinder of diameter 45 reaching Z 2.
  void Cylindre() {
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), "frmbrut");
      EXPECT_TRUE(Choisi(d, "Option2"));
      EXPECT_EQ(test::Texte(d, "Texte1"), "0");
      Remplace(d, "Texte1", "45");
      Remplace(d, "Texte2", "2");
      Clique(d, "Commande1");
    });
  }
  // Points an earlier cycle left in memory, numbered as an import numbers them.
  void AnciensPoints() {
    etat.PointsContour[1] = {1, 99, 99, 'L', 0, 0};
    etat.PointsContour[2] = {2, 88, 88, 'A', 3, 'T'};
    etat.PointsContour[3] = {3, 77, 77, 'L', 0, 0};
  }
  // A new project folder for the next case.
  void NouveauProjet(test::DossierTemporaire& projet) {
    etat.projet.RepProjet = projet.Chemin();
    plateforme.dialogues.clear();
    plateforme.dialoguesVus.clear();
    plateforme.hote.messages.clear();
  }
  // The windows shown, in order.
  Noms Fenetres() {
    Noms noms;
    for (const QString& nom : plateforme.dialoguesVus) noms.push_back(nom.toStdString());
    return noms;
  }
  // Once the command has returned: what was shown, and nothing left pending.
  void Fin(const Noms& vus, const std::vector<std::string>& messages = {}) {
    EXPECT_EQ(Fenetres(), vus);
    EXPECT_EQ(Messages(), messages);
    EXPECT_EQ(etat.Annulation, 0);
    EXPECT_TRUE(plateforme.dialogues.empty());
  }
};

// --- Roughing: the type's dialog, the finished contour by coordinates and, for 1 and 12, the raw stock

struct Ebauche {
  const char* commande;
  const char* dialogue;
  const char* legende;  // of the grid
  bool brut;
  const char* def;
  const char* cyc;
};

TEST_F(Chaines, EbauchesJusquAuDernierFichier) {
  const Ebauche cas[] = {
      {"cyc_ebparax", "frmcyceb", "Saisie du contour fini du Cycle d'ébauche paraxial", true,
       "\"Cycle d'\xE9" "bauche paraxial\",1\r\n"
       "1,\"Outil ebauche\",1,1,\"Ebauche\",60,2,65,5,20,0\r\n"
       "100,531,\"V\",.3,159,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
       "1,25,0,4\r\n",
       "\"A\",.5,.25,1,.3\r\n"},
      {"cyc_ebpoche", "frmebp", "Saisie du contour fini du Cycle d'ébauche et de Poche", true,
       "\"Cycle d'\xE9" "bauche et de Poche\",1\r\n"
       "12,\"Outil a copier\",1,1,\"Ebauche et Poche\",60,2,65,5,20,0\r\n"
       "100,531,\"V\",.1,53,\"T\",\"O\",\"T\",\"O\",\"D\"\r\n"
       "2,25,0,4\r\n",
       "\"A\",.25,2,.1,-90,-135,-30,.5,1,.1,0\r\n"},
      {"cyc_ebforme", "frmcyceb", "Saisie du contour fini du Cycle d'ébauche de forme/Suivi de profil", false,
       "\"Cycle d'\xE9" "bauche de forme/Suivi de profil\",1\r\n"
       "13,\"Outil ebauche\",1,1,\"Ebauche\",60,2,65,5,20,0\r\n"
       "100,531,\"V\",.3,159,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
       "1,25,0,4\r\n",
       "\"A\",.5,.25,1,.3\r\n"},
      {"cyc_poche_gorge", "frmpoche", "Saisie du contour fini du Cycle de Poche ou de Gorge", false,
       "\"Cycle de Poche ou de Gorge\",1\r\n"
       "3,\"Outil ebauche\",1,1,\"Gorge\",60,2,65,5,20,0\r\n"
       "100,531,\"V\",.1,53,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
       "2,25,0,4\r\n",
       "\"A\",.5,.25,1,.1,-150,1,.1,0\r\n"},
  };
  for (const Ebauche& c : cas) {
    SCOPED_TRACE(c.commande);
    test::DossierTemporaire projet;
    NouveauProjet(projet);
    AnciensPoints();
    CommunTournage();
    OK(c.dialogue);
    SourceParCoordonnees();
    SaisieGrille(c.legende, kPoints);
    if (c.brut) Cylindre();
    Commande(c.commande);

    Noms vus = {"frmparam", c.dialogue, "frmchoixcnt", "frmcnt"};
    if (c.brut) vus.push_back("frmbrut");
    Fin(vus, {Question(3)});
    EXPECT_EQ(test::Lit(projet / "CYCLE1.DEF"), c.def);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.CYC"), c.cyc);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.PTF"), kContour);
    // From the last finished point out to the raw diameter, along the raw face, down to the first point.
    if (c.brut) {
      EXPECT_EQ(test::Lit(projet / "CYCLE1.PTB"), Enregistrement(1, 45, -50, 'L') + Enregistrement(2, 45, 2, 'L') +
                                                      Enregistrement(3, 20, 2, 'L') + Enregistrement(4, 20, 0, 'L'));
    } else {
      EXPECT_FALSE(std::filesystem::exists(projet / "CYCLE1.PTB"));
    }
  }
}

// --- Finishing: the contour of another cycle -----------------------------------------------------

TEST_F(Chaines, FinitionCopieLeContourDUnAutreCycle) {
  Cycles({1});
  const std::string source = Enregistrement(1, 30, -20, 'L') + Enregistrement(2, 40, -25, 'A', 5, 'T');
  test::Ecrit(dossier / "CYCLE1.PTF", source);
  CommunTournage();
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName().toStdString(), "frmchoixcnt");
    Clique(d, "Option2");
    Remplace(d, "Texte1", "1");
    Clique(d, "Commande1");
  });
  Commande("cyc_cnt_finition");
  Fin({"frmparam", "frmchoixcnt"});
  EXPECT_EQ(Fichier("CYCLE2.DEF"),
            "\"Cycle de contournage finition\",2\r\n"
            "7,\"Outil finition\",2,2,\"Finition\",60,2,65,5,20,0\r\n"
            "100,531,\"V\",.1,53,\"T\",\"O\",\"T\",\"O\",\"D\"\r\n"
            "2,25,0,4\r\n");
  EXPECT_FALSE(Present("CYCLE2.CYC"));
  EXPECT_EQ(Fichier("CYCLE2.PTF"), source);
  EXPECT_EQ(Fichier("CYCLE1.PTF"), source);
}

// --- Manual operation: straight into the grid -------------------------------------------------

TEST_F(Chaines, OperationManuelleDirectementDansLaGrille) {
  AnciensPoints();
  CommunTournage();
  SaisieGrille("Saisie du contour fini du Cycle Opérations manuelles", kPoints);
  Commande("cyc_op_manu");
  Fin({"frmparam", "frmcnt"}, {Question(3)});
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle Op\xE9" "rations manuelles\",1\r\n"
            "8,\"Outil\",1,1,\"Operations manuelles\",60,2,65,5,20,0\r\n"
            "100,531,\"V\",.1,53,\"T\",\"O\",\"T\",\"O\",\"D\"\r\n"
            "8,25,4,4\r\n");
  EXPECT_FALSE(Present("CYCLE1.CYC"));
  EXPECT_EQ(Fichier("CYCLE1.PTF"), kContour);
}

// --- C-axis holes: the depth, then the hole positions -----------------------------------------

struct Trous {
  const char* commande;
  const char* legende;
  const char* entete;  // of the second column
  std::vector<QStringList> positions;
  std::string ptf;
  const char* def;
  const char* cyc;
};

TEST_F(Chaines, TrousJusquAuxPositions) {
  const Trous cas[] = {
      // Tapping an M10: the standard pitch 1.5 is the feed.
      {"cyc_tar_ax", "Saisie du contour  du Cycle de taraudage AXIAL", "Ø de perçage\nen X /O.P.",
       {{"0", "40", "L"}, {"120", "40", "L"}, {"240", "40", "L"}},
       Enregistrement(1, 0, 40, 'L', 0, ' ') + Enregistrement(2, 120, 40, 'L', 0, ' ') +
           Enregistrement(3, 240, 40, 'L', 0, ' '),
       "\"Cycle de taraudage AXIAL\",1\r\n"
       "23,\"Taraud M\",1,1,\"Taraudage AXIAL\",0,0,0,0,0,0\r\n"
       "20,637,\"N\",1.5,956,\"M\",\"O\",\"H\",\"N\",\"G\"\r\n"
       "14,10,0,4\r\n",
       "0,0,-12,0,1.5,0,0,10\r\n"},
      {"cyc_point_rd", "Saisie du contour  du Cycle de pointage - centrage RADIAL", "Prof. de perç.\nen X /O.P.",
       {{"0", "30", "L"}, {"180", "30", "L"}},
       Enregistrement(1, 0, 30, 'L', 0, ' ') + Enregistrement(2, 180, 30, 'L', 0, ' '),
       "\"Cycle de pointage - centrage RADIAL\",1\r\n"
       "30,\"Foret D=\",1,1,\"Pointage RADIAL\",0,0,0,0,0,0\r\n"
       "20,637,\"N\",.2,127,\"M\",\"O\",\"H\",\"N\",\"G\"\r\n"
       "16,10,0,4\r\n",
       "0,0,-12,0,.2,0,0,10\r\n"},
  };
  for (const Trous& c : cas) {
    SCOPED_TRACE(c.commande);
    test::DossierTemporaire projet;
    NouveauProjet(projet);
    AnciensPoints();
    OK("frmparam");
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), "frmper2");
      Remplace(d, "Texte1", "-12");
      Clique(d, "Commande1");
    });
    SaisieGrille(c.legende, c.positions, 2, c.entete);
    Commande(c.commande);
    Fin({"frmparam", "frmper2", "frmcnt"}, {Question(static_cast<int>(c.positions.size()))});
    EXPECT_EQ(test::Lit(projet / "CYCLE1.DEF"), c.def);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.CYC"), c.cyc);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.PTF"), c.ptf);
  }
}

// --- Driven-tool milling: the contour, then the milling dialog --------------------------------

TEST_F(Chaines, FraisageAxialDepuisUnDessinDXF) {
  // First point X 10 on the radius, Y -5: the drawing point (5, 10).
  Remplit({{"Texte8", "10"}, {"Texte9", "-5"}});
  plateforme.hote.fichiers = {test::Fixture("dxf/poche_axiale.dxf")};
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName().toStdString(), "frmchoixcnt");
    Clique(d, "Option3");
    // A milling contour has no turret to choose.
    EXPECT_FALSE(Montre(d, "Cadre2"));
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName().toStdString(), "frmFrAx");
    Remplace(d, "Texte1", "-2");
    Remplace(d, "Texte2", "30");
    Remplace(d, "Texte3", "40");
    Remplace(d, "Texte4", "2");
    Clique(d, "Commande1");
  });
  Commande("cyc_fr_ax");
  Fin({"frmparam", "frmchoixcnt", "frmFrAx"});
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de fraisage O. T. Axe C Axial\",1\r\n"
            "40,\"Fraise D=\",1,1,\"Fraisage axial\",0,0,0,0,10,-5\r\n"
            "25,796,\"N\",.1,80,\"M\",\"O\",\"H\",\"O\",\"D\"\r\n"
            "15,10,0,4\r\n");
  // X is the drawing's Y, Y the drawing's X negated.
  EXPECT_EQ(Fichier("CYCLE1.PTF"), Enregistrement(1, 10, 15, 'L') + Enregistrement(2, 0, 15, 'A', 5, 'H') +
                                       Enregistrement(3, 0, -5, 'L'));
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "10,-303.749,2,40,30,-2\r\n");
}

struct Rainure {
  const char* commande;
  const char* legende;
  const char* entete;  // of the first column
  std::vector<QStringList> points;
  std::string ptf;
  const char* def;
};

TEST_F(Chaines, RainuresRadialesParCoordonnees) {
  const Rainure cas[] = {
      {"cyc_fr_raindr_rd", "Saisie du contour fini du Fraisage rainure droite O. T. Radial",
       "Coordonnee X\nau D / O.P.",
       {{"50", "-30", "L"}},
       Enregistrement(1, 50, -30, 'L', 0, ' '),
       "\"Fraisage rainure droite O. T. Radial\",1\r\n"
       "41,\"Fraise D=\",1,1,\"Fraisage rainure droite Radial\",0,0,0,0,50,-10\r\n"
       "25,995,\"N\",.1,100,\"M\",\"O\",\"H\",\"N\",\"D\"\r\n"
       "19,8,0,4\r\n"},
      {"cyc_fr_rainhel_rd", "Saisie du contour fini du Fraisage rainure hélicoïdale O.T. Radial",
       "Coordonnee Y\n/ O.P.",
       {{"31.4", "-30", "L"}},
       Enregistrement(1, 31.4f, -30, 'L', 0, ' '),
       "\"Fraisage rainure h\xE9lico\xEF" "dale O.T. Radial\",1\r\n"
       "42,\"Fraise D=\",1,1,\"Fraisage rainure helicoidale\",0,0,0,0,50,-10\r\n"
       "25,995,\"N\",.1,100,\"M\",\"O\",\"H\",\"N\",\"D\"\r\n"
       "19,8,0,4\r\n"},
  };
  for (const Rainure& c : cas) {
    SCOPED_TRACE(c.commande);
    test::DossierTemporaire projet;
    NouveauProjet(projet);
    AnciensPoints();
    Remplit({{"Texte8", "50"}, {"Texte9", "-10"}, {"Texte13", "8"}});
    SourceParCoordonnees();
    SaisieGrille(c.legende, c.points, 1, c.entete);
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), "frmangl");
      Remplace(d, "Texte1", "-45");
      Clique(d, "Commande1");
    });
    Commande(c.commande);
    Fin({"frmparam", "frmchoixcnt", "frmcnt", "frmangl"}, {Question(1)});
    EXPECT_EQ(test::Lit(projet / "CYCLE1.DEF"), c.def);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.PTF"), c.ptf);
    EXPECT_EQ(test::Lit(projet / "CYCLE1.CYC"), "8,-45\r\n");
  }
}

// --- Cancels ------------------------------------------------------------------------------------

struct CasAnnulation {
  const char* commande;
  Noms avant;  // answered by OK
  Noms apres;  // shown after the cancelled window, answered by OK
  std::vector<std::string> messages;
  std::int16_t drapeau = 0;  // `Annulation` when the command returns
};

class Annulations : public Chaines {
 protected:
  // The command with its windows answered by OK, but for `fenetre`, where the user acts and then
  // clicks "&Annuler". What the OKs before it wrote stays; no contour file is written.
  void Annule(const CasAnnulation& c, const std::string& fenetre, std::function<void(QDialog&)> geste = {}) {
    SCOPED_TRACE(c.commande);
    test::DossierTemporaire projet;
    NouveauProjet(projet);
    OK(c.avant);
    Puis([fenetre, geste](QDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), fenetre);
      if (geste) geste(d);
      Clique(d, "Commande2");
    });
    OK(c.apres);
    Commande(c.commande);
    Noms vus = c.avant;
    vus.push_back(fenetre);
    vus.insert(vus.end(), c.apres.begin(), c.apres.end());
    EXPECT_EQ(Fenetres(), vus);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(etat.Annulation, c.drapeau);
    EXPECT_TRUE(plateforme.dialogues.empty());
    EXPECT_TRUE(std::filesystem::exists(projet / "CYCLE1.DEF"));
    EXPECT_FALSE(std::filesystem::exists(projet / "CYCLE1.PTF"));
    EXPECT_FALSE(std::filesystem::exists(projet / "CYCLE1.PTB"));
  }
};

// "&Annuler" of the contour source stops the chain: no raw stock, no milling dialog. The chain
// clears the flag it stopped on; where the source is the last window, the flag stays for the next
// command to clear.
TEST_F(Annulations, LaSourceDuContourArreteLaChaine) {
  const CasAnnulation cas[] = {
      {"cyc_ebparax", {"frmparam", "frmcyceb"}, {}, {}},
      {"cyc_fr_ax", {"frmparam"}, {}, {}},
      {"cyc_ebforme", {"frmparam", "frmcyceb"}, {}, {}, 1},
  };
  for (const CasAnnulation& c : cas) Annule(c, "frmchoixcnt");
}

// "&Annuler" of the point grid writes no point file and the chain goes on.
TEST_F(Annulations, LaGrilleLaisseLaChaineContinuer) {
  const CasAnnulation cas[] = {
      // The cylinder needs the finished contour that was not saved.
      {"cyc_ebparax",
       {"frmparam", "frmcyceb", "frmchoixcnt"},
       {"frmbrut"},
       {"Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE1."}},
      {"cyc_fr_ax", {"frmparam", "frmchoixcnt"}, {"frmFrAx"}, {}},
      {"cyc_op_manu", {"frmparam"}, {}, {}},
      {"cyc_point_ax", {"frmparam", "frmper2"}, {}, {}},
  };
  for (const CasAnnulation& c : cas) {
    Annule(c, "frmcnt", [](QDialog& d) {
      test::CliqueCellule(d, 1, 1);
      test::Tape(test::BoiteGrille(d), "12");
    });
    // What was typed stays in memory.
    EXPECT_EQ(etat.PointsContour[1].X, 12.f);
  }
}

// --- Every command ------------------------------------------------------------------------------

struct Route {
  std::vector<const char*> commandes;
  Noms vus;
  bool cyc, ptf, ptb;  // the files written besides the .DEF
};

// Every dialog answered by OK and every grid given one point: each command of the menu reaches the
// end of its chain and writes its files.
TEST_F(Chaines, ChaqueCommandeDuMenuVaAuBoutDeSaChaine) {
  QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear();
  etat.environnement.RepProgramme = dossier / "prog";
  etat.environnement.RepConfiguration = dossier / "config";
  etat.environnement.RepDonnees = dossier / "donnees";
  Feuille1 feuille(etat, plateforme);

  const Route routes[] = {
      {{"cyc_ebparax"}, {"frmparam", "frmcyceb", "frmchoixcnt", "frmcnt", "frmbrut"}, true, true, true},
      {{"cyc_ebpoche"}, {"frmparam", "frmebp", "frmchoixcnt", "frmcnt", "frmbrut"}, true, true, true},
      {{"cyc_ebforme"}, {"frmparam", "frmcyceb", "frmchoixcnt", "frmcnt"}, true, true, false},
      {{"cyc_poche_gorge"}, {"frmparam", "frmpoche", "frmchoixcnt", "frmcnt"}, true, true, false},
      {{"cyc_Defoncage"}, {"frmparam", "frmdefon"}, true, false, false},
      {{"cyc_cnt_finition"}, {"frmparam", "frmchoixcnt", "frmcnt"}, false, true, false},
      {{"cyc_op_manu"}, {"frmparam", "frmcnt"}, false, true, false},
      {{"cyc_filet"}, {"frmfilet1", "frmparam", "frmfilet2"}, true, false, false},
      {{"cyc_perdeb", "cyc_perbris"}, {"frmparam", "frmper"}, true, false, false},
      {{"cyc_pointage", "cyc_taraud"}, {"frmparam", "frmper2"}, true, false, false},
      {{"cyc_perdeb_ax", "cyc_perbris_ax", "cyc_perdeb_rd", "cyc_perbris_rd"},
       {"frmparam", "frmper", "frmcnt"},
       true, true, false},
      {{"cyc_point_ax", "cyc_tar_ax", "cyc_point_rd", "cyc_tar_rd"},
       {"frmparam", "frmper2", "frmcnt"},
       true, true, false},
      {{"cyc_fr_ax"}, {"frmparam", "frmchoixcnt", "frmcnt", "frmFrAx"}, true, true, false},
      {{"cyc_fr_raindr_rd", "cyc_fr_rainhel_rd"}, {"frmparam", "frmchoixcnt", "frmcnt", "frmangl"}, true, true, false},
      {{"cyc_mise_butee"}, {"frmbute"}, false, false, false},
      {{"cyc_tirebarre"}, {"frmbute"}, true, false, false},
      {{"cyc_scp", "cyc_rcp"}, {}, false, false, false},
  };
  std::size_t commandes = 0;
  for (const Route& r : routes) {
    for (const char* commande : r.commandes) {
      SCOPED_TRACE(commande);
      ++commandes;
      test::DossierTemporaire projet;
      NouveauProjet(projet);
      for (std::size_t i = 0; i < r.vus.size(); ++i)
        Puis([](QDialog& d) {
          if (d.objectName() == "frmcnt")
            SaisitContour(d, {{"10", "-5", "L"}});
          else if (d.objectName() == "frmbute")
            Clique(d, "Command1");
          else
            Clique(d, "Commande1");
        });
      QAction* action = feuille.Action(QString::fromLatin1(commande));
      ASSERT_NE(action, nullptr);
      action->trigger();
      EXPECT_EQ(Fenetres(), r.vus);
      EXPECT_EQ(feuille.Panneau(1)->text(), Feuille1::TexteRepos());
      EXPECT_TRUE(plateforme.dialogues.empty());
      EXPECT_EQ(etat.Annulation, 0);
      EXPECT_TRUE(std::filesystem::exists(projet / "CYCLE1.DEF"));
      EXPECT_EQ(std::filesystem::exists(projet / "CYCLE1.CYC"), r.cyc);
      EXPECT_EQ(std::filesystem::exists(projet / "CYCLE1.PTF"), r.ptf);
      EXPECT_EQ(std::filesystem::exists(projet / "CYCLE1.PTB"), r.ptb);
    }
  }
  EXPECT_EQ(commandes, CommandesCycle().size());
}

}  // namespace
}  // namespace quelor
