/*
 * Fills the drive combo from the mounted volumes, the folder list from a path's chain of parent
 * folders plus its subfolders, and the file list from a folder and a pattern. The folder list
 * shows indented names but keeps each full path in Qt::UserRole, so a double click moves by the
 * stored path and emits CheminChange. The file list shows plain names. A user's choice of volume
 * emits LecteurChoisi, while DefinitLecteur blocks signals so a change made by code stays silent.
 * A new pattern takes effect only at the next DefinitDossier or Rafraichit, since DefinitMotif
 * does not reload.
 */
#include "utilities/ui/ListesFichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "base/ui/Plateforme.h"
#include "utilities/OperationsFichiers.h"

namespace quelor {

// The size > 1 guard keeps the root "/" whole, while "/data/" ends as "/data".
QString SansSeparateurFinal(const QString& chemin) {
  QString c = QDir::cleanPath(chemin);
  while (c.size() > 1 && c.endsWith(QLatin1Char('/'))) c.chop(1);
  return c;
}

ListeLecteurs::ListeLecteurs(QWidget* parent) : QComboBox(parent) {
  QStringList racines;
  // Volumes Qt reports as invalid are left out; a root reported by two mounts would appear twice
  // without removeDuplicates, and the sort orders the roots as text.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid()) racines << volume.rootPath();
  racines.removeDuplicates();
  std::sort(racines.begin(), racines.end());
  for (const QString& r : racines) addItem(r, r);
  // activated fires only on a user's choice, and the root travels as item data, the same text as
  // shown.
  connect(this, &QComboBox::activated, this, [this](int index) { emit LecteurChoisi(itemData(index).toString()); });
}

QString ListeLecteurs::Lecteur() const { return currentData().toString(); }

bool ListeLecteurs::DefinitLecteur(const QString& racine) {
  const int i = findData(racine);
  if (i < 0) return false;
  // The blocker lasts until return, so this programmatic change emits none of the combo's signals.
  const QSignalBlocker bloque(this);
  setCurrentIndex(i);
  return true;
}

QString ListeLecteurs::LecteurDe(const QString& chemin) {
  // An empty path gives the empty text without building a QStorageInfo.
  if (chemin.isEmpty()) return {};
  const QStorageInfo volume(chemin);
  return volume.isValid() ? volume.rootPath() : QString();
}

bool ListeLecteurs::Pret(const QString& racine) {
  const QStorageInfo volume(racine);
  // A root is ready only when its volume is valid, reports itself ready and the root is a folder
  // on disk.
  return volume.isValid() && volume.isReady() && QFileInfo(racine).isDir();
}

ListeDossiers::ListeDossiers(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* element) {
    // A failed move, such as a folder removed since the list was drawn, emits nothing and keeps
    // the old path.
    if (DefinitChemin(element->data(Qt::UserRole).toString())) emit CheminChange(chemin_);
  });
}

bool ListeDossiers::DefinitChemin(const QString& chemin) {
  if (chemin.isEmpty() || !QFileInfo(chemin).isDir()) return false;
  // The path is made absolute before trimming, so "rel/" given while in "/home" is kept as
  // "/home/rel".
  chemin_ = SansSeparateurFinal(QFileInfo(chemin).absoluteFilePath());
  Rafraichit();
  return true;
}

void ListeDossiers::Rafraichit() {
  clear();
  if (chemin_.isEmpty()) return;
  // The chain from the root, each folder one step further in.
  QStringList chaine;
  QDir d(chemin_);
  chaine.prepend(d.absolutePath());
  while (!d.isRoot() && d.cdUp()) chaine.prepend(d.absolutePath());
  int niveau = 0;
  QListWidgetItem* courant = nullptr;
  for (const QString& c : chaine) {
    // The root keeps its full text because its fileName would be empty.
    const QString nom = QDir(c).isRoot() ? c : QFileInfo(c).fileName();
    // Two spaces per level: "/" at 0, "home" at 2, "u" at 4.
    auto* e = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + nom, this);
    e->setData(Qt::UserRole, c);
    courant = e;
    ++niveau;
  }
  // Subfolders are listed by name, ignoring case, and indented one level past the current folder,
  // since niveau was raised after the last chain entry.
  const QStringList sous =
      QDir(chemin_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& s : sous) {
    auto* e = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + s, this);
    e->setData(Qt::UserRole, QDir(chemin_).absoluteFilePath(s));
  }
  // The current folder, the last entry of the chain, stays selected.
  if (courant) setCurrentItem(courant);
}

ListeFichiers::ListeFichiers(QWidget* parent) : QListWidget(parent) {}

void ListeFichiers::DefinitDossier(const QString& dossier) {
  dossier_ = dossier;
  Rafraichit();
}

void ListeFichiers::Rafraichit() {
  clear();
  if (dossier_.isEmpty()) return;
  // FichiersDossier does the matching against the pattern; S and Q convert between QString and
  // std::string.
  for (const std::string& nom : FichiersDossier(S(dossier_), S(motif_))) addItem(Q(nom));
}

QStringList ListeFichiers::Selectionnes() const {
  QStringList noms;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) noms << item(i)->text();
  return noms;
}

}  // namespace quelor
