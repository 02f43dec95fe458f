#include "base/ui/Plateforme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <cstring>

#include "base/TypesFichiers.h"

namespace quelor {

QString Q(const std::string& texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

std::string S(const QString& texte) { return texte.toUtf8().toStdString(); }

QString TexteAffiche(const std::string& texte) {
  QString t = Q(texte);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QString FiltreQt(const std::string& filtre) {
  const QStringList parties = Q(filtre).split(QLatin1Char('|'));
  QStringList filtres;
  for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
    QString description = parties[i].trimmed();
    QStringList motifs;
    for (const QString& m : parties[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      // "*.*" meant every file, with or without an extension.
      const QString motif = m.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : m.trimmed();
      motifs << motif;
      if (motif.toLower() != motif) motifs << motif.toLower();
      if (motif.toUpper() != motif) motifs << motif.toUpper();
    }
    motifs.removeDuplicates();
    // Qt reads the patterns from the last parentheses: the description's own ones are replaced.
    const qsizetype ouvre = description.lastIndexOf(QLatin1Char('('));
    if (ouvre > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(ouvre).trimmed();
    filtres << description + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filtres.join(QStringLiteral(";;"));
}

namespace {

struct MotManquant {
  const char* contexte;
  const char* source;
  const char* francais;
};

// Words of the file dialogs that Qt's French catalogue lacks.
constexpr MotManquant kMotsManquants[] = {
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "File", "Fichier"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

// Answers only those words; every other text goes on to Qt's catalogue. Qt asks from its file
// system threads too: nothing here changes.
class TraductionsComplementaires : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char* /*desambiguisation*/,
                    int /*n*/) const override {
    if (!contexte || !source) return {};
    for (const MotManquant& m : kMotsManquants)
      if (std::strcmp(m.contexte, contexte) == 0 && std::strcmp(m.source, source) == 0)
        return QString::fromUtf8(m.francais);
    return {};
  }
};

}  // namespace

bool ChargeTraductionsQt() {
  auto* traduction = new QTranslator(QCoreApplication::instance());
  if (!traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduction;
    return false;
  }
  if (!QCoreApplication::installTranslator(traduction)) return false;
  // Installed last, so asked first.
  return QCoreApplication::installTranslator(new TraductionsComplementaires(QCoreApplication::instance()));
}

namespace {

// The names are shown whole up to this many average characters: the dialog widens when the other
// columns would leave less.
constexpr int kCaracteresNom = 32;

// Size, type and date fit their headings and texts, the names take what they leave: every column
// stays in view. Done when the dialog shows and each time Qt has read a folder (in the background).
class ColonnesFichiers : public QObject {
 public:
  ColonnesFichiers(QFileDialog& dialogue, QTreeView& vue) : QObject(&dialogue), dialogue_(dialogue), vue_(vue) {
    QHeaderView* entete = vue.header();
    entete->setStretchLastSection(false);
    entete->setSectionResizeMode(0, QHeaderView::Stretch);
    Ajuste();
    dialogue.installEventFilter(this);
    if (auto* modele = dialogue.findChild<QFileSystemModel*>()) {
      connect(modele, &QFileSystemModel::directoryLoaded, this, &ColonnesFichiers::Ajuste);
      // Another file type, or a file that appears, shows rows of a folder already read.
      connect(modele, &QAbstractItemModel::layoutChanged, this, &ColonnesFichiers::AjusteBientot);
      connect(modele, &QAbstractItemModel::rowsInserted, this, &ColonnesFichiers::AjusteBientot);
    }
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (objet == &dialogue_ && evenement->type() == QEvent::Show) Ajuste();
    return false;
  }

 private:
  // Once the view has taken the new rows, and once for many of them.
  void AjusteBientot() {
    if (prevu_) return;
    prevu_ = true;
    QTimer::singleShot(0, this, [this] {
      prevu_ = false;
      Ajuste();
    });
  }

  void Ajuste() {
    QHeaderView* entete = vue_.header();
    int autres = 0;
    for (int i = 1; i < entete->count(); ++i) {
      if (entete->isSectionHidden(i)) continue;
      vue_.resizeColumnToContents(i);  // the heading's width at least
      autres += entete->sectionSize(i);
    }
    // Before it shows, the view has no width of its own to share.
    if (!vue_.isVisible()) return;
    const int plafond = vue_.iconSize().width() + vue_.fontMetrics().averageCharWidth() * kCaracteresNom;
    const int noms = static_cast<const QAbstractItemView&>(vue_).sizeHintForColumn(0);  // public there
    const int nom = std::max(entete->sectionSizeHint(0), std::min(noms, plafond));
    // The rows may still bring the vertical scroll bar: its room is kept.
    int largeurVue = vue_.viewport()->width();
    if (!vue_.verticalScrollBar()->isVisible())
      largeurVue -= vue_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &vue_);
    const int manque = autres + nom - largeurVue;
    if (manque <= 0) return;
    // Wider by what is missing, around the same centre, within the screen.
    QRect cadre = dialogue_.geometry();
    const QRect ecran = dialogue_.screen()->availableGeometry();
    const int largeur = std::min(cadre.width() + manque, ecran.width());
    const int gauche = std::clamp(cadre.center().x() - largeur / 2, ecran.left(), ecran.right() + 1 - largeur);
    cadre.setLeft(gauche);
    cadre.setWidth(largeur);
    dialogue_.setGeometry(cadre);
  }

  QFileDialog& dialogue_;
  QTreeView& vue_;
  bool prevu_ = false;
};

// The program's own files by their kind in French; others as the desktop names them.
class TypesFichiersQuelor : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isFile())
      if (const std::string t = TypeFichierQuelor(S(info.fileName())); !t.empty()) return Q(t);
    return QFileIconProvider::type(info);
  }
};

}  // namespace

