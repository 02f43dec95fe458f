/*
 * Builds the three help pages on approach, retract and first contour points as vector pictures in
 * which y grows downward. Each figure function chains Dessin calls that append typed polylines and
 * markers (part, bore, contour, passes, tool, crosses) to a FigureAide, and Fin hands the figure
 * over. Construit assembles five figures per page, and PagesAide builds that array once and
 * returns the same one on every call.
 */
#include "cycles/PagesAide.h"

#include <utility>

namespace quelor {
namespace {

using P = PointAide;
using T = TraceAide;

// Where the tool's holder goes from its tip.
enum class Sens {
  HautDroite,  // an outside turning tool, its holder up and to the right
  Haut,        // a grooving tool plunging downward
  Filet,       // a threading tool: a pointed insert, its holder up
  BarreHaut,   // a boring bar from the right, its insert pointing up
  BarreBas,    // a boring bar from the right, its insert pointing down
};

// A chaining builder around one FigureAide: each call appends an element and returns *this, so
// elements keep the order of the calls. Fin moves the figure out, so it comes last.
class Dessin {
 public:
  Dessin(const char* titre, int largeur, int hauteur) : f_{titre, largeur, hauteur, {}} {}

  Dessin& Ajoute(T trace, std::vector<P> points) {
    f_.elements.push_back({trace, std::move(points)});
    return *this;
  }
  // The axis across the picture, with the program origin on it.
  Dessin& Axe(double y, double xOrigine) {
    // The axis is inset 4 from each edge: a width of 175 draws it from 4 to 171.
    Ajoute(T::Axe, {{4, y}, {f_.largeur - 4.0, y}});
    return Ajoute(T::Origine, {{xOrigine, y}});
  }
  Dessin& Piece(std::vector<P> p) { return Ajoute(T::Piece, std::move(p)); }
  Dessin& Alesage(std::vector<P> p) { return Ajoute(T::Alesage, std::move(p)); }
  Dessin& Contour(std::vector<P> p) { return Ajoute(T::Contour, std::move(p)); }
  Dessin& Passe(std::vector<P> p) { return Ajoute(T::Passe, std::move(p)); }
  // Horizontal passes from x1 to x2 at each height.
  Dessin& Passes(double x1, double x2, std::initializer_list<double> hauteurs) {
    for (double y : hauteurs) Passe({{x1, y}, {x2, y}});
    return *this;
  }
  Dessin& Avance(P de, P a) { return Ajoute(T::Avance, {de, a}); }
  Dessin& Arrivee(P de, P a) { return Ajoute(T::Arrivee, {de, a}); }
  Dessin& Pointilles(std::vector<P> p) { return Ajoute(T::Pointilles, std::move(p)); }
  Dessin& Trait(std::vector<P> p) { return Ajoute(T::Trait, std::move(p)); }
  // A saw-tooth line of pitch `pas` and depth `h` (negative: teeth upward) from x1 to x2.
  Dessin& Dents(double x1, double x2, double y, double pas, double h) {
    std::vector<P> p;
    // Dents(60, 170, 50, 8, 6) starts teeth at 60, 68, …, 164, fourteen teeth with peaks 6 lower
    // on screen at 64, 72, …, 168.
    for (double x = x1; x < x2; x += pas) {
      p.push_back({x, y});
      p.push_back({x + pas / 2, y + h});
    }
    // The line always ends on x2 at the base height, even after a partial tooth.
    p.push_back({x2, y});
    return Trait(std::move(p));
  }
  // o is the insert's tip. The holder is appended before the insert in every case, and y - n lies
  // above the tip.
  Dessin& Outil(P o, Sens sens) {
    const double x = o.x, y = o.y;
    switch (sens) {
      case Sens::HautDroite:
        Ajoute(T::PorteOutil, {{x + 6, y - 11}, {x + 12, y - 5}, {x + 34, y - 27}, {x + 28, y - 33}});
        return Ajoute(T::Plaquette, {{x, y}, {x + 11, y - 3}, {x + 12, y - 12}, {x + 3, y - 11}});
      case Sens::Haut:
        Ajoute(T::PorteOutil, {{x - 4, y - 7}, {x + 4, y - 7}, {x + 4, y - 40}, {x - 4, y - 40}});
        return Ajoute(T::Plaquette, {{x - 3, y}, {x + 3, y}, {x + 3, y - 7}, {x - 3, y - 7}});
      case Sens::Filet:
        Ajoute(T::PorteOutil, {{x - 5, y - 9}, {x + 5, y - 9}, {x + 5, y - 38}, {x - 5, y - 38}});
        return Ajoute(T::Plaquette, {{x, y}, {x + 5, y - 9}, {x - 5, y - 9}});
      case Sens::BarreHaut:
        Ajoute(T::PorteOutil, {{x + 9, y + 3}, {x + 72, y + 3}, {x + 72, y + 10}, {x + 9, y + 10}});
        return Ajoute(T::Plaquette, {{x, y}, {x + 9, y + 2}, {x + 10, y + 9}, {x + 1, y + 7}});
      case Sens::BarreBas:
        Ajoute(T::PorteOutil, {{x + 9, y - 3}, {x + 72, y - 3}, {x + 72, y - 10}, {x + 9, y - 10}});
        return Ajoute(T::Plaquette, {{x, y}, {x + 9, y - 2}, {x + 10, y - 9}, {x + 1, y - 7}});
    }
    // Reached only by a value outside the enum, which adds nothing.
    return *this;
  }
  // A drill or a tap on the axis at height `y`, its point at x, its holder to the right.
  Dessin& Foret(double x, double y, double rayon, double longueur) {
    // Only the upper half of the drill is drawn, from its point on the axis out to `longueur`. The
    // holder is 22 long and reaches 4 above the body.
    Ajoute(T::Plaquette, {{x, y}, {x + rayon, y - rayon}, {x + longueur, y - rayon}, {x + longueur, y}});
    return Ajoute(T::PorteOutil, {{x + longueur, y - rayon - 4}, {x + longueur + 22, y - rayon - 4},
                                  {x + longueur + 22, y}, {x + longueur, y}});
  }
  Dessin& Premier(P p) { return Ajoute(T::PremierPoint, {p}); }
  Dessin& Approche(P p) { return Ajoute(T::Approche, {p}); }
  Dessin& Retrait(P p) { return Ajoute(T::Retrait, {p}); }
  // Approach and retract at one place: the two crosses side by side, so both show.
  Dessin& ApprocheRetrait(P p) {
    // The two crosses end up 6 apart, centred on p.
    Approche({p.x - 3, p.y});
    return Retrait({p.x + 3, p.y});
  }

