#pragma once
// The simulation images of a folder: the list and view `frmbmp`, with its print `ImpIMG`.
#include <QImage>
#include <QSizeF>
#include <string>

#include "utilities/ui/DialogueUtilitaire.h"

class QLabel;
class QListWidget;
class QGroupBox;
class QCheckBox;
class QPainter;
class QPushButton;
class QRadioButton;

namespace quelor {

struct Contexte;
class ChampTexte;
struct RectangleMm;

void AfficheImages(Contexte& ctx, const std::string& dossier);

class FrmBmp : public DialogueUtilitaire {
  Q_OBJECT
 public:
  FrmBmp(Contexte& ctx, const std::string& dossier);

  // The image shown, the size of its picture area in twips, and the chosen name (`Label3`).
  const QImage& Image() const { return image_; }
  QSizeF TailleTwips() const;
  QString NomChoisi() const;

 private:
  void Choisit(const QString& nom);
  void AucunChoix();
  void Supprimer();
  void Retoucher();
  void ConfigurerImprimante();

  std::string dossier_;
  QListWidget* file1_;
  QLabel* label3_;
  QLabel* picture1_;
  QImage image_;
  QPushButton* imprimer_;
  QPushButton* supprimer_;
  QPushButton* retoucher_;
};

class ImpImg : public DialogueUtilitaire {
  Q_OBJECT
 public:
  ImpImg(Contexte& ctx, const FrmBmp& images);

 private:
  void Echelle(int diviseur);
  void Largeur(const QString& texte);
  void Imprimer();

  const FrmBmp& images_;
  QRadioButton* options_[3];
  QGroupBox* frame2_;
  ChampTexte* textes_[4];
  QCheckBox* check1_;
};

// Draws the image on a surface of `unitesParMm` device units to the millimetre.
void DessineImage(QPainter& peintre, const QImage& image, const RectangleMm& rectangle, double unitesParMm);

}  // namespace quelor
