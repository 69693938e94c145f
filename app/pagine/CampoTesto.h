#pragma once

#include "Parametri.h"

#include <QLineEdit>

namespace app {

class FiltroCampo;

// A one-line text parameter: its control name, the bold fixed-pitch font, the keystroke filter
// of its class and its maximum length.
class CampoTesto : public QLineEdit {
    Q_OBJECT
public:
    CampoTesto(editor::Testo testo, int indice, QWidget* genitore = nullptr);

    editor::Testo testo() const { return testo_; }
    int indice() const { return indice_; }

    // Writes the text as a program does: no filter, no textEdited.
    void mostra(const QString& testo);

signals:
    // The input focus has moved to another control of the program.
    void lasciato();

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    editor::Testo testo_;
    int indice_;
    FiltroCampo* filtro_;
};

} // namespace app