void ColonnesLisibles(QFileDialog& dialogue) {
  for (QTreeView* vue : dialogue.findChildren<QTreeView*>()) new ColonnesFichiers(dialogue, *vue);
}

Plateforme::Plateforme() = default;
Plateforme::~Plateforme() = default;

int Plateforme::Message(const std::string& texte, const std::string& titre, Icone icone,
                        Boutons boutons, int defaut) {
  QMessageBox boite(parent_);
  boite.setWindowTitle(Q(titre));
  boite.setText(TexteAffiche(texte));
  switch (icone) {
    case Icone::Aucune: boite.setIcon(QMessageBox::NoIcon); break;
    case Icone::Critique: boite.setIcon(QMessageBox::Critical); break;
    case Icone::Question: boite.setIcon(QMessageBox::Question); break;
    case Icone::Exclamation: boite.setIcon(QMessageBox::Warning); break;
    case Icone::Information: boite.setIcon(QMessageBox::Information); break;
  }
  struct Bouton {
    QMessageBox::StandardButton qt;
    int reponse;
  };
  std::vector<Bouton> liste;
  switch (boutons) {
    case Boutons::OK: liste = {{QMessageBox::Ok, kRepOK}}; break;
    case Boutons::OKAnnuler: liste = {{QMessageBox::Ok, kRepOK}, {QMessageBox::Cancel, kRepAnnuler}}; break;
    case Boutons::AbandonReessayerIgnorer:
      liste = {{QMessageBox::Abort, kRepAbandon}, {QMessageBox::Retry, kRepReessayer},
               {QMessageBox::Ignore, kRepIgnorer}};
      break;
    case Boutons::OuiNonAnnuler:
      liste = {{QMessageBox::Yes, kRepOui}, {QMessageBox::No, kRepNon}, {QMessageBox::Cancel, kRepAnnuler}};
      break;
    case Boutons::OuiNon: liste = {{QMessageBox::Yes, kRepOui}, {QMessageBox::No, kRepNon}}; break;
    case Boutons::ReessayerAnnuler:
      liste = {{QMessageBox::Retry, kRepReessayer}, {QMessageBox::Cancel, kRepAnnuler}};
      break;
  }
  QMessageBox::StandardButtons ensemble;
  for (const auto& b : liste) ensemble |= b.qt;
  boite.setStandardButtons(ensemble);
  if (defaut >= 1 && defaut <= static_cast<int>(liste.size()))
    boite.setDefaultButton(liste[static_cast<std::size_t>(defaut - 1)].qt);
  const int resultat = boite.exec();
  for (const auto& b : liste)
    if (resultat == b.qt) return b.reponse;
  // A box closed by Escape or its close box answers with its cancelling button.
  return liste.size() == 1 ? liste.front().reponse : liste.back().reponse;
}

std::string Plateforme::Saisie(const std::string& invite, const std::string& titre,
                               const std::string& defaut) {
  bool ok = false;
  const QString t = QInputDialog::getText(parent_, Q(titre), TexteAffiche(invite), QLineEdit::Normal,
                                          Q(defaut), &ok);
  return ok ? S(t) : std::string();
}

std::string Plateforme::ChoixFichier(const DialogueFichier& d) {
  int index = 0;
  return ChoixFichierType(d, index);
}

