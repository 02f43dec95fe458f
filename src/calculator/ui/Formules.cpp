/*
 * Describes the six formulas as lists of terms and draws them in a widget. A term is a line of
 * text or a fraction, which may be bracketed and carry a power; within a line, _{…} marks a
 * subscript and ^{…} a power. One layout class, Mise, measures (without a painter) and draws (with
 * one) by the same steps. As it goes, it records how far the drawing reaches above and below the
 * baseline. The widget measures first, then draws the formula centred.
 */
#include "calculator/ui/Formules.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace mirastel {
namespace {

constexpr double kMarge = 8;
constexpr double kTaille = 11;    // points
constexpr double kReduction = 0.7;  // subscripts and powers

// The family "Serif" with a serif style hint lets Qt fall back to any serif face.
QFont PoliceFormule(double taille) {
  QFont f(QStringLiteral("Serif"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(taille);
  // Set, not inherited: the picture sits in a frame whose caption is bold.
  f.setBold(false);
  f.setItalic(false);
  return f;
}

struct Morceau {
  enum Sorte { Texte, Indice, Exposant } sorte;
  QString texte;
};

// Splits a line into plain, subscript and power pieces: "D_{m} × n" gives "D", subscript "m" and "
// × n". A marker with no "{" after it, or with no closing "}", stays as text, and the first "}"
// ends the piece.
QList<Morceau> Morceaux(const Ligne& ligne) {
  QList<Morceau> liste;
  QString courant;
  for (qsizetype i = 0; i < ligne.size(); ++i) {
    const QChar c = ligne[i];
    if ((c == QLatin1Char('_') || c == QLatin1Char('^')) && i + 1 < ligne.size() && ligne[i + 1] == QLatin1Char('{')) {
      const qsizetype fin = ligne.indexOf(QLatin1Char('}'), i + 2);
      if (fin > 0) {
        if (!courant.isEmpty()) liste.append({Morceau::Texte, courant});
        courant.clear();
        liste.append({c == QLatin1Char('_') ? Morceau::Indice : Morceau::Exposant, ligne.mid(i + 2, fin - i - 2)});
        i = fin;
        continue;
      }
    }
    courant += c;
  }
  if (!courant.isEmpty()) liste.append({Morceau::Texte, courant});
  return liste;
}

// Lays out (and, with a painter, draws) a formula on the baseline `base`; keeps how far it reaches
// above and below that baseline.
class Mise {
 public:
  Mise(QPainter* p, double base)
      : p_(p), base_(base), normale_(PoliceFormule(kTaille)), petite_(PoliceFormule(kTaille * kReduction)) {}

  // The width of the formula drawn from x.
  double Formule(const mirastel::Formule& formule, double x) {
    const double debut = x;
    for (const mirastel::Terme& t : formule) x += Terme(t, x);
    return x - debut;
  }

  double haut = 0;
  double bas = 0;

 private:
  // Draws each piece on its own baseline, in the reduced font for subscripts and powers. A
  // subscript drops by 0.3 and a power rises by 0.45 of the normal ascent (an ascent of 10 gives
  // +3 and −4.5). Each piece widens haut and bas by its own font's reach.
  double Ligne(const mirastel::Ligne& ligne, double x, double y) {
    const QFontMetricsF mn(normale_);
    const QFontMetricsF mp(petite_);
    const double debut = x;
    for (const Morceau& m : Morceaux(ligne)) {
      const bool reduit = m.sorte != Morceau::Texte;
      double decale = 0;
      if (m.sorte == Morceau::Indice) decale = mn.ascent() * 0.3;
      if (m.sorte == Morceau::Exposant) decale = -mn.ascent() * 0.45;
      const QFontMetricsF& mf = reduit ? mp : mn;
      Etend(y + decale - mf.ascent(), y + decale + mf.descent());
      if (p_) {
        p_->setFont(reduit ? petite_ : normale_);
        p_->drawText(QPointF(x, y + decale), m.texte);
      }
      x += mf.horizontalAdvance(m.texte);
    }
    return x - debut;
  }

  struct Etendue {
    double largeur, haut, bas;
  };
  // A fresh painterless Mise with base 0 makes haut and bas the reach from the line's own
  // baseline.
  Etendue Mesure(const mirastel::Ligne& ligne) const {
    Mise mesure(nullptr, 0);
    const double largeur = mesure.Ligne(ligne, 0, 0);
    return {largeur, mesure.haut, mesure.bas};
  }

  double Terme(const mirastel::Terme& t, double x) {
    if (t.bas.isEmpty()) return Ligne(t.haut, x, base_);
    const QFontMetricsF mn(normale_);
    // The bar sits half an x-height above the baseline, at the middle of lowercase letters; the
    // numerator's lowest point and the denominator's top stay 3 pixels from it.
    const double axe = base_ - mn.xHeight() / 2;
    const double ecart = 3;
    const Etendue h = Mesure(t.haut);
    const Etendue b = Mesure(t.bas);
    // The bar is 6 pixels wider than the wider line, and each line is centred on it.
    const double barre = std::max(h.largeur, b.largeur) + 6;
    const double crochet = t.crochets ? mn.horizontalAdvance(QLatin1Char('[')) : 0;
    // The fraction alone, measured apart to size its brackets.
    Mise fraction(p_, base_);
    fraction.Ligne(t.haut, x + crochet + (barre - h.largeur) / 2, axe - ecart - h.bas);
    fraction.Ligne(t.bas, x + crochet + (barre - b.largeur) / 2, axe + ecart + b.haut);
    // The brackets reach one pixel beyond the fraction's own extent.
    const double sommet = base_ - fraction.haut - 1;
    const double pied = base_ + fraction.bas + 1;
    Etend(sommet, pied);
    if (p_) {
      p_->setPen(QPen(Qt::black, 1));
      p_->drawLine(QPointF(x + crochet, axe), QPointF(x + crochet + barre, axe));
      if (t.crochets) {
        // Each bracket is centred in a bracket-wide space beside the bar, with hooks half that
        // width turned inward.
        const double g = x + crochet / 2;
        const double d = x + crochet * 1.5 + barre;
        const double bec = crochet / 2;
        p_->drawPolyline(
            QPolygonF({QPointF(g + bec, sommet), QPointF(g, sommet), QPointF(g, pied), QPointF(g + bec, pied)}));
        p_->drawPolyline(
            QPolygonF({QPointF(d - bec, sommet), QPointF(d, sommet), QPointF(d, pied), QPointF(d - bec, pied)}));
      }
    }
    double largeur = barre + 2 * crochet;
    if (!t.exposant.isEmpty()) {
      const QFontMetricsF mp(petite_);
      // The power sits at the top of the bracket.
      Etend(sommet - mp.ascent() / 2, sommet);
      if (p_) {
        p_->setFont(petite_);
        p_->drawText(QPointF(x + largeur + 1, sommet + mp.ascent() / 2), t.exposant);
      }
      largeur += mp.horizontalAdvance(t.exposant) + 2;
    }
    return largeur;
  }

  // haut and bas only grow: each keeps the farthest reach seen above and below base_.
  void Etend(double yHaut, double yBas) {
    haut = std::max(haut, base_ - yHaut);
    bas = std::max(bas, yBas - base_);
  }

  QPainter* p_;
  double base_;
  QFont normale_;
  QFont petite_;
};

// Gives the width and the full height; haut, when asked for, gives the baseline's depth from the
// top.
QSizeF Mesure(const Formule& formule, double* haut = nullptr) {
  Mise mise(nullptr, 0);
  const double largeur = mise.Formule(formule, 0);
  if (haut) *haut = mise.haut;
  return {largeur, mise.haut + mise.bas};
}

// The fields read in order as top line, bottom line, brackets and power; an empty bottom line
// makes a plain line.
Terme Texte(const QString& texte) { return {texte, {}, false, {}}; }
Terme Fraction(const QString& haut, const QString& bas) { return {haut, bas, false, {}}; }

}  // namespace

Formule FormuleVitesseCoupe() {
  return {Texte(QStringLiteral("V_{c} = ")), Fraction(QStringLiteral("π × D_{m} × n"), QStringLiteral("1000"))};
}

Formule FormuleFrequenceRotation() {
  return {Texte(QStringLiteral("n = ")), Fraction(QStringLiteral("V_{c} × 1000"), QStringLiteral("π × D_{m}"))};
}

Formule FormuleVolumeCopeaux() { return {Texte(QStringLiteral("Q = V_{c} × a_{p} × f_{n}"))}; }

Formule FormulePuissance() {
  return {Texte(QStringLiteral("P_{c} = ")),
          Fraction(QStringLiteral("V_{c} × a_{p} × f_{n} × k_{c0,4}"), QStringLiteral("60 × 10^{3}")),
          Texte(QStringLiteral(" × ")),
          {QStringLiteral("0,4"), QStringLiteral("f_{n} × sin κ_{r}"), true, QStringLiteral("0,29")}};
}

Formule FormuleTempsCoupe() {
  return {Texte(QStringLiteral("T_{c} = ")), Fraction(QStringLiteral("l_{m}"), QStringLiteral("f_{n} × n"))};
}

Formule FormuleRugosite() {
  return {Texte(QStringLiteral("R_{max} = ")), Fraction(QStringLiteral("125 × f_{n}^{2}"), QStringLiteral("r_{ε}"))};
}

ImageFormule::ImageFormule(Formule formule, QWidget* parent) : QWidget(parent), formule_(std::move(formule)) {
  // The paint event fills the whole rectangle white, so Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ImageFormule::sizeHint() const {
  const QSizeF s = Mesure(formule_);
  // Adds an 8-pixel margin on each side, plus one pixel for the truncation to int.
  return QSize(static_cast<int>(s.width() + 2 * kMarge + 1), static_cast<int>(s.height() + 2 * kMarge + 1));
}

void ImageFormule::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::gray, 1));
  // At half-pixel offsets the one-pixel border falls on whole pixels.
  p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  double haut = 0;
  const QSizeF taille = Mesure(formule_, &haut);
  p.setPen(Qt::black);
  // The baseline lies haut below the top of the centred drawing: a height of 60 and a drawing 30
  // high with haut 18 give the baseline 15 + 18 = 33.
  Mise mise(&p, (height() - taille.height()) / 2 + haut);
  mise.Formule(formule_, (width() - taille.width()) / 2);
}

}  // namespace mirastel
