#pragma once
// The editor's text area: plain text in the code page of the files. A character cp1252 cannot
// hold is refused when typed or composed and dropped when pasted or inserted.
#include <QPlainTextEdit>
#include <QTextCursor>

#include "editor/ChercheRemplace.h"

namespace quelor {

class ZoneEditeur : public QPlainTextEdit, public ZoneTexte {
  Q_OBJECT
 public:
  explicit ZoneEditeur(QWidget* parent = nullptr);

  // The whole text and the selected text, a line break one "\n".
  QString TexteBrut() const;
  QString TexteSelectionne() const;
  // The number of bytes of the text as a file: a line break counts two (CR LF).
  qsizetype Octets() const;
  // Writes text in place of the selection, without what cp1252 cannot hold.
  void Insere(const QString& texte);

  // What the search works on.
  std::u16string Texte() const override;
  void Selectionne(std::size_t debut, std::size_t longueur) override;
  void RemplaceSelection(std::u16string_view texte) override;
  void DonneFocus() override;
  void DebutGroupe() override;
  void FinGroupe() override;

 signals:
  // A key that brings a character (or Backspace, Enter, Tab) was pressed in the text, or an input
  // method committed its text there.
  void ToucheTapee();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void inputMethodEvent(QInputMethodEvent* evenement) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QTextCursor groupe_;  // the cursor of a run of replacements
  bool enGroupe_ = false;
};

// The text as the editor holds it: line breaks "\n", only characters of cp1252.
QString TexteEditeur(const QString& texte);

}  // namespace quelor
