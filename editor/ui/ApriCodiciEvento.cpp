#include "ApriCodiciEvento.h"

#include "Clessidra.h"
#include "CodiciEvento.h"
#include "SceltaCodice.h"

namespace editor {

void apriCodiciEvento(QWidget* genitore, DatiProgrammazione& dati, int destinazioneCodice) {
    if (dati.indice(Lista::cmbFormatoDati) == kFormatoNessuno)
        return;
    mostraClessidra();
    CodiciEvento dialogo(dati, destinazioneCodice, genitore);
    dialogo.exec();
}

} // namespace editor
