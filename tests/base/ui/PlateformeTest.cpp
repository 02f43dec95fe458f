#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include "base/ui/Impression.h"
#include "base/ui/Plateforme.h"
#include "support/Dossier.h"

namespace quelor {
namespace {

// A program run to its end: its output comes back; a program that is not there never starts.
TEST(PlateformeProgrammes, ExecuteEtLitLaSortie) {
  Plateforme plateforme;
  const SortieProgramme r = plateforme.ExecuteProgramme(
      QStringLiteral("printf"), {QStringLiteral("%s;%s"), QStringLiteral("a b"), QStringLiteral("\"c\"")}, 10000);
  EXPECT_TRUE(r.demarre);
  EXPECT_TRUE(r.termine);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie.toStdString(), "a b;\"c\"");
  const SortieProgramme absent = plateforme.ExecuteProgramme(QStringLiteral("quelor-programme-absent"), {}, 10000);
  EXPECT_FALSE(absent.demarre);
  EXPECT_FALSE(absent.termine);
}

// A job with nowhere to print is refused before Qt starts it: the printer takes the next choice at
// once.
TEST(PlateformeImprimante, SansDestinationRefuseeEtReutilisable) {
  test::DossierTemporaire dossier;
  Plateforme plateforme;
  QPrinter& imprimante = plateforme.Imprimante();
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  QPainter peintre;
  EXPECT_FALSE(DebuteImpression(peintre, imprimante));
  EXPECT_NE(imprimante.printerState(), QPrinter::Active);
  imprimante.setOutputFileName(QString::fromStdString(dossier / "a.pdf"));
  EXPECT_EQ(imprimante.outputFileName().toStdString(), dossier / "a.pdf");
  ASSERT_TRUE(DebuteImpression(peintre, imprimante));
  EXPECT_TRUE(TermineImpression(peintre, imprimante));
  EXPECT_EQ(test::Lit(dossier / "a.pdf").substr(0, 4), "%PDF");
}

// A printer that Qt left active is replaced at the next call, with its choices.
TEST(PlateformeImprimante, LaisseeActiveRemplacee) {
  test::DossierTemporaire dossier;
  Plateforme plateforme;
  {
    QPrinter& imprimante = plateforme.Imprimante();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageOrientation(QPageLayout::Landscape);
    imprimante.setColorMode(QPrinter::GrayScale);
    QPainter peintre;
    EXPECT_FALSE(peintre.begin(&imprimante));
    ASSERT_EQ(imprimante.printerState(), QPrinter::Active);
  }
  QPrinter& imprimante = plateforme.Imprimante();
  EXPECT_NE(imprimante.printerState(), QPrinter::Active);
  EXPECT_EQ(imprimante.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(imprimante.colorMode(), QPrinter::GrayScale);
  imprimante.setOutputFileName(QString::fromStdString(dossier / "b.pdf"));
  QPainter peintre;
  ASSERT_TRUE(DebuteImpression(peintre, imprimante));
  EXPECT_TRUE(TermineImpression(peintre, imprimante));
  EXPECT_EQ(test::Lit(dossier / "b.pdf").substr(0, 4), "%PDF");
  // A printer at work stays.
  ASSERT_TRUE(DebuteImpression(peintre, imprimante));
  EXPECT_EQ(&plateforme.Imprimante(), &imprimante);
  EXPECT_TRUE(TermineImpression(peintre, imprimante));
}

}  // namespace
}  // namespace quelor
