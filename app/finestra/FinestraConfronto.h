#pragma once

#include "Confronto.h"
#include "DatiProgrammazione.h"
#include "DialogoModale.h"
#include "LatoConfronto.h"

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace app {

// Lists the differences between the window's parameter set and another one, as the caller
// found them, with both values; its button writes the other side's values into the window's set,
// through the setters, and closes the window. The other side is a copy taken when the window
// opens. Built from the differences alone, it only shows them.
class FinestraConfronto : public finestre::DialogoModale {
    Q_OBJECT
public:
    FinestraConfronto(editor::DatiProgrammazione& dati, const editor::Valori& altro,
                      QList<editor::Differenza> differenze, const LatoConfronto& lato,
                      editor::Ambito ambito, QWidget* genitore = nullptr);
    FinestraConfronto(QList<editor::Differenza> differenze, const LatoConfronto& lato,
                      QWidget* genitore = nullptr);

    const QList<editor::Differenza>& differenze() const { return differenze_; }

private:
    void costruisci(const LatoConfronto& lato);
    void prendi();

    editor::DatiProgrammazione* const dati_; // null: nothing to take the values into
    const editor::Valori altro_;
    const editor::Ambito ambito_;
    const QList<editor::Differenza> differenze_;
};

} // namespace app
