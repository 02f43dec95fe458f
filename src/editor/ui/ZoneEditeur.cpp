#include "editor/ui/ZoneEditeur.h"

#include <algorithm>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "base/Cp1252.h"
#include "base/ui/Champs.h"

namespace quelor {
namespace {

// A key or a commit that brings a character cp1252 cannot hold is refused whole.
bool Refuse(const QString& apport) {
  return std::any_of(apport.begin(), apport.end(), [](QChar c) { return c.unicode() >= 0x20 && !TenuEnCp1252(c); });
}

}  // namespace

QString TexteEditeur(const QString& texte) {
  QString r;
  r.reserve(texte.size());
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const QChar c = texte[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n')) ++i;
      r += QLatin1Char('\n');
    } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      r += QLatin1Char('\n');
    } else if (TenuEnCp1252(c)) {
      r += c;
    }
  }
  return r;
}

ZoneEditeur::ZoneEditeur(QWidget* parent) : QPlainTextEdit(parent) {
  // The editor keeps its own one-level undo copy.
  setUndoRedoEnabled(false);
}

QString ZoneEditeur::TexteBrut() const {
  QString t = document()->toRawText();
  for (QChar& c : t)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  return t;
}

QString ZoneEditeur::TexteSelectionne() const {
  QString t = textCursor().selectedText();
  for (QChar& c : t)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  return t;
}

qsizetype ZoneEditeur::Octets() const {
  const QTextDocument* d = document();
  // The count holds the document's last paragraph mark; each other block ends with a line break.
  return d->characterCount() - 1 + d->blockCount() - 1;
}

void ZoneEditeur::Insere(const QString& texte) {
  QTextCursor c = textCursor();
  c.insertText(TexteEditeur(texte));
  setTextCursor(c);
}

std::u16string ZoneEditeur::Texte() const {
  const QString t = TexteBrut();
  return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size()));
}

void ZoneEditeur::Selectionne(std::size_t debut, std::size_t longueur) {
  QTextCursor c = enGroupe_ ? groupe_ : textCursor();
  c.setPosition(static_cast<int>(debut));
  c.setPosition(static_cast<int>(debut + longueur), QTextCursor::KeepAnchor);
  if (enGroupe_) {
    groupe_ = c;
  } else {
    setTextCursor(c);
  }
}

void ZoneEditeur::RemplaceSelection(std::u16string_view texte) {
  const QString t = TexteEditeur(QString::fromUtf16(texte.data(), static_cast<qsizetype>(texte.size())));
  if (enGroupe_) {
    groupe_.insertText(t);
  } else {
    QTextCursor c = textCursor();
    c.insertText(t);
    setTextCursor(c);
  }
}

void ZoneEditeur::DonneFocus() {
  if (!enGroupe_) setFocus();
}

void ZoneEditeur::DebutGroupe() {
  groupe_ = textCursor();
  groupe_.beginEditBlock();
  enGroupe_ = true;
}

void ZoneEditeur::FinGroupe() {
  if (!enGroupe_) return;
  enGroupe_ = false;
  groupe_.endEditBlock();
  setTextCursor(groupe_);
  setFocus();
}

void ZoneEditeur::keyPressEvent(QKeyEvent* evenement) {
  const QString texte = evenement->text();
  if (Refuse(texte)) {
    evenement->accept();
    QApplication::beep();
    return;
  }
  const bool entree = evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter;
  if (entree && (evenement->modifiers() & Qt::ShiftModifier)) {
    // A line break within the paragraph would not be a line of the file.
    QKeyEvent simple(evenement->type(), evenement->key(), evenement->modifiers() & ~Qt::ShiftModifier,
                     evenement->text(), evenement->isAutoRepeat(), static_cast<ushort>(evenement->count()));
    QPlainTextEdit::keyPressEvent(&simple);
  } else {
    QPlainTextEdit::keyPressEvent(evenement);
  }
  if (!texte.isEmpty()) emit ToucheTapee();
}

void ZoneEditeur::inputMethodEvent(QInputMethodEvent* evenement) {
  const QString commit = evenement->commitString();
  if (commit.isEmpty()) {
    QPlainTextEdit::inputMethodEvent(evenement);
    return;
  }
  // A dead key's character, or an input method's, is typed as a key's is: refused whole with a
  // beep when cp1252 cannot hold it. The composition still ends, with nothing committed.
  if (Refuse(commit)) {
    QApplication::beep();
    QInputMethodEvent vide(evenement->preeditString(), evenement->attributes());
    QPlainTextEdit::inputMethodEvent(&vide);
    evenement->setAccepted(vide.isAccepted());
    return;
  }
  QPlainTextEdit::inputMethodEvent(evenement);
  emit ToucheTapee();
}

void ZoneEditeur::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) Insere(source->text());
}

}  // namespace quelor
