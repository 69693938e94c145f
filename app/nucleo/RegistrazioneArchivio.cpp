#include "RegistrazioneArchivio.h"

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "RegistraSequenza.h"

namespace app {

namespace {

constexpr QLatin1String kChiave("Programmatore59347/RegistraNellArchivio");

} // namespace

bool registrazioneAttiva() {
    return impostazioni::archivioUtente().value(kChiave, true).toBool();
}

void setRegistrazioneAttiva(bool attiva) {
    impostazioni::archivioUtente().setValue(kChiave, attiva);
}

QString registraNellArchivio(const editor::Valori& valori, bool verifica,
                             const ProgrammazioneVerificata::Resoconto& resoconto) {
    if (!registrazioneAttiva())
        return QString();
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può scrivere") : a.avviso();
    const archivio::DatiCliente cliente = archivio::datiCliente(valori);
    const QString codice = valori.testo(editor::Testo::txtCodice);
    const QList<archivio::Impianto> adatti = a.adatti(codice, cliente.nome);
    const std::optional<archivio::Impianto> impianto =
        adatti.isEmpty() ? a.creaImpianto(cliente, codice) : adatti.first();
    if (!impianto || !registraSequenza(a, impianto->id, valori,
                                       verifica ? archivio::Tipo::ProgrammazioneVerificata
                                                : archivio::Tipo::Programmazione,
                                       resoconto))
        return a.errore();
    return QString();
}

QString registraRipristino(const QUuid& impianto, const editor::Valori& valori,
                           const ProgrammazioneVerificata::Resoconto& resoconto) {
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può scrivere") : a.avviso();
    return registraSequenza(a, impianto, valori, archivio::Tipo::Ripristino, resoconto)
               ? QString()
               : a.errore();
}

} // namespace app
