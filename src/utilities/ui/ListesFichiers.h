#pragma once
// The drive, folder and file lists of the utility windows. Drives are the mounted volumes; folders
// are shown as the chain from the volume's root to the current folder, then its subfolders.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace quelor {

class ListeLecteurs : public QComboBox {
  Q_OBJECT
 public:
  explicit ListeLecteurs(QWidget* parent = nullptr);

  // The root of the chosen volume.
  QString Lecteur() const;
  // Shows that volume without telling anyone; false when it is not listed.
  bool DefinitLecteur(const QString& racine);

  // The root of the volume that holds a path; the empty text when none does.
  static QString LecteurDe(const QString& chemin);
  static bool Pret(const QString& racine);

 signals:
  // The user chose a volume.
  void LecteurChoisi(const QString& racine);
};

class ListeDossiers : public QListWidget {
  Q_OBJECT
 public:
  explicit ListeDossiers(QWidget* parent = nullptr);

  // The current folder: no final separator except for the root.
  QString Chemin() const { return chemin_; }
  // Moves to a folder; false (nothing changes) when it is not one.
  bool DefinitChemin(const QString& chemin);
  void Rafraichit();

 signals:
  void CheminChange(const QString& chemin);

 private:
  QString chemin_;
};

class ListeFichiers : public QListWidget {
  Q_OBJECT
 public:
  explicit ListeFichiers(QWidget* parent = nullptr);

  QString Dossier() const { return dossier_; }
  void DefinitDossier(const QString& dossier);
  QString Motif() const { return motif_; }
  void DefinitMotif(const QString& motif) { motif_ = motif; }
  void Rafraichit();
  // The names selected, in list order.
  QStringList Selectionnes() const;

 private:
  QString dossier_;
  QString motif_ = QStringLiteral("*.*");
};

// A path without its final separator, except the root.
QString SansSeparateurFinal(const QString& chemin);

}  // namespace quelor
