#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "base/ui/Impression.h"
#include "base/ui/Plateforme.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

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

// A print without a printer dialog asks, before it replaces a file, what the printer dialog asks
// when that file is chosen there (as the editor's print does): the same text, title, icon and
// default; only a file that exists is asked about.
TEST(PlateformeImprimante, QuestionDeRemplacementDuDialogue) {
  test::DossierTemporaire dossier;
  const QString pdf = QString::fromStdString(dossier / "sortie.pdf");
  test::Ecrit(pdf.toStdString(), "avant");
  Plateforme plateforme;
  QPrinter& imprimante = plateforme.Imprimante();
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  imprimante.setOutputFileName(pdf);

  // The dialog's print button, its question read and answered No, then the dialog cancelled.
  QString texte, titre;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QMessageBox::StandardButton defaut = QMessageBox::NoButton;
  QTimer::singleShot(0, [&] {
    auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogue, nullptr);
    QTimer::singleShot(0, [&] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      texte = question->text();
      titre = question->windowTitle();
      icone = question->icon();
      defaut = question->standardButton(question->defaultButton());
      question->button(QMessageBox::No)->click();
    });
    auto* boutons = dialogue->findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : boutons->buttons())
      if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
    dialogue->reject();
  });
  int copies = 0;
  EXPECT_FALSE(plateforme.ChoixImprimante(imprimante, copies));
  ASSERT_FALSE(texte.isEmpty());

  test::HoteScripte hote;
  EXPECT_FALSE(RemplacementAccepte(hote, pdf));  // no answer: the default button
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(TexteAffiche(hote.messages[0].texte), texte);
  EXPECT_EQ(hote.messages[0].texte, pdf.toStdString() + " existe.\rVoulez-vous l'écraser\u00A0?");
  EXPECT_EQ(Q(hote.messages[0].titre), titre);
  EXPECT_EQ(titre, "Imprimer");
  EXPECT_EQ(icone, QMessageBox::Question);
  EXPECT_EQ(hote.messages[0].icone, Icone::Question);
  EXPECT_EQ(hote.messages[0].boutons, Boutons::OuiNon);
  EXPECT_EQ(defaut, QMessageBox::No);
  EXPECT_EQ(hote.messages[0].defaut, 2);
  hote.reponses = {kRepOui};
  EXPECT_TRUE(RemplacementAccepte(hote, pdf));
  EXPECT_TRUE(RemplacementAccepte(hote, QString::fromStdString(dossier / "nouveau.pdf")));
  EXPECT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(test::Lit(pdf.toStdString()), "avant");
}

}  // namespace
}  // namespace quelor
