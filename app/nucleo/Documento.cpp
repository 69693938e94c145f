/*
 * Keeps the parameter set, its file binding and the window title in step. Both transitions clear
 * the modified flag before the title signal goes out, so a listener already sees the settled
 * state.
 */
#include "Documento.h"

#include "TitoloFinestra.h"

#include <QFileInfo>

namespace app {

Documento::Documento(QObject* genitore) : QObject(genitore), titolo_(titoloIniziale()) {}

QString Documento::nomeFile() const {
    return QFileInfo(percorso_).fileName();
}

void Documento::ricomincia() {
    dati_.Cancella_Dati();
    fileSenzaNome_ = true;
    dati_.setModificato(false);
    setTitolo(titoloNuovoFile());
}

void Documento::legaAlFile(const QString& percorso) {
    percorso_ = percorso;
    fileSenzaNome_ = false;
    dati_.setModificato(false);
    setTitolo(titoloFile(nomeFile()));
    emit fileUsato(percorso);
}

void Documento::setTitolo(const QString& titolo) {
    titolo_ = titolo;
    emit titoloCambiato(titolo);
}

std::optional<rapporto::Scheda> Documento::ultimoLavoro() const {
    // A mismatch leaves the sheet stored, so it is offered again if the values return to those of
    // the job.
    if (!ultimoLavoro_ || !(ultimoLavoro_->valori == dati_.valori()))
        return std::nullopt;
    return ultimoLavoro_;
}

} // namespace app