std::string Plateforme::ChoixFichierType(const DialogueFichier& d, int& indexChoisi) {
  indexChoisi = d.indexFiltre;
  TypesFichiersQuelor types;  // outlives the dialog, which asks it
  QFileDialog dialogue(parent_, Q(d.titre), Q(d.dossierInitial), FiltreQt(d.filtre));
  // Set before any event runs: Qt asks the type of each entry when the folder's reading comes back.
  dialogue.setIconProvider(&types);
  dialogue.setAcceptMode(d.enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogue.setFileMode(d.enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (d.enregistrer && !d.confirmeRemplacement) dialogue.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filtres = dialogue.nameFilters();
  if (d.indexFiltre >= 1 && d.indexFiltre <= filtres.size())
    dialogue.selectNameFilter(filtres[d.indexFiltre - 1]);
  if (!d.nomFichier.empty()) dialogue.selectFile(Q(d.nomFichier));
  ColonnesLisibles(dialogue);
  if (dialogue.exec() != QDialog::Accepted) return {};
  const QStringList choisis = dialogue.selectedFiles();
  if (const qsizetype i = filtres.indexOf(dialogue.selectedNameFilter()); i >= 0)
    indexChoisi = static_cast<int>(i) + 1;
  return choisis.isEmpty() ? std::string() : S(choisis.front());
}

void Plateforme::Statut(const std::string& texte) {
  if (statut_) statut_(Q(texte));
}

void Plateforme::Legende(const std::string& texte) {
  if (legende_) legende_(Q(texte));
}

void Plateforme::Bip() { QApplication::beep(); }

int Plateforme::Executer(QDialog& dialogue) { return dialogue.exec(); }

bool Plateforme::DemarrerProgramme(const QString& programme, const QStringList& arguments,
                                   const QString& dossierTravail) {
  return QProcess::startDetached(programme, arguments, dossierTravail);
}

SortieProgramme Plateforme::ExecuteProgramme(const QString& programme, const QStringList& arguments,
                                             int delaiMs) {
  SortieProgramme r;
  const QDeadlineTimer echeance(delaiMs);
  QProcess processus;
  processus.setStandardInputFile(QProcess::nullDevice());
  processus.setStandardErrorFile(QProcess::nullDevice());
  processus.start(programme, arguments, QIODevice::ReadOnly);
  if (!processus.waitForStarted(static_cast<int>(echeance.remainingTime()))) return r;
  r.demarre = true;
  if (!processus.waitForFinished(static_cast<int>(echeance.remainingTime()))) {
    processus.kill();
    processus.waitForFinished(1000);
    return r;
  }
  r.termine = processus.exitStatus() == QProcess::NormalExit;
  r.code = processus.exitCode();
  r.sortie = processus.readAllStandardOutput();
  return r;
}

bool Plateforme::OuvrirDocument(const QString& chemin) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

bool Plateforme::OuvrirAdresse(const QString& adresse) {
  return QDesktopServices::openUrl(QUrl(adresse, QUrl::StrictMode));
}

void Plateforme::Quitter() { QCoreApplication::quit(); }

bool Plateforme::ChoixImprimante(QPrinter& imprimante, int& copies) {
  QPrintDialog dialogue(&imprimante, parent_);
  dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (Executer(dialogue) != QDialog::Accepted) return false;
  copies = imprimante.copyCount();
  return true;
}

bool Plateforme::ChoixImpressionTexte(QPrinter& imprimante, int& copies, bool& selection) {
  QPrintDialog dialogue(&imprimante, parent_);
  // Printing into a PDF file stays offered: on a desktop without a printer it is the only one.
  dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialogue.setOption(QAbstractPrintDialog::PrintSelection, selection);
  imprimante.setPrintRange(selection ? QPrinter::Selection : QPrinter::AllPages);
  if (Executer(dialogue) != QDialog::Accepted) return false;
  copies = imprimante.copyCount();
  selection = selection && imprimante.printRange() == QPrinter::Selection;
  return true;
}

namespace {

// A new printer with the choices of `ancienne`: its printer or file, page, sides, colour.
std::unique_ptr<QPrinter> Reprise(const QPrinter& ancienne) {
  auto nouvelle = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (ancienne.outputFormat() == QPrinter::NativeFormat) {
    nouvelle->setPrinterName(ancienne.printerName());
  } else {
    nouvelle->setOutputFormat(QPrinter::PdfFormat);
    if (!ancienne.outputFileName().isEmpty()) nouvelle->setOutputFileName(ancienne.outputFileName());
  }
  nouvelle->setPageLayout(ancienne.pageLayout());
  nouvelle->setDuplex(ancienne.duplex());
  nouvelle->setColorMode(ancienne.colorMode());
  nouvelle->setCopyCount(ancienne.copyCount());
  nouvelle->setCollateCopies(ancienne.collateCopies());
  return nouvelle;
}

}  // namespace

QPrinter& Plateforme::Imprimante() {
  if (!imprimante_) {
    imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  } else if (imprimante_->printerState() == QPrinter::Active && !imprimante_->paintingActive()) {
    // A job that Qt started and never ended leaves the printer active, refusing every change and
    // every later job: a new one takes its place.
    imprimante_ = Reprise(*imprimante_);
  }
  return *imprimante_;
}

void Plateforme::DefinitAffichage(std::function<void(const QString&)> statut,
                                  std::function<void(const QString&)> legende) {
  statut_ = std::move(statut);
  legende_ = std::move(legende);
}

}  // namespace quelor
