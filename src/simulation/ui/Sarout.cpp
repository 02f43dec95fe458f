/*
 * A modal simulation window that lays out a picture and its controls and passes every user event
 * to a ModeleSarout. The model owns the run and a panel of texts, enable flags, visibilities and
 * slider values. Each handler goes through Fais, which runs the model's action and then, unless
 * the window has closed, copies the panel into the widgets (Actualise) and arms a single-shot
 * timer for the next tick (Planifie). The timer's timeout ticks the model's engine through Fais as
 * well, so ticks chain themselves for as long as the engine gives a delay. The model is built
 * after the picture because it draws on the picture's surface.
 */
#include "simulation/ui/Sarout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "base/ui/VueSurface.h"
#include "modele/EtatPartage.h"
#include "utilities/ui/Images.h"

namespace quelor {
namespace {

// The window's inner size: most of the screen, enough for its controls.
QSize TailleInterieure() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QSize disponible = ecran ? ecran->availableGeometry().size() : QSize(1024, 768);
  // 92 % of the free screen, with a floor of 1000 × 700. A 1920 × 1080 screen gives 1766 × 993, a
  // 1280 × 720 one gives 1177 × 700, and with no screen the result is 1000 × 706.
  return {std::max(1000, disponible.width() * 92 / 100), std::max(700, disponible.height() * 92 / 100)};
}

}  // namespace

Sarout::Sarout(Contexte& ctx, Horloge* horloge, QWidget* parent)
    : QDialog(parent ? parent : ctx.plateforme.Parent(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QStringLiteral("Sarout"));
  setModal(true);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  // With no clock given, the window makes and owns a monotonic one; the destructor releases the
  // model before that clock.
  if (!horloge) {
    horlogePropre_ = std::make_unique<HorlogeMonotone>();
    horloge = horlogePropre_.get();
  }
  picture_ = new VueSurface(this);
  modele_ = std::make_unique<ModeleSarout>(ctx_.etat, ctx_.plateforme, picture_->Dessin(), *horloge);
  // The model asks for the window to close through this callback; closeEvent then runs the model's
  // Fermeture once.
  modele_->fermer = [this] { close(); };
  // The timer is single-shot: after each Fais, Planifie re-arms it with the delay the engine asks
  // for, so it never repeats on its own.
  minuteur_.setSingleShot(true);
  minuteur_.setTimerType(Qt::PreciseTimer);
  connect(&minuteur_, &QTimer::timeout, this, [this] {
    // No tick while a box or another window stands above this one: the run waits beneath it.
    const QWidget* modale = QApplication::activeModalWidget();
    if (modale && modale != this) {
      minuteur_.start(50);
      return;
    }
    // The tick goes through Fais, so the panel is shown and the next tick is armed right after it.
    Fais([this] { modele_->moteur.Tick(); });
  });
  Construit();
  // The load.
  const bool centre = modele_->Chargement();
  Actualise();
  if (centre) CentreFeuille(*this);
}

Sarout::~Sarout() {
  // The timer is stopped before the model is released, so no timeout reaches a model that is gone.
  minuteur_.stop();
  modele_.reset();
}

