#include "ApriCodiciEvento.h"

#include "CodiciEvento.h"
#include "Puntatore.h"
#include "SceltaCodice.h"

namespace editor {

void apriCodiciEvento(QWidget* genitore, DatiProgrammazione& dati, int destinazioneCodice) {
    if (dati.indice(Lista::cmbFormatoDati) == kFormatoNessuno)
        return;
    const finestre::Clessidra occupato; // the dialog shows the arrow once it is loaded
    CodiciEvento dialogo(dati, destinazioneCodice, genitore);
    dialogo.exec();
}

} // namespace editor
