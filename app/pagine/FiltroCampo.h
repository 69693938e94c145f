#pragma once

#include "Parametri.h"

#include <QValidator>

namespace app {

// The keystroke filter of a one-line field, for every way text gets in: typed characters,
// pasted and dropped text. Only what is new against the text the field held is filtered, so a
// value written by a program (a file may hold anything) is never rewritten by the filter; the
// new characters are then cut to the room the field's maximum length leaves. When nothing of
// the new text is left, the edit is refused and the field keeps what it held.
class FiltroCampo : public QValidator {
public:
    FiltroCampo(editor::Classe classe, int lunghezzaMassima, QObject* genitore);

    State validate(QString& testo, int& posizione) const override;

    // The text the field holds now, whoever wrote it.
    void setAccettato(const QString& testo) { accettato_ = testo; }
    // While a program writes the field, nothing is filtered.
    void setSospeso(bool sospeso) { sospeso_ = sospeso; }

private:
    editor::Classe classe_;
    int lunghezzaMassima_;
    QString accettato_;
    bool sospeso_ = false;
};

} // namespace app