  // Moves the figure out of the builder; the Dessin is finished after this.
  FigureAide Fin() { return std::move(f_); }

 private:
  FigureAide f_;
};

// --- Page 1: roughing ------------------------------------------------------------------------------

FigureAide ParaxialeExterieure() {
  // The stock above the step (the dotted outline) is removed by four passes at heights 40 to 70,
  // each running from 142 leftward to 72. The tool's tip rests at the end of the top pass.
  return Dessin("Ebauche paraxiale extérieure", 175, 126)
      .Piece({{8, 30}, {70, 30}, {70, 80}, {130, 80}, {130, 112}, {8, 112}})
      .Pointilles({{70, 30}, {130, 30}, {130, 80}})
      .Axe(112, 130)
      .Passes(142, 72, {40, 50, 60, 70})
      .Avance({118, 45}, {96, 45})
      .Contour({{130, 80}, {70, 80}, {70, 30}})
      .Outil({72, 40}, Sens::HautDroite)
      .Arrivee({140, 72}, {132, 78})
      .Premier({130, 80})
      .Approche({142, 24})
      .Retrait({146, 84})
      .Fin();
}

// The outside picture turned over: the axis at the top, the bore below it.
FigureAide ParaxialeInterieure() {
  // The bore lies between the axis at 14 and the profile. The boring bar's insert points down
  // toward the part at the end of the lowest pass.
  return Dessin("Ebauche paraxiale intérieure", 175, 126)
      .Alesage({{8, 14}, {130, 14}, {130, 60}, {70, 60}, {70, 40}, {8, 40}})
      .Piece({{8, 40}, {70, 40}, {70, 60}, {130, 60}, {130, 110}, {8, 110}})
      .Pointilles({{70, 40}, {130, 40}})
      .Axe(14, 130)
      .Passes(142, 72, {44, 50, 56})
      .Avance({118, 47}, {96, 47})
      .Contour({{130, 60}, {70, 60}, {70, 40}})
      .Outil({72, 56}, Sens::BarreBas)
      .Arrivee({140, 54}, {132, 59})
      .Premier({130, 60})
      .Approche({142, 36})
      .Retrait({146, 64})
      .Fin();
}

// A profile with a recess below the step, shared by the two pictures that follow it.
const std::vector<P> kProfilPoche = {{170, 90}, {140, 90}, {125, 110}, {100, 110}, {85, 80}, {40, 80}, {40, 30}};

// Returned by value so that each picture starts from its own copy holding the same part, stock
// outline and axis. The part outline is kProfilPoche reversed, closed by the bar end and the axis.
Dessin PiecePoche(const char* titre) {
  Dessin d(titre, 224, 144);
  d.Piece({{8, 30}, {40, 30}, {40, 80}, {85, 80}, {100, 110}, {125, 110}, {140, 90}, {170, 90}, {170, 128}, {8, 128}})
      .Pointilles({{40, 30}, {170, 30}, {170, 90}})
      .Axe(128, 170);
  return d;
}

Dessin& PointsPoche(Dessin& d) {
  // Both recess pictures share the contour, the arrival at the first point and one spot for
  // approach and retract.
  return d.Contour(kProfilPoche).Arrivee({180, 82}, {172, 88}).Premier({170, 90}).ApprocheRetrait({184, 24});
}

FigureAide EbauchePoche() {
  Dessin d = PiecePoche("Ebauche et poche NUM 1060");
  // Four straight passes clear the stock down to the step at 80. Then three shorter ones go into
  // the recess at 84, 95 and 105.
  d.Passes(182, 42, {40, 50, 60, 70}).Passe({{182, 84}, {88, 84}}).Passe({{135, 95}, {94, 95}});
  d.Passe({{127, 105}, {99, 105}}).Avance({150, 45}, {124, 45}).Outil({42, 70}, Sens::HautDroite);
  return PointsPoche(d).Fin();
}

FigureAide EbaucheForme() {
  Dessin d = PiecePoche("Ebauche de forme CNC NUM CNC GEFANUC 20TA");
  // Each pass is the contour lifted by one depth of cut.
  for (double k : {10.0, 20.0, 30.0, 40.0}) {
    // With k = 10 the pass runs (182, 80), (140, 80), (125, 100), (100, 100), (85, 70), (40, 70),
    // (42, 70). Points 1 to 5 of the profile are lifted by k, and the start and end points are
    // added.
    std::vector<P> passe = {{182, 90 - k}};
    for (std::size_t i = 1; i + 1 < kProfilPoche.size(); ++i) passe.push_back({kProfilPoche[i].x, kProfilPoche[i].y - k});
    passe.push_back({42, 80 - k});
    d.Passe(std::move(passe));
  }
  d.Avance({160, 50}, {146, 50}).Outil({42, 70}, Sens::HautDroite);
  return PointsPoche(d).Fin();
}

FigureAide PocheGorge() {
  // A V groove: each pass lies 10 lower and 6 shorter at each end, from 96..144 at 50 to 114..126
  // at 80. Two first-point markers sit at the bar end.
  return Dessin("Poche/Gorge CNC NUM", 224, 144)
      .Piece({{8, 40}, {90, 40}, {120, 90}, {150, 40}, {180, 40}, {180, 128}, {8, 128}})
      .Pointilles({{90, 40}, {150, 40}})
      .Axe(128, 180)
      .Passe({{144, 50}, {96, 50}})
      .Passe({{138, 60}, {102, 60}})
      .Passe({{132, 70}, {108, 70}})
      .Passe({{126, 80}, {114, 80}})
      .Avance({136, 54}, {112, 54})
      .Contour({{150, 40}, {120, 90}, {90, 40}})
      .Outil({120, 84}, Sens::Haut)
      .Premier({180, 40})
      .Premier({180, 128})
      .Approche({152, 34})
      .Retrait({120, 22})
      .Fin();
}

// --- Page 2: grooving, manual operations and finishing ---------------------------------------------

FigureAide Defoncage() {
  // Two tool positions show the plunge at each side of the groove, each with its own feed arrow.
  return Dessin("Défonçage", 224, 144)
      .Piece({{8, 40}, {90, 40}, {90, 90}, {140, 90}, {140, 40}, {190, 40}, {190, 128}, {8, 128}})
      .Pointilles({{90, 40}, {140, 40}})
      .Axe(128, 190)
      .Contour({{140, 40}, {140, 90}, {90, 90}, {90, 40}})
      .Outil({133, 90}, Sens::Haut)
      .Avance({122, 52}, {122, 80})
      .Outil({104, 70}, Sens::Haut)
      .Avance({114, 52}, {114, 66})
      .Approche({144, 32})
      .Retrait({86, 32})
      .Fin();
}

FigureAide ManuelExterieur() {
  // Two operations in one picture: a groove on the left with approach and retract together, and a
  // facing of the bar end on the right with approach above and retract on the axis.
  return Dessin("Opérations manuelles - Dressage/Gorge extérieure", 224, 144)
      .Piece({{8, 40}, {50, 40}, {50, 72}, {62, 72}, {62, 40}, {160, 40}, {160, 128}, {8, 128}})
      .Pointilles({{160, 40}, {176, 40}, {176, 128}})
      .Axe(128, 160)
      .Contour({{50, 40}, {50, 72}, {62, 72}, {62, 40}})
      .Contour({{160, 40}, {160, 128}})
      .Outil({56, 72}, Sens::Haut)
      .Avance({70, 44}, {70, 66})
      .Premier({50, 40})
      .ApprocheRetrait({56, 26})
      .Outil({162, 96}, Sens::HautDroite)
      .Avance({170, 52}, {170, 84})
      .Premier({160, 40})
      .Approche({166, 26})
      .Retrait({166, 128})
      .Fin();
}

FigureAide ManuelInterieur() {
  // The tool is drawn by hand because no Sens case fits it: an L-shaped holder comes from the
  // right along the bore and turns down to a square insert in the groove.
  return Dessin("Opérations manuelles - Gorge intérieure", 224, 144)
      .Piece({{8, 20}, {170, 20}, {170, 80}, {94, 80}, {94, 56}, {80, 56}, {80, 80}, {8, 80}})
      .Alesage({{8, 80}, {170, 80}, {170, 128}, {8, 128}})
      .Axe(128, 170)
      .Contour({{80, 80}, {80, 56}, {94, 56}, {94, 80}})
      .Ajoute(T::PorteOutil, {{84, 64}, {90, 64}, {90, 104}, {200, 104}, {200, 112}, {84, 112}})
      .Ajoute(T::Plaquette, {{84, 58}, {90, 58}, {90, 64}, {84, 64}})
      .Avance({100, 92}, {100, 62})
      .Premier({80, 80})
      .ApprocheRetrait({184, 94})
      .Fin();
}

FigureAide FinitionExterieure() {
  // The approach cross lies on the contour's own height, 18 right of the bar end, so the tool
  // arrives straight along it.
  return Dessin("Contournage - Finition extérieure", 224, 144)
      .Piece({{8, 30}, {60, 30}, {60, 60}, {110, 60}, {130, 80}, {170, 80}, {170, 128}, {8, 128}})
      .Axe(128, 170)
      .Contour({{170, 80}, {130, 80}, {110, 60}, {60, 60}, {60, 30}})
      .Outil({110, 60}, Sens::HautDroite)
      .Avance({160, 72}, {140, 72})
      .Arrivee({183, 80}, {173, 80})
      .Premier({170, 80})
      .Approche({188, 80})
      .Retrait({60, 20})
      .Fin();
}

FigureAide FinitionInterieure() {
  // The dotted segment shows the path between the bar's insert and the approach point at (190,
  // 88).
  return Dessin("Contournage - Finition intérieure", 224, 144)
      .Piece({{8, 20}, {170, 20}, {170, 70}, {110, 70}, {90, 90}, {8, 90}})
      .Alesage({{8, 90}, {90, 90}, {110, 70}, {170, 70}, {170, 128}, {8, 128}})
      .Axe(128, 170)
      .Contour({{170, 70}, {110, 70}, {90, 90}, {8, 90}})
      .Outil({112, 70}, Sens::BarreHaut)
      .Pointilles({{184, 77}, {190, 88}})
      .Avance({160, 66}, {140, 66})
      .Premier({170, 70})
      .Approche({190, 88})
      .Retrait({190, 120})
      .Fin();
}

// --- Page 3: holes, bar stop and threads ----------------------------------------------------------

FigureAide Percage() {
  // The drill's point sits on the axis at 166, right of the face, with the approach cross 8 in
  // front of it.
  return Dessin("Cycles de perçage", 224, 144)
      .Piece({{8, 40}, {150, 40}, {150, 116}, {92, 116}, {80, 128}, {8, 128}})
      .Alesage({{92, 116}, {150, 116}, {150, 128}, {80, 128}})
      .Axe(128, 150)
      .Foret(166, 128, 12, 34)
      .Avance({196, 104}, {176, 104})
      .Approche({158, 128})
      .Fin();
}

FigureAide Taraudage() {
  // The bore's thread has teeth downward into the part (h = 4). The tap's teeth face upward (h =
  // -3) and cover x from 180 to 200.
  return Dessin("Cycle de taraudage", 224, 144)
      .Piece({{8, 40}, {150, 40}, {150, 112}, {92, 112}, {80, 128}, {8, 128}})
      .Alesage({{92, 112}, {150, 112}, {150, 128}, {80, 128}})
      .Dents(92, 150, 112, 6, 4)
      .Axe(128, 150)
      .Foret(170, 128, 10, 30)
      .Dents(180, 200, 118, 5, -3)
      .Avance({196, 100}, {176, 100})
      .ApprocheRetrait({160, 128})
      .Fin();
}

FigureAide Butee() {
  // The stop is drawn by hand: a small block with its holder to the right, touching the bar end at
  // the first point (140, 86).
  return Dessin("Mise en butée avant", 224, 144)
      .Piece({{8, 40}, {140, 40}, {140, 128}, {8, 128}})
      .Axe(128, 140)
      .Contour({{140, 40}, {140, 128}})
      .Ajoute(T::PorteOutil, {{146, 80}, {176, 80}, {176, 92}, {146, 92}})
      .Ajoute(T::Plaquette, {{141, 82}, {146, 82}, {146, 90}, {141, 90}})
      .Avance({180, 46}, {144, 80})
      .Arrivee({150, 100}, {184, 100})
      .Premier({140, 86})
      .Approche({184, 42})
      .Retrait({190, 86})
      .Fin();
}

FigureAide FiletageExterieur() {
  // The pass comes down from the approach point, runs along the thread 4 above its crest line, and
  // the first arrow shows the exit rising off at the left end.
  return Dessin("Filetage extérieur", 224, 144)
      .Piece({{8, 44}, {60, 44}, {60, 50}, {170, 50}, {170, 128}, {8, 128}})
      .Dents(60, 170, 50, 8, 6)
      .Axe(128, 170)
      .Contour({{170, 50}, {60, 50}})
      .Passe({{186, 28}, {182, 46}, {62, 46}})
      .Avance({62, 46}, {52, 26})
      .Avance({140, 40}, {118, 40})
      .Outil({100, 50}, Sens::Filet)
      .Premier({170, 50})
      .ApprocheRetrait({186, 28})
      .Fin();
}

// The same inside a bore, turned over: the axis at the top.
FigureAide FiletageInterieur() {
  // The tool is drawn by hand: the insert is the Filet triangle, but its holder runs horizontally
  // out of the bore to x = 200 instead of standing upright.
  return Dessin("Filetage intérieur", 224, 144)
      .Alesage({{8, 16}, {170, 16}, {170, 80}, {8, 80}})
      .Piece({{8, 80}, {170, 80}, {170, 134}, {8, 134}})
      .Dents(60, 170, 80, 8, 6)
      .Axe(16, 170)
      .Contour({{170, 80}, {60, 80}})
      .Passe({{186, 102}, {182, 84}, {62, 84}})
      .Avance({62, 84}, {52, 104})
      .Avance({140, 90}, {118, 90})
      .Ajoute(T::PorteOutil, {{95, 71}, {200, 71}, {200, 62}, {95, 62}})
      .Ajoute(T::Plaquette, {{100, 80}, {95, 71}, {105, 71}})
      .Premier({170, 80})
      .ApprocheRetrait({186, 102})
      .Fin();
}

// Page names and titles go with five figures each, in the order shown on the pages.
std::array<PageAide, 3> Construit() {
  return {{
      {"HelpPt",
       "Aide sur les points d'approche - de retrait - 1er point du contour 1/3",
       {ParaxialeExterieure(), ParaxialeInterieure(), EbauchePoche(), EbaucheForme(), PocheGorge()}},
      {"HelpPt1",
       "Aide sur les points d'approche - de retrait - 1er point du contour 2/3",
       {Defoncage(), ManuelExterieur(), ManuelInterieur(), FinitionExterieure(), FinitionInterieure()}},
      {"HelpPt2",
       "Aide sur les points d'approche - de retrait - 1er point du contour 3/3",
       {Percage(), Taraudage(), Butee(), FiletageExterieur(), FiletageInterieur()}},
  }};
}

}  // namespace

const std::array<PageAide, 3>& PagesAide() {
  // The local static is built on the first call, and a C++11 compiler makes that first
  // construction happen once even across threads.
  static const std::array<PageAide, 3> pages = Construit();
  return pages;
}

}  // namespace quelor
