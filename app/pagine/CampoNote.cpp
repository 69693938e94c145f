/*
 * Edits the notes while keeping their stored length within the maximum. Typing, pasting and input
 * methods each have an override that measures the room with spazioLibero() and refuses or cuts the
 * text before Qt inserts it. The editor works with single line feeds; testoDati() and mostra()
 * convert to and from the stored CR LF.
 */
#include "CampoNote.h"

#include "Caratteri.h"
#include "Parametri.h"
#include "TestoAmmesso.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

using namespace editor;

namespace app {

namespace {

const QString kFineRigaDati = QStringLiteral("\r\n");

// Each line feed counts once more for its CR: "ab\nc" has 4 characters here and 5 when stored.
int lunghezzaDati(const QString& righe) {
    return int(righe.size() + righe.count(QLatin1Char('\n')));
}

// The CR LF pair goes first, or it would turn into two line breaks. The paragraph separator is
// what selectedText() puts between lines.
QString conFineRigaUnica(QString testo) {
    testo.replace(kFineRigaDati, QStringLiteral("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    testo.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    testo.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return testo;
}

// The longest start of `testo` that fits in `spazio` characters of the stored text, never ending
// inside a character.
QString taglia(const QString& testo, int spazio) {
    // With 4 free, "ab\ncd" reaches 2 after "ab", 4 after the break and 5 at "c", so "ab\n" is
    // kept; with 3 free the break no longer fits and "ab" is left.
    int usato = 0;
    qsizetype n = 0;
    for (; n < testo.size(); ++n) {
        usato += testo[n] == QLatin1Char('\n') ? 2 : 1;
        if (usato > spazio)
            break;
    }
    return inizioIntero(testo, n);
}

} // namespace

CampoNote::CampoNote(QWidget* genitore) : QPlainTextEdit(genitore) {
    setObjectName(nomeControllo(Testo::txtNote));
    setFont(fontCampi());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!scrivendo_)
            emit modificato(testoDati());
    });
}

QString CampoNote::testoDati() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), kFineRigaDati);
    return t;
}

void CampoNote::mostra(const QString& testoDati) {
    // Setting the same text again would lose the caret's place and the undo history.
    if (testoDati == this->testoDati())
        return;
    scrivendo_ = true;
    setPlainText(conFineRigaUnica(testoDati));
    scrivendo_ = false;
}

// The selection counts as free because the new text replaces it. The result is negative when
// mostra() has written a text longer than the maximum, which is not cut there.
int CampoNote::spazioLibero() const {
    const QString scelto = conFineRigaUnica(textCursor().selectedText());
    return lunghezzaMassima(Testo::txtNote) - lunghezzaDati(toPlainText()) + lunghezzaDati(scelto);
}

void CampoNote::keyPressEvent(QKeyEvent* evento) {
    const bool aCapo = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const QString inserito = aCapo ? QStringLiteral("\n") : evento->text();
    // Backspace, arrows and other keys without a printable character still reach Qt when the field
    // is full.
    const bool stampabile = aCapo || (!inserito.isEmpty() && inserito.at(0).isPrint());
    if (stampabile && lunghezzaDati(inserito) > spazioLibero()) {
        evento->accept(); // the field is full: the character is refused
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void CampoNote::insertFromMimeData(const QMimeData* sorgente) {
    if (!sorgente->hasText())
        return;
    const QString testo = taglia(conFineRigaUnica(sorgente->text()), spazioLibero());
    if (!testo.isEmpty())
        insertPlainText(testo);
}

void CampoNote::inputMethodEvent(QInputMethodEvent* evento) {
    const QString proposto = conFineRigaUnica(evento->commitString());
    // The characters the commit replaces around the caret come free first.
    const int spazio = spazioLibero() + int(evento->replacementLength());
    const QString ammesso = taglia(proposto, spazio);
    if (ammesso == proposto) {
        QPlainTextEdit::inputMethodEvent(evento);
        return;
    }
    // The event is rebuilt with the shorter commit but the same preedit text and replacement
    // range, so the composition goes on as before.
    QInputMethodEvent ridotto(evento->preeditString(), evento->attributes());
    ridotto.setCommitString(ammesso, evento->replacementStart(), evento->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ridotto);
}

} // namespace app
