#pragma once
// The file utility `frmCopy` with its confirmation `vbcopym` and its full-screen view `PlEcr`.
#include <QPixmap>

#include "utilities/ui/DialogueUtilitaire.h"

class QLabel;
class QMouseEvent;
class QPushButton;
class QResizeEvent;

namespace quelor {

class ChampTexte;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;

class FrmCopy : public DialogueUtilitaire {
  Q_OBJECT
 public:
  // Both panes open on the project folder (the data root when no project is open).
  explicit FrmCopy(Contexte& ctx);

 protected:
  bool event(QEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void LecteurChoisi(int volet, const QString& racine);
  void SelectionChangee();
  void CachePrevisualisation();
  void RafraichitSource();
  void RafraichitCible();
  void FinOperation();
  int Selection() const;
  QString FichierCourant() const;
  void Copier();
  void Supprimer();
  void Renommer();
  void ModifierTexte();
  void CreerDossier();
  void SupprimerDossier();
  void PleinEcran();

  ListeLecteurs* lecteurs_[2];
  ListeDossiers* dossiers_[2];
  ListeFichiers* fichiers_[2];
  ChampTexte* filtre_;
  QLabel* image1_;
  QPixmap picture1_;  // the hidden holder: the picture at its natural size
  QPushButton* pleinEcran_;
  QLabel* etiSelection_;
  QLabel* etiCopies_;
};

// `vbcopym`: replace (or delete) this file, all files, skip, cancel; the answer 1 to 4 goes to
// `Reponse`, and its close box answers 4.
class VbCopyM : public DialogueUtilitaire {
  Q_OBJECT
 public:
  VbCopyM(Contexte& ctx, const QString& texte);

 public slots:
  void reject() override;
};

// `PlEcr`: a picture full screen, centred, closed by a click.
class PlEcr : public QDialog {
  Q_OBJECT
 public:
  PlEcr(const QPixmap& image, QWidget* parent);
  void CentreImage();

 protected:
  void mousePressEvent(QMouseEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  QLabel* picture1_;
};

}  // namespace quelor
