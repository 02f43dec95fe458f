/*
 * Builds the contour entry dialog: a grid of points drawn from a GrilleContour model, one edit box
 * where values are typed, and buttons to validate, cancel, delete or insert a row, show help and
 * print. Every user action goes to the model first, then Affiche copies the model back into the
 * grid, the labels, the box and the button captions. The affichage_ flag covers that copy, so the
 * signals it fires are not fed back into the model. BoiteCellule filters every typed or composed
 * character through the model's rules for the current column before the character reaches the box.
 */
#include "contour/ui/FrmCnt.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <iterator>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/ImpressionPoints.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"

namespace quelor {
namespace {

// The corner cell of the grid, drawn as a heading with its text.
class CoinGrille : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Only paint events are handled. The corner button is painted as a single header section with
  // its text on the left, and returning true skips the default painting; every other event goes on
  // as usual.
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Paint) return false;
    auto* bouton = static_cast<QAbstractButton*>(objet);
    QStyleOptionHeader option;
    option.initFrom(bouton);
    option.rect = bouton->rect();
    option.text = bouton->text();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter peintre(bouton);
    peintre.drawControl(QStyle::CE_Header, option);
    return true;
  }
};

// The model's cells use carriage returns; the grid shows them as line breaks.
QString TexteGrille(const std::string& t) {
  QString q = Q(t);
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// Each button sits at a fixed place in twips and is never the default button, so Enter in the box
// or the grid does not press it.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& bulle,
                    const QRect& place) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setToolTip(bulle);
  b->setGeometry(place);
  b->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// The help lines, joined into one message by Aide; empty lines leave blank lines between the
// sections.
const char* const kAide[] = {
    "VALIDATION d'UN CONTOUR :",
    "Valider à l'aide de la souris la colonne < Lig/Arc >",
    "sur la ligne suivante à la définition du dernier point du contour",
    "que vous désirez sauvegarder.",
    "Puis cliquer sur le bouton < Valider >",
    "",
    "Exemple : Validation du contour jusqu'au point 5",
    "Le clic est effectué sur la ligne < 6 > colonne < Lig/Arc >",
    "",
    "SAISIE DES VALEURS :",
    "Si le curseur de la grille est actif, appuyer sur la touche <Entrée> ",
    "ou sur <Barre d'espace> pour passer dans la zone de saisie",
    " Dans la zone de saisie, l'appui sur la touche <Entrée> fait passer",
    "la saisie à la colonne suivante. L'appui sur les fléches de direction ",
    "<Haut> <Bas> font monter ou descendre la saisie de 1 ligne.",
    "",
    "INSERER UNE LIGNE :",
    "La ligne est insérée avant la ligne pointée.",
};