void Sarout::Construit() {
  const QSize taille = TailleInterieure();
  setFixedSize(taille);
  // The picture takes four fifths of the inner width and height.
  const int l = taille.width() - 2 * (taille.width() / 10), h = taille.height() - 2 * (taille.height() / 10);
  picture_->Place(QRect(0, 0, l, h));
  picture_->Dessin().DefinitFond(kNoir);
  picture_->Dessin().Efface();
  connect(picture_, &VueSurface::Survol, this, [this](QPointF pixel) {
    const SurfaceImage& d = picture_->Dessin();
    const QString point = QLocale::system().decimalPoint();
    // The cursor values use the system decimal point when it is a single ASCII character, and '.'
    // otherwise.
    const char separateur = point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
    // The references captured here stay valid because Fais runs the action before it returns; the
    // surface converts the pixel to drawing units.
    Fais([&] { modele_->Curseur(d.UtilisateurH(pixel.x()), d.UtilisateurV(pixel.y()), separateur); });
  });

  const auto label = [this](int n, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Label%1").arg(n));
    // Widgets are filed by number in labels_, commandes_, cadres_ and options_, and Actualise
    // reads the panel's Label and Actif arrays at those same numbers, so each number must match
    // the model's index.
    labels_.insert(n, l);
    return l;
  };
  const auto bouton = [this](int n, const QString& texte, const QString& bulle, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QStringLiteral("Command%1").arg(n));
    b->setToolTip(bulle);
    b->setAutoDefault(false);
    b->setDefault(false);
    commandes_.insert(n, b);
    return b;
  };
  const auto cadre = [this](int n, const QString& texte, QWidget* parent) {
    auto* c = new QGroupBox(texte, parent);
    c->setObjectName(QStringLiteral("Frame%1").arg(n));
    cadres_.insert(n, c);
    return c;
  };
  const auto option = [this](int n, const QString& texte, QWidget* parent) {
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(QStringLiteral("Option%1").arg(n));
    options_.insert(n, o);
    return o;
  };

  // The command column.
  auto* colonne = new QWidget(this);
  colonne->setGeometry(l + 4, 0, taille.width() - l - 8, h);
  auto* c = new QVBoxLayout(colonne);
  c->setContentsMargins(0, 4, 0, 0);
  c->setSpacing(4);
  QPushButton* quitter = bouton(1, QStringLiteral("&Quitter"), QStringLiteral("Ferme la fenêtre de simulation"), colonne);
  c->addWidget(quitter);
  auto* run = new QGridLayout;
  // Play, pause and next are commands 3, 4 and 2, each with a label below it (24, 25 and 26).
  const struct {
    int commande, label;
    QStyle::StandardPixmap image;
    const char* bulle;
  } runs[] = {{3, 24, QStyle::SP_MediaPlay, "Début de simulation"},
              {4, 25, QStyle::SP_MediaPause, "Pause"},
              {2, 26, QStyle::SP_MediaSkipForward, "Cycle suivant"}};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = bouton(runs[i].commande, QString(), QString::fromUtf8(runs[i].bulle), colonne);
    b->setIcon(style()->standardIcon(runs[i].image));
    b->setIconSize(QSize(24, 24));
    run->addWidget(b, 0, i);
    QLabel* e = label(runs[i].label, colonne);
    e->setAlignment(Qt::AlignCenter);
    run->addWidget(e, 1, i);
  }
  // "Début" is the default button.
  commandes_[3]->setDefault(true);
  c->addLayout(run);
  const QString redemarrage = QStringLiteral("Nécessite un redémarrage de la simulation");
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(bouton(5, QStringLiteral("Zoom +"), redemarrage, colonne));
  zoom->addWidget(bouton(6, QStringLiteral("Zoom -"), redemarrage, colonne));
  c->addLayout(zoom);
  auto* fleches = new QGridLayout;
  const QFont grasse = Police(QStringLiteral("MS Sans Serif"), 9.75, true);
  const struct {
    int commande;
    const char* glyphe;
    int ligne, colonne;
  } dirs[] = {{9, "\u21E6", 1, 0}, {7, "\u21E7", 0, 1}, {10, "\u21E9", 2, 1}, {8, "\u21E8", 1, 2}};
  for (const auto& d : dirs) {
    QPushButton* b = bouton(d.commande, QString::fromUtf8(d.glyphe), redemarrage, colonne);
    b->setFont(grasse);
    b->setFixedSize(28, 24);
    fleches->addWidget(b, d.ligne, d.colonne, Qt::AlignCenter);
  }
  c->addLayout(fleches);

  QGroupBox* point = cadre(1, QStringLiteral("Point courant /O.P."), colonne);
  QPalette vert;
  vert.setColor(QPalette::Window, Qt::black);
  vert.setColor(QPalette::WindowText, Qt::green);
  point->setPalette(vert);
  point->setAutoFillBackground(true);
  auto* gp = new QGridLayout(point);
  gp->addWidget(label(15, point), 0, 0);
  gp->addWidget(label(17, point), 0, 1);
  gp->addWidget(label(16, point), 1, 0);
  gp->addWidget(label(18, point), 1, 1);
  gp->setColumnStretch(1, 1);
  c->addWidget(point);

  const auto curseur = [&](int n, QSlider*& slider, int maxi, int gauche, int droite, const QString& titre) {
    QGroupBox* f = cadre(n, titre, colonne);
    auto* g = new QGridLayout(f);
    slider = new QSlider(Qt::Horizontal, f);
    slider->setObjectName(QStringLiteral("Slider%1").arg(n - 1));
    // Both sliders start at 1; the model sets their values through the panel.
    slider->setRange(1, maxi);
    g->addWidget(slider, 0, 0, 1, 2);
    g->addWidget(label(gauche, f), 1, 0, Qt::AlignLeft);
    g->addWidget(label(droite, f), 1, 1, Qt::AlignRight);
    c->addWidget(f);
  };
  curseur(2, slider1_, 10000, 19, 20, QStringLiteral("Vitesse de simulation"));
  curseur(3, slider2_, 500, 21, 22, QStringLiteral("Pas de simulation"));
  // A slider's move goes to the model; Actualise writes the panel's value back under a
  // QSignalBlocker, so that write does not call the model again.
  connect(slider1_, &QSlider::valueChanged, this, [this](int v) { Fais([&] { modele_->Vitesse(v); }); });
  connect(slider2_, &QSlider::valueChanged, this, [this](int v) { Fais([&] { modele_->Pas(v); }); });

  QGroupBox* pointeur = cadre(8, QStringLiteral("Curseur "), colonne);
  auto* gc = new QGridLayout(pointeur);
  gc->addWidget(label(27, pointeur), 0, 0);
  lblX_ = new QLabel(pointeur);
  lblX_->setObjectName(QStringLiteral("LblX"));
  gc->addWidget(lblX_, 0, 1);
  gc->addWidget(label(28, pointeur), 1, 0);
  lblZ_ = new QLabel(pointeur);
  lblZ_->setObjectName(QStringLiteral("LblZ"));
  gc->addWidget(lblZ_, 1, 1);
  gc->setColumnStretch(1, 1);
  c->addWidget(pointeur);
  c->addWidget(bouton(11, QStringLiteral("Enregistrer l'image Sous..."), QStringLiteral("Enregistre l'image au format BMP"),
                      colonne));
  c->addWidget(bouton(12, QStringLiteral("Visualiser/Imprimer une image..."),
                      QStringLiteral("Permet l'impression d'une image de cycle"), colonne));
  c->addStretch(1);

  // Below the picture: the phase, the cycle header and the drawing options.
  auto* bas = new QWidget(this);
  bas->setGeometry(0, h, taille.width(), taille.height() - h);
  auto* b = new QGridLayout(bas);
  b->setContentsMargins(6, 2, 6, 4);
  b->setVerticalSpacing(2);
  QLabel* phase = label(23, bas);
  phase->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true, true));
  QPalette rouge = phase->palette();
  rouge.setColor(QPalette::WindowText, Qt::red);
  phase->setPalette(rouge);
  b->addWidget(phase, 0, 0, 1, 6);
  const auto valeur = [&](int n) {
    QLabel* v = label(n, bas);
    v->setFrameShape(QFrame::Box);
    v->setAutoFillBackground(true);
    QPalette cyan = v->palette();
    cyan.setColor(QPalette::Window, kCyanClair);
    cyan.setColor(QPalette::WindowText, Qt::black);
    v->setPalette(cyan);
    return v;
  };
  b->addWidget(valeur(1), 1, 0, 1, 3);
  b->addWidget(valeur(8), 1, 3, 1, 3);
  // Each pair puts a right-aligned label in an even column with its framed value beside it; for
  // example, label 2 sits in column 0 and value 3 in column 1 of row 2.
  const int paires[2][3][2] = {{{2, 3}, {4, 5}, {6, 7}}, {{9, 10}, {11, 12}, {13, 14}}};
  for (int ligne = 0; ligne < 2; ++ligne)
    for (int i = 0; i < 3; ++i) {
      b->addWidget(label(paires[ligne][i][0], bas), 2 + ligne, 2 * i, Qt::AlignRight);
      b->addWidget(valeur(paires[ligne][i][1]), 2 + ligne, 2 * i + 1);
    }
  auto* optionsLigne = new QHBoxLayout;
  const struct {
    int cadre;
    const char* titre;
    int oui, non;
    const char *texteOui, *texteNon;
    void (ModeleSarout::*effet)(bool);
  } groupes[] = {{4, "Fond ", 1, 2, "Noir", "Blanc", &ModeleSarout::Fond},
                 {5, "Usinage", 3, 4, "Couleur", "Noir/Blanc", &ModeleSarout::Usinage},
                 {6, "Dessiner les outils", 5, 6, "Oui", "Non", &ModeleSarout::DessinerOutils},
                 {7, "Trajectoires outils", 7, 8, "Oui", "Non", &ModeleSarout::Trajectoires}};
  // Group g (from 0) numbers its buttons 2g + 1 for yes and 2g + 2 for no; a click calls the
  // model's effect with true or false, and Actualise checks the same numbers from the state.
  for (const auto& g : groupes) {
    QGroupBox* f = cadre(g.cadre, QString::fromUtf8(g.titre), bas);
    auto* lf = new QHBoxLayout(f);
    lf->setContentsMargins(6, 2, 6, 2);
    for (const bool oui : {true, false}) {
      QRadioButton* o = option(oui ? g.oui : g.non, QString::fromUtf8(oui ? g.texteOui : g.texteNon), f);
      lf->addWidget(o);
      connect(o, &QRadioButton::clicked, this, [this, effet = g.effet, oui] { Fais([&] { ((*modele_).*effet)(oui); }); });
    }
    optionsLigne->addWidget(f);
  }
  check1_ = new QCheckBox(QStringLiteral("Afficher l'entête"), bas);
  check1_->setObjectName(QStringLiteral("Check1"));
  // The header box writes into the panel directly, without Fais, so a toggle neither refreshes the
  // widgets nor arms the timer.
  connect(check1_, &QCheckBox::toggled, this, [this](bool coche) { modele_->panneau.Check1 = coche; });
  optionsLigne->addWidget(check1_);
  optionsLigne->addStretch(1);
  b->addLayout(optionsLigne, 4, 0, 1, 6);
  b->setRowStretch(5, 1);

  connect(quitter, &QPushButton::clicked, this, [this] { Fais([this] { modele_->Quitter(); }); });
  connect(commandes_[3], &QPushButton::clicked, this, [this] { Fais([this] { modele_->Debut(); }); });
  connect(commandes_[4], &QPushButton::clicked, this, [this] { Fais([this] { modele_->Pause(); }); });
  connect(commandes_[2], &QPushButton::clicked, this, [this] { Fais([this] { modele_->Suite(); }); });
  connect(commandes_[5], &QPushButton::clicked, this, [this] { Fais([this] { modele_->Zoom(true); }); });
  connect(commandes_[6], &QPushButton::clicked, this, [this] { Fais([this] { modele_->Zoom(false); }); });
  const std::pair<int, Direction> decalages[] = {
      {9, Direction::Gauche}, {7, Direction::Haut}, {10, Direction::Bas}, {8, Direction::Droite}};
  for (const auto& [n, d] : decalages)
    connect(commandes_[n], &QPushButton::clicked, this, [this, d = d] { Fais([&] { modele_->Decale(d); }); });
  connect(commandes_[11], &QPushButton::clicked, this, [this] { Fais([this] { modele_->EnregistreImage(); }); });
  // Images does not go through Fais itself: it ends with Activation, which does.
  connect(commandes_[12], &QPushButton::clicked, this, &Sarout::Images);
}

