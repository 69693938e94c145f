#pragma once

// Comparing two programmings parameter by parameter, and taking one side's values over.

#include "DatiProgrammazione.h"
#include "ValoriLeggibili.h"

#include <QList>
#include <QString>

namespace editor {

struct Differenza {
    Controllo parametro; // a choice pair is named by its first button
    QString nome;        // the human name
    QString valoreA;     // as the page shows it; an empty text is empty
    QString valoreB;
};

// The parameters whose values differ between a and b, in page order.
QList<Differenza> confronta(const Valori& a, const Valori& b, Ambito ambito = Ambito::Tutto);

// Writes every parameter of `da` within `ambito` into `dati` through its setters, so that the
// modified flag and the change reactions follow as for any write by the program. Choices go
// first, since they enable the controls that depend on them, and the sequence lists last, in
// their order, so that their rules end on the values of `da`.
void prendiValori(DatiProgrammazione& dati, const Valori& da, Ambito ambito = Ambito::Tutto);

} // namespace editor
