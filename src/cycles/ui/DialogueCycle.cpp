/*
 * Builds the base shared by the cycle dialogs, along with the helpers that turn field text into
 * stored numbers and back. The constructor parents each dialog to the platform's window and makes
 * it modal. Subclasses then build their layouts from the factory methods: fields, labels, buttons,
 * options and frames. They call FixeTaille last, once the layout can report a size hint. The free
 * functions convert field text into the single or 16-bit whole values a cycle keeps, and convert
 * those values back to text.
 */
#include "cycles/ui/DialogueCycle.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {

// The flags drop the minimise and maximise buttons but keep the title bar and close box.
// MSWindowsFixedSizeDialogHint keeps the border from resizing on Windows.
DialogueCycle::DialogueCycle(Contexte& ctx, const QString& nom, const QString& legende)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(nom);
  setWindowTitle(legende);
  setModal(true);
  // Children inherit this bold face unless they set their own, as Bouton does.
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
}

void DialogueCycle::FixeTaille(int largeur, int hauteur) {
  // sizeHint reflects the children only once they are laid out, so this must come after the layout
  // is built. expandedTo keeps the larger value in each dimension: a hint of 300×200 against
  // 250×240 gives 300×240, and 0, 0 keeps the hint as it is.
  const QSize taille = sizeHint().expandedTo(QSize(largeur, hauteur));
  setFixedSize(taille);
  CentreFeuille(*this);
}

void DialogueCycle::keyPressEvent(QKeyEvent* evenement) {
  // The event is accepted here, before QDialog's handler can turn Escape into reject(). Every
  // other key goes through QDialog's usual handling.
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

ChampTexte* DialogueCycle::Champ(const QString& nom, int longueur, const QString& caracteres) {
  auto* champ = new ChampTexte(this);
  champ->setObjectName(nom);
  champ->DefinitCouleur(kVertClair);
  // An empty set of characters means free text, not a field that accepts nothing.
  if (caracteres.isEmpty())
    champ->DefinitTexteLibre(true);
  else
    champ->DefinitCaracteres(caracteres);
  // A length of zero or less leaves Qt's default maximum length in place.
  if (longueur > 0) champ->setMaxLength(longueur);
  return champ;
}

QLabel* DialogueCycle::Etiquette(const QString& nom, const QString& texte, Qt::Alignment alignement) {
  auto* etiquette = new QLabel(texte, this);
  etiquette->setObjectName(nom);
  // Vertical centring is always added, whatever horizontal alignment the caller asks for, so the
  // text lines up with the fields of its row.
  etiquette->setAlignment(alignement | Qt::AlignVCenter);
  return etiquette;
}

QPushButton* DialogueCycle::Bouton(const QString& nom, const QString& texte, const QString& bulle) {
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  // With both flags off, Enter never presses a button just because it has focus or is the dialog's
  // default.
  bouton->setAutoDefault(false);
  bouton->setDefault(false);
  if (!bulle.isEmpty()) bouton->setToolTip(bulle);
  return bouton;
}

QRadioButton* DialogueCycle::Option(QWidget* cadre, const QString& nom, const QString& texte) {
  auto* option = new QRadioButton(texte, cadre);
  option->setObjectName(nom);
  // Options stand outside the Enter, Down and Up ring.
  option->setFocusPolicy(Qt::ClickFocus);
  return option;
}

QGroupBox* DialogueCycle::Cadre(const QString& nom, const QString& texte) {
  auto* cadre = new QGroupBox(texte, this);
  cadre->setObjectName(nom);
  return cadre;
}

void DialogueCycle::CadreTypeEbauche(QBoxLayout* fond, QRadioButton*& axiale, QRadioButton*& radiale) {
  QGroupBox* cadre = Cadre(QStringLiteral("Cadre1"), QStringLiteral("Type d'ébauche"));
  auto* lc = new QHBoxLayout(cadre);
  axiale = Option(cadre, QStringLiteral("Option1"), QStringLiteral("Axiale"));
  // Both options have the frame as their parent, so Qt makes them mutually exclusive. Neither is
  // checked here; the caller sets the choice.
  radiale = Option(cadre, QStringLiteral("Option2"), QStringLiteral("Radiale"));
  lc->addWidget(axiale);
  lc->addWidget(radiale);
  fond->addWidget(cadre);
}

std::pair<QPushButton*, QPushButton*> DialogueCycle::LigneOKAnnuler(QBoxLayout* fond) {
  // The row layout has no parent until addLayout hands it to `fond`.
  auto* boutons = new QHBoxLayout;
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  QPushButton* annuler = Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"));
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  fond->addLayout(boutons);
  return {ok, annuler};
}

float ValeurSimple(const QString& texte) {
  const double v = ValeurTexte(S(texte));
  // Text that yields NaN is stored as 0.
  if (std::isnan(v)) return 0;
  constexpr double kMax = std::numeric_limits<float>::max();
  // Clamping before the cast keeps the conversion within float range, outside which the language
  // leaves it undefined. For example, 1e40 becomes the largest float, about 3.4e38.
  return static_cast<float>(std::clamp(v, -kMax, kMax));
}

std::int16_t ValeurEntiere(const QString& texte) { return Entier16Borne(ValeurTexte(S(texte))); }

QString TexteValeur(float v) { return Q(TexteNombre(v)); }

QString TexteValeur(int v) { return Q(TexteNombre(v)); }

QString SansBlancsDebut(const QString& texte) {
  qsizetype i = 0;
  while (i < texte.size() && texte[i] == QLatin1Char(' ')) ++i;
  return texte.mid(i);
}

}  // namespace quelor