void Sarout::Fais(const std::function<void()>& action) {
  action();
  // After closeEvent has set ferme_, neither the widgets nor the timer are touched again.
  if (ferme_) return;
  Actualise();
  Planifie();
}

void Sarout::Actualise() {
  const PanneauSimu& p = modele_->panneau;
  const EtatPartage& etat = ctx_.etat;
  setWindowTitle(Q(p.Legende));
  for (auto it = labels_.cbegin(); it != labels_.cend(); ++it)
    it.value()->setText(Q(p.Label[static_cast<std::size_t>(it.key())]));
  lblX_->setText(Q(p.LblX));
  lblZ_->setText(Q(p.LblZ));
  for (auto it = commandes_.cbegin(); it != commandes_.cend(); ++it)
    it.value()->setEnabled(p.Actif[static_cast<std::size_t>(it.key())]);
  commandes_[4]->setVisible(p.Command4Visible);
  labels_[25]->setVisible(p.Label25Visible);
  cadres_[1]->setVisible(p.Frame1Visible);
  cadres_[2]->setVisible(p.Frame2Visible);
  cadres_[3]->setVisible(p.Frame3Visible);
  cadres_[6]->setVisible(p.Frame6Visible);
  cadres_[7]->setVisible(p.Frame7Visible);
  check1_->setVisible(p.Check1Visible);
  {
    const QSignalBlocker bloque(check1_);
    check1_->setChecked(p.Check1);
  }
  const bool choix[] = {etat.simu.CouleurFond == kNoir, etat.simu.UsinageCouleur == 1,
                        etat.reglages.DessinerOutils == 1, etat.reglages.TrajectoiresOutils == 1};
  // Each group checks its yes or no button from the state: a black background checks option 1,
  // otherwise option 2; machining in colour checks 3, otherwise 4.
  for (int g = 0; g < 4; ++g) options_[choix[g] ? 2 * g + 1 : 2 * g + 2]->setChecked(true);
  {
    const QSignalBlocker b1(slider1_), b2(slider2_);
    slider1_->setValue(p.Slider1);
    slider2_->setValue(p.Slider2);
  }
  picture_->update();
}

