// "Confronta con un file...", "Copie di sicurezza...", "Esporta rapporto...", "Stampa
// rapporto...", "Anteprima del rapporto..." and
// "&Informazioni su...".

#include "Attesa.h"
#include "ComandiFile.h"
#include "Contesto.h"
#include "Documento.h"
#include "SchedaLavoro.h"
#include "ScritturaRapporto.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace editor;

namespace app::comandi {

// The chosen file is read into a set of its own; the document changes only if the user takes
// the file's values in the comparison window.
void confrontaConFile(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    const std::optional<QString> scelto = c.file.scegliAltroFile();
    if (!scelto)
        return;
    DatiProgrammazione altro;
    if (!c.file.leggiAltro(*scelto, altro))
        return;
    const Valori& valori = c.documento.dati().valori();
    c.superficie.mostraConfronto(altro.valori(), confronta(valori, altro.valori()),
                                 latoFile(QFileInfo(*scelto).fileName()), Ambito::Tutto);
}

void copieSicurezza(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraCopie();
}

// The window's sheet: of its last job while it holds that job's values, otherwise of its values,
// named by the file the title shows or as unsaved. Its format follows the extension the user
// gives the target.
void esportaRapporto(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    const std::optional<QString> scelto = c.file.scegliFileRapporto();
    if (!scelto)
        return;
    if (rapporto::formatoDi(*scelto) == rapporto::Formato::Sconosciuto) {
        c.domande.chiedi({QStringLiteral("Il rapporto si scrive in un file .pdf o .html."),
                          {},
                          Icona::Esclamazione,
                          Pulsanti::Ok});
        return;
    }
    const files::Esito esito = [&] {
        const Attesa occupato;
        return rapporto::scriviRapporto(schedaDellaFinestra(c.documento),
                                        QDateTime::currentDateTime(), *scelto);
    }();
    if (esito != files::Esito::Ok) {
        c.file.segnalaErrore(esito, *scelto);
        return;
    }
    c.superficie.mostraNellaBarra(
        QStringLiteral("Rapporto scritto in %1").arg(QDir::toNativeSeparators(*scelto)));
}

// The same sheet on paper.
void stampaRapporto(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    c.superficie.stampaScheda(schedaDellaFinestra(c.documento));
}

void anteprimaRapporto(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    c.superficie.anteprimaScheda(schedaDellaFinestra(c.documento));
}

void informazioni(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraInformazioni();
}

} // namespace app::comandi