// The keys that edit rather than type, as in any other field: no text (arrows, Home), a control
// character (Backspace, Delete, Ctrl+letter on the desktops), or a letter with Ctrl alone, which
// QLineEdit never inserts (Ctrl+Alt is AltGr, and types).
bool Edite(const QKeyEvent& evenement) {
  const QString t = evenement.text();
  if (t.isEmpty() || t.front().category() == QChar::Other_Control) return true;
  const Qt::KeyboardModifiers m = evenement.modifiers();
  // A printable character with Ctrl or Ctrl+Shift, such as Ctrl+A or Ctrl+Z, goes to QLineEdit as
  // an editing shortcut. Other combinations fall through and are typed through the column's
  // filter.
  return t.front().isPrint() && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

BoiteCellule::BoiteCellule(FrmCnt& feuille, QWidget* parent) : QLineEdit(parent), feuille_(feuille) {
  // Only what was typed here reaches the points: no pasting, dropping or context menu around the filters.
  setContextMenuPolicy(Qt::NoContextMenu);
  // Dragging into and out of the box is turned off as well.
  setAcceptDrops(false);
  setDragEnabled(false);
}

// The model sees every key first, with code 0 for any key other than Down, Up and Enter. Those
// three keys and Paste are then consumed, so the box itself never moves the cursor, submits or
// pastes on them.
void BoiteCellule::keyPressEvent(QKeyEvent* evenement) {
  int code = 0;
  switch (evenement->key()) {
    case Qt::Key_Down: code = kToucheBas; break;
    case Qt::Key_Up: code = kToucheHaut; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = kToucheEntree; break;
    default: break;
  }
  feuille_.ToucheBoite(code);
  if (code != 0 || evenement->matches(QKeySequence::Paste)) {
    evenement->accept();
    return;
  }
  // What the editing keys change reaches the points through textChanged, as typing does.
  if (Edite(*evenement)) {
    QLineEdit::keyPressEvent(evenement);
    return;
  }
  // Any other key is typed one character at a time. Entre drops each character the column refuses
  // and stops at the column's length limit.
  const QString texte = evenement->text();
  Entre(texte, 0, [&](QChar c) {
    // The decimal comma, from the keyboard or its keypad, goes in as the point.
    const int cle = QString(c) == texte ? evenement->key() : c == QLatin1Char('.') ? Qt::Key_Period : 0;
    // Each rebuilt key event carries one accepted character. Its key code is the original one when
    // the character is unchanged, Qt::Key_Period when it became a point, and 0 otherwise.
    QKeyEvent un(evenement->type(), cle, evenement->modifiers(), QString(c), evenement->isAutoRepeat());
    QLineEdit::keyPressEvent(&un);
  });
  evenement->accept();
}

void BoiteCellule::inputMethodEvent(QInputMethodEvent* evenement) {
  // A dead key's character, or an input method's, comes as a commit: it meets the column's filter
  // and its length as a key does.
  if (evenement->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(evenement);
    return;
  }
  // The model sees a composed character as key 0, like an ordinary typed key.
  feuille_.ToucheBoite(0);
  // The replaced range applies to the first inserted character only; the later characters go in at
  // the cursor.
  int debut = evenement->replacementStart();
  int remplaces = evenement->replacementLength();
  Entre(evenement->commitString(), remplaces, [&](QChar c) {
    QInputMethodEvent un;
    un.setCommitString(QString(c), debut, remplaces);
    QLineEdit::inputMethodEvent(&un);
    debut = remplaces = 0;  // the text it replaces goes with the first character
  });
  // The preedit text is passed on in a separate event so that the composition still shows in the
  // box.
  QInputMethodEvent suite(evenement->preeditString(), evenement->attributes());
  QLineEdit::inputMethodEvent(&suite);
  evenement->accept();
}

// remplaces is taken by reference because the inputMethodEvent callback sets it to 0 after the
// first character. That way the length check counts the replaced text only once.
void BoiteCellule::Entre(const QString& texte, const int& remplaces, const std::function<void(QChar)>& insere) {
  const GrilleContour& m = feuille_.modele_;
  for (const QChar c : texte) {
    if (c.isSurrogate()) continue;  // no column takes a character beyond the first plane
    // CaractereEntre gives what the column stores for the typed character. A result of 8, or a
    // character the column refuses, is skipped.
    const char32_t entre = GrilleContour::CaractereEntre(m.Colonne(), c.unicode());
    if (entre == 8 || !GrilleContour::CaractereAdmis(m.Colonne(), entre)) continue;
    // The length as the character before left it: the change rule sets it.
    if (text().size() - selectedText().size() - remplaces >= m.LongueurMax()) break;
    insere(QChar(static_cast<char16_t>(entre)));
  }
}

void BoiteCellule::mouseReleaseEvent(QMouseEvent* evenement) {
  // The middle button pastes the selection on some desktops.
  if (evenement->button() == Qt::MiddleButton) {
    evenement->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(evenement);
}

FrmCnt::FrmCnt(Contexte& ctx)
    : DialogueContour(ctx, "frmcnt", QStringLiteral("Saisie du contour")), modele_(ctx.etat) {
  // Px(8040) = 536 and Px(6540) = 436, so the dialog is 528 by 416 pixels.
  setFixedSize(Px(8040) - 8, Px(6540) - 20);  // the form's outer size less its borders and caption

  etiquette1_ = new QLabel(QStringLiteral("Point"), this);
  etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
  // Places are given in twips, at 15 to the pixel. PlaceEtiquettes later widens these labels and
  // moves the box so that their texts fit.
  etiquette1_->setGeometry(Place(720, 360, 855, 255));
  etiquette2_ = new QLabel(QStringLiteral("Coordonnées"), this);
  etiquette2_->setObjectName(QStringLiteral("Etiquette2"));
  etiquette2_->setGeometry(Place(1560, 360, 2175, 255));

  texte1_ = new BoiteCellule(*this, this);
  texte1_->setObjectName(QStringLiteral("Texte1"));
  texte1_->setGeometry(Place(3840, 360, 1335, 285));
  {
    // The box is shown light green with black text through its palette.
    QPalette p = texte1_->palette();
    p.setColor(QPalette::Base, kVertClair);
    p.setColor(QPalette::Text, Qt::black);
    texte1_->setPalette(p);
  }

  imprimer_ = Bouton(this, "Commande6", QStringLiteral("&Imprimer"), QStringLiteral("Impression du tableau de points"),
                     Place(6360, 240, 1215, 375));

  // The grid never edits in place: values are typed in texte1_, and Affiche then copies them into
  // the cells.
  grille_ = new QTableWidget(GrilleContour::kLignes, GrilleContour::kColonnes, this);
  grille_->setObjectName(QStringLiteral("Grille1"));
  grille_->setGeometry(Place(840, 1080, 6495, 4215));
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);
  grille_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grille_->setTabKeyNavigation(false);
  grille_->horizontalHeader()->setSectionsClickable(false);
  grille_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The header row is at least Px(500) = 33 pixels high, and the row-number column is exactly that
  // wide; row height follows the grid's font.
  grille_->horizontalHeader()->setMinimumHeight(Px(500));
  grille_->verticalHeader()->setSectionsClickable(false);
  grille_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille_->verticalHeader()->setFixedWidth(Px(500));
  grille_->verticalHeader()->setMinimumSectionSize(1);
  grille_->verticalHeader()->setDefaultSectionSize(grille_->fontMetrics().height() + 6);
  // The column widths in twips, one per grid column; there are five values, so kColonnes can be at
  // most 5.
  const int largeurs[] = {1400, 1400, 740, 1400, 742};
  for (int c = 0; c < GrilleContour::kColonnes; ++c) {
    grille_->setColumnWidth(c, Px(largeurs[c]));
    grille_->setHorizontalHeaderItem(c, new QTableWidgetItem());
  }
  for (int l = 0; l < GrilleContour::kLignes; ++l) {
    grille_->setVerticalHeaderItem(l, new QTableWidgetItem());
    for (int c = 0; c < GrilleContour::kColonnes; ++c) {
      auto* item = new QTableWidgetItem();
      // Grid columns 2 and 4, which are model columns 3 and 5, are centred.
      if (c == 2 || c == 4) item->setTextAlignment(Qt::AlignCenter);
      grille_->setItem(l, c, item);
    }
  }
  // The grid's first button child is taken as its corner button. It is named so that Affiche can
  // find it again to set its text.
  if (auto* coin = grille_->findChild<QAbstractButton*>()) {
    coin->setObjectName(QStringLiteral("CoinGrille"));
    coin->installEventFilter(new CoinGrille(coin));
  }
  // The dialog filters the grid's key and input-method events in eventFilter.
  grille_->installEventFilter(this);

  valider_ = Bouton(this, "Commande1", QStringLiteral("&Valider"), QStringLiteral("Valide le tableau de points"),
                    Place(360, 5760, 1095, 375));
  annuler_ = Bouton(this, "Commande2", QStringLiteral("&Annuler"),
                    QStringLiteral("Annule la saisie et conserve les anciennes données"), Place(1680, 5760, 1095, 375));
  supprimer_ = Bouton(this, "Commande4", QStringLiteral("&Supprimer ligne"), QStringLiteral("Supprime la ligne pointée"),
                      Place(3000, 5760, 1815, 375));
  inserer_ = Bouton(this, "Commande5", QStringLiteral("&Insérer ligne"),
                    QStringLiteral("Insère une ligne avant la ligne pointée"), Place(5040, 5760, 1455, 375));
  aide_ = Bouton(this, "Commande3", QStringLiteral("Ai&de"), QStringLiteral("Aide sur la validation du tableau de points"),
                 Place(6720, 5760, 975, 375));

  setTabOrder(valider_, annuler_);
  setTabOrder(annuler_, supprimer_);
  setTabOrder(supprimer_, inserer_);
  setTabOrder(inserer_, aide_);
  setTabOrder(aide_, imprimer_);
  setTabOrder(imprimer_, texte1_);
  setTabOrder(texte1_, grille_);
  valider_->setFocus();

  // currentCellChanged and cellClicked also fire when Affiche moves the current cell; their
  // handlers return early while affichage_ is set.
  connect(texte1_, &QLineEdit::textChanged, this, &FrmCnt::TexteChange);
  connect(grille_, &QTableWidget::currentCellChanged, this,
          [this](int ligne, int colonne, int, int) { CelluleDeplacee(ligne, colonne); });
  connect(grille_, &QTableWidget::cellClicked, this, &FrmCnt::CelluleCliquee);
  connect(valider_, &QPushButton::clicked, this, &FrmCnt::Valider);
  connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
  connect(aide_, &QPushButton::clicked, this, &FrmCnt::Aide);
  connect(supprimer_, &QPushButton::clicked, this, &FrmCnt::Supprimer);
  connect(inserer_, &QPushButton::clicked, this, &FrmCnt::Inserer);
  connect(imprimer_, &QPushButton::clicked, this, [this] { ImprimeTablePoints(ctx_); });

  // The load: the two captions become their design texts followed by the first row.
  modele_.Charge(S(supprimer_->text()), S(inserer_->text()));
  // The model builds both captions from the design texts passed to Charge, so the captions are
  // read back from the model and shown.
  supprimer_->setText(Q(modele_.LegendeSupprimer()));
  inserer_->setText(Q(modele_.LegendeInserer()));
  PlaceEtiquettes();
}

void FrmCnt::PlaceEtiquettes() {
  // A style sheet's font comes with the polish: the labels are measured in the font they show.
  ensurePolished();
  const QFontMetrics mesure1 = etiquette1_->fontMetrics();
  const QFontMetrics mesure2 = etiquette2_->fontMetrics();
  int largeur1 = 0;
  // Label 1 is made as wide as the widest row label the model can give, and label 2 as wide as its
  // widest possible text, so neither resizes as the cursor moves.
  for (int l = 1; l <= GrilleContour::kLignes; ++l)
    largeur1 = std::max(largeur1, mesure1.horizontalAdvance(Q(GrilleContour::EtiquetteLigne(l))));
  int largeur2 = 0;
  for (const std::string& t : GrilleContour::LibellesPossibles())
    largeur2 = std::max(largeur2, mesure2.horizontalAdvance(Q(t)));
  // One average character of label 1's font separates each label from the next widget.
  const int ecart = mesure1.averageCharWidth();

  // A taller font grows a label about its designed line.
  const auto taille = [](QRect& r, int largeur, int hauteur) {
    r.setWidth(largeur);
    const int surplus = std::max(0, hauteur - r.height());
    // For example, a designed height of 17 pixels with a 21-pixel font gives a surplus of 4, added
    // as 2 above and 2 below.
    r.adjust(0, -surplus / 2, 0, surplus - surplus / 2);
  };
  QRect e1 = etiquette1_->geometry();
  taille(e1, largeur1, mesure1.height());
  QRect e2 = etiquette2_->geometry();
  // Each widget only ever moves right of its designed place, and only as far as the previous
  // widget has grown.
  e2.moveLeft(std::max(e2.left(), e1.left() + e1.width() + ecart));
  taille(e2, largeur2, mesure2.height());
  QRect boite = texte1_->geometry();
  boite.moveLeft(std::max(boite.left(), e2.left() + e2.width() + ecart));
  const QRect bouton = imprimer_->geometry();
  // If the box would end past the left edge of the print button (424 pixels), it drops to 2 pixels
  // below that button, with its right edge no further right than the button's.
  if (boite.left() + boite.width() > bouton.left()) {
    // No room left before "&Imprimer": the box goes under it, and no further right than it.
    boite.moveTop(bouton.top() + bouton.height() + 2);
    boite.moveLeft(std::min(boite.left(), bouton.left() + bouton.width() - boite.width()));
  }
  etiquette1_->setGeometry(e1);
  etiquette2_->setGeometry(e2);
  texte1_->setGeometry(boite);
}

// The title names the contour with the given word and the cycle's designation; then the model
// opens and the dialog shows it.
void FrmCnt::Ouvre(const std::string& mot) {
  setWindowTitle(Q("Saisie du contour " + mot + " du " + ctx_.etat.cycle.DesignationCycle));
  modele_.Ouvre();
  Affiche();
}

void FrmCnt::Affiche() {
  // affichage_ stays set for the whole copy, so the changes made here to the box, the grid and the
  // selection are not taken as user input.
  affichage_ = true;
  // Model cells count from 1, with row 0 and column 0 as headings: Cellule(0, c) is a column
  // heading, Cellule(l, 0) a row heading and Cellule(0, 0) the corner.
  for (int c = 1; c <= GrilleContour::kColonnes; ++c)
    grille_->horizontalHeaderItem(c - 1)->setText(TexteGrille(modele_.Cellule(0, c)));
  for (int l = 1; l <= GrilleContour::kLignes; ++l) {
    grille_->verticalHeaderItem(l - 1)->setText(TexteGrille(modele_.Cellule(l, 0)));
    for (int c = 1; c <= GrilleContour::kColonnes; ++c) {
      QTableWidgetItem* item = grille_->item(l - 1, c - 1);
      const QString t = TexteGrille(modele_.Cellule(l, c));
      // A cell is rewritten only when its text differs.
      if (item->text() != t) item->setText(t);
    }
  }
  if (auto* coin = grille_->findChild<QAbstractButton*>(QStringLiteral("CoinGrille")))
    coin->setText(TexteGrille(modele_.Cellule(0, 0)));
  etiquette1_->setText(Q(modele_.Etiquette1()));
  etiquette2_->setText(Q(modele_.Etiquette2()));
  // The box starts afresh on another cell: its undo must not bring text typed elsewhere into it.
  const QString texte = Q(modele_.Texte());
  if (texte1_->text() != texte || modele_.Ligne() != ligneBoite_ || modele_.Colonne() != colonneBoite_)
    texte1_->setText(texte);
  // The box's cell is remembered so the next Affiche can tell that the cursor moved to another
  // cell, even when the new text is the same.
  ligneBoite_ = modele_.Ligne();
  colonneBoite_ = modele_.Colonne();
  supprimer_->setText(Q(modele_.LegendeSupprimer()));
  inserer_->setText(Q(modele_.LegendeInserer()));
  // The model counts from 1; a row or column of 0 leaves the grid's current cell as it is.
  const int ligne = modele_.Ligne() - 1, colonne = modele_.Colonne() - 1;
  if (ligne >= 0 && colonne >= 0 && (grille_->currentRow() != ligne || grille_->currentColumn() != colonne))
    grille_->setCurrentCell(ligne, colonne, QItemSelectionModel::ClearAndSelect);
  affichage_ = false;
}

// Every key the box sees goes to the model, which may move the cursor or change cells; Affiche
// then shows the result.
void FrmCnt::ToucheBoite(int code) {
  modele_.ToucheEnfoncee(code);
  Affiche();
}

void FrmCnt::TexteChange(const QString& texte) {
  // Text set by Affiche itself is skipped; only the user's edits reach the model.
  if (affichage_) return;
  modele_.Change(S(texte));
  Affiche();
}

void FrmCnt::CelluleDeplacee(int ligne, int colonne) {
  // A row or column of -1, which Qt sends when there is no current cell, is ignored.
  if (affichage_ || ligne < 0 || colonne < 0) return;
  modele_.DeplaceGrille(ligne + 1, colonne + 1);
  Affiche();
}

void FrmCnt::CelluleCliquee(int ligne, int colonne) {
  if (affichage_) return;
  const QTableWidgetItem* item = grille_->item(ligne, colonne);
  // A click on the cell that was already current and selected is passed to the model with the last
  // argument true.
  const bool selectionnee = grille_->currentRow() == ligne && grille_->currentColumn() == colonne && item &&
                            item->isSelected();
  modele_.ClicGrille(ligne + 1, colonne + 1, selectionnee);
  Affiche();
}

void FrmCnt::Valider() {
  // Validation gives the number of the last point to save, or nothing, in which case no question
  // is asked.
  const auto n = modele_.Validation();
  if (!n) return;
  EtatPartage& etat = ctx_.etat;
  etat.Reponse = static_cast<std::int16_t>(
      ctx_.plateforme.Message("Sauvegarder le contour jusqu'au point : " + std::to_string(*n) + " ?",
                              "Sauvegarde du contour", Icone::Aucune, Boutons::OKAnnuler, 1));
  // Any answer other than OK leaves the dialog open with the typed points.
  if (etat.Reponse != kRepOK) return;
  // A file that could not be written has been reported; the typed points stay on screen.
  if (SauveContour(etat, ctx_.plateforme, *n, etat.ExtFichier)) accept();
}

void FrmCnt::Aide() {
  std::string texte = kAide[0];
  // The lines are joined with carriage returns into one message.
  for (std::size_t i = 1; i < std::size(kAide); ++i) texte += std::string("\r") + kAide[i];
  ctx_.plateforme.Message(texte, "Aide sur la saisie des contours", Icone::Question, Boutons::OK);
}

void FrmCnt::Supprimer() {
  modele_.SupprimeLigne();
  // Rows below the deleted one have shifted, so clearing the remembered row makes the next Affiche
  // set the box text afresh.
  ligneBoite_ = 0;
  Affiche();
}

void FrmCnt::Inserer() {
  // The platform beeps when the model refuses the insertion; in either case the box is refreshed
  // as after a deletion.
  if (!modele_.InsereLigne()) ctx_.plateforme.Bip();
  ligneBoite_ = 0;
  Affiche();
}

bool FrmCnt::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == grille_ && evenement->type() == QEvent::KeyPress) {
    const auto* appui = static_cast<QKeyEvent*>(evenement);
    const int touche = appui->key();
    // Space, Return and Enter move the focus to the edit box, where values are typed, and the key
    // is consumed.
    if (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      texte1_->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // Typing in the grid itself would jump to a cell that starts with the key: values are typed
    // in the edit box only.
    if (!appui->text().isEmpty() && appui->text().front().isPrint()) return true;
  }
  // A composed character would search the cells in the same way.
  if (objet == grille_ && evenement->type() == QEvent::InputMethod) return true;
  // Every other event, including the grid's arrow keys, goes on as usual.
  return DialogueContour::eventFilter(objet, evenement);
}

}  // namespace quelor