void Sarout::Planifie() {
  const std::optional<std::int64_t> delai = modele_->moteur.Delai();
  // No delay means the run is not going, so no tick is pending.
  if (!delai) {
    minuteur_.stop();
    return;
  }
  // The delay is divided by 1000, rounding up (1500 gives 2, 1000 gives 1), and capped at 2^30 so
  // that it fits an int.
  const std::int64_t ms = std::min<std::int64_t>((*delai + 999) / 1000, 1 << 30);
  minuteur_.start(static_cast<int>(ms));
}

void Sarout::Activation() { Fais([this] { modele_->Activation(); }); }

void Sarout::Images() {
  AfficheImages(ctx_, ctx_.etat.projet.RepProjet);
  // The window is activated again on its return.
  Activation();
}

void Sarout::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // showEvent comes again on each show; ouvert_ makes the opening run only on the first one.
  if (ouvert_) return;
  ouvert_ = true;
  // The opening runs once the window stands on the screen, as its activation.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The queued call runs after the show event returns; a window closed in the meantime skips
        // it.
        if (!ferme_) Activation();
      },
      Qt::QueuedConnection);
}

void Sarout::closeEvent(QCloseEvent* evenement) {
  // ferme_ keeps a second close event from stopping the run and calling Fermeture again, and it
  // also stops Fais from refreshing afterwards.
  if (!ferme_) {
    ferme_ = true;
    minuteur_.stop();
    modele_->Fermeture();
  }
  QDialog::closeEvent(evenement);
}

void Sarout::keyPressEvent(QKeyEvent* evenement) {
  // Escape is no way out: the window closes by "&Quitter" or its close box.
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

}  // namespace quelor
