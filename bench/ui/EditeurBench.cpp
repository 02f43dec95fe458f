// The program editor on a long program: open a 100,000-line program in frmShow, type 1,000
// characters, "Remplacer tout" on 50,000 words. The floor is a bare QPlainTextEdit doing the same
// (file read and decoded, the same keys, the replacements in one edit block); the ratio of the two
// is printed at the end (goal: 1.2 at most).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "editor/ui/FrmRecherche.h"
#include "editor/ui/FrmShow.h"
#include "editor/ui/ZoneEditeur.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

constexpr int kLignes = 100000;
// Each key is sent as a press followed by a release.
constexpr int kTouches = 1000;
// main sets this path and writes the file before any benchmark runs. Both benchmarks read the same
// file.
std::string gChemin;

// Every box answered with its default button; the replace dialog filled and run on all.
class PlateformeBanc : public Plateforme {
 public:
  int Message(const std::string&, const std::string&, Icone, Boutons boutons, int defaut) override {
    // A Oui/Non box gets Non only when its default is 2, and Oui otherwise. Every other box gets
    // OK.
    if (boutons == Boutons::OuiNon) return defaut == 2 ? kRepNon : kRepOui;
    return kRepOK;
  }
  int Executer(QDialog& dialogue) override {
    // Only the replace dialog is filled in: G1 is replaced by G01 and its button 1 is clicked. The
    // dialog's current result is returned without exec, so no modal loop waits. Any other dialog
    // also just returns its result.
    if (auto* r = qobject_cast<FrmRecherche*>(&dialogue)) {
      r->Texte1()->setText(QStringLiteral("G1"));
      r->Texte2()->setText(QStringLiteral("G01"));
      r->Bouton(1)->click();
    }
    return dialogue.result();
  }
};

// A program whose odd lines hold the word replaced: 50,000 of them.
void EcritProgramme(const std::string& chemin) {
  // The file is opened in binary mode so the "\r\n" endings are written unchanged.
  std::ofstream f(chemin, std::ios::binary);
  f << "%\r\n";
  for (int i = 1; i < kLignes; ++i) {
    // "G1" appears only on odd lines, and X, Z, F and N never add a "G1". The count is therefore
    // exactly 50,000.
    if (i % 2 == 1)
      f << 'N' << i * 10 << " G1 X" << 20 + i % 50 << ".5 Z-" << i % 300 << ".25 F.2\r\n";
    else
      f << 'N' << i * 10 << " G0 X" << 30 + i % 40 << ". Z2.\r\n";
  }
}

void Tape(QWidget* zone) {
  static const QString kTexte = QStringLiteral("N5 G0 X12.5 Z-3.\r");
  for (int i = 0; i < kTouches; ++i) {
    // The 17-character text repeats: 1,000 keys make 58 full rounds plus 14 characters. Letters
    // are sent with their upper-case code, as key codes are; "\r" is sent as Return. The event
    // text keeps the actual character.
    const QChar c = kTexte[i % kTexte.size()];
    const int touche = c == QLatin1Char('\r') ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
    QApplication::sendEvent(zone, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
    QApplication::sendEvent(zone, &relache);
  }
}

void Plancher(benchmark::State& etat) {
  for (auto _ : etat) {
    QFile fichier(QString::fromStdString(gChemin));
    if (!fichier.open(QIODevice::ReadOnly)) etat.SkipWithError("lecture");
    QString texte = QString::fromLatin1(fichier.readAll());
    // QPlainTextEdit splits lines on "\n", so each "\r\n" is reduced to a single line break.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QPlainTextEdit zone;
    zone.setUndoRedoEnabled(false);
    zone.setFont(Police(QStringLiteral("Courier New"), 9.75));
    zone.setLineWrapMode(QPlainTextEdit::NoWrap);
    zone.resize(594, 330);
    zone.setPlainText(texte);
    zone.show();
    QApplication::processEvents();
    Tape(&zone);
    QTextDocument* document = zone.document();
    QTextCursor bloc(document);
    bloc.beginEditBlock();
    int n = 0;
    // Each search starts at the end of the previous insertion. "G01" does not contain "G1", so the
    // loop never matches its own output.
    for (QTextCursor hit = document->find(QStringLiteral("G1")); !hit.isNull();
         hit = document->find(QStringLiteral("G1"), hit)) {
      hit.insertText(QStringLiteral("G01"));
      ++n;
    }
    bloc.endEditBlock();
    QApplication::processEvents();
    // This mirrors the editor's check: anything other than 50,000 replacements marks the run as
    // failed.
    if (n != kLignes / 2) etat.SkipWithError("remplacements");
  }
}

void Editeur(benchmark::State& etat) {
  PlateformeBanc plateforme;
  EtatPartage partage;
  partage.reglages.PoliceEditeur = "Courier New";
  partage.reglages.EditeurPleinEcran = 0;
  // FrmShow is given the program through the shared state rather than a path argument.
  partage.FichierEdite = gChemin;
  Contexte ctx{partage, plateforme};
  for (auto _ : etat) {
    FrmShow editeur(ctx);
    editeur.show();
    QApplication::processEvents();
    Tape(editeur.Texte1());
    editeur.Action(QStringLiteral("Mnu_Remplacer"))->trigger();
    QApplication::processEvents();
    // This count is the only proof that the replace dialog ran on every line.
    if (editeur.Texte1()->TexteBrut().count(QStringLiteral("G01")) != kLignes / 2) etat.SkipWithError("remplacements");
  }
}

// Keeps each benchmark's time for the ratio.
class Rapport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) temps[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> temps;
};

}  // namespace
}  // namespace quelor

int main(int argc, char** argv) {
  // The platform is chosen when QApplication is constructed, so it is set before that to run
  // without a display. A value the caller already set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const auto dossier = std::filesystem::temp_directory_path() / "quelor-bench-editeur";
  std::filesystem::create_directories(dossier);
  quelor::gChemin = (dossier / "LONG.ISO").string();
  quelor::EcritProgramme(quelor::gChemin);

  benchmark::Initialize(&argc, argv);
  // Three fixed iterations each. Every iteration builds a widget and types 1,000 keys.
  benchmark::RegisterBenchmark("Plancher", quelor::Plancher)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("FrmShow", quelor::Editeur)->Unit(benchmark::kMillisecond)->Iterations(3);
  quelor::Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  benchmark::Shutdown();
  std::filesystem::remove_all(dossier);

  const auto plancher = rapport.temps.find("Plancher");
  const auto editeur = rapport.temps.find("FrmShow");
  // The ratio is printed only when both times were recorded and the floor is above zero, so it
  // never divides by zero.
  if (plancher != rapport.temps.end() && editeur != rapport.temps.end() && plancher->second > 0)
    std::cout << "frmShow / plancher : " << editeur->second / plancher->second << " (objectif 1.2)\n";
  return 0;
}
