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

namespace {

// `registra` puts the records into the installation of the programming's unit code and
// customer (or of the code alone): the newest of several, a new one when none fits.
template <typename Registra>
QString registraInImpianto(const editor::Valori& valori, bool soloCodice, Registra registra) {
    if (!registrazioneAttiva())
        return QString();
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può scrivere") : a.avviso();
    const archivio::DatiCliente cliente = archivio::datiCliente(valori);
    const QString& codice = valori.testo(editor::Testo::txtCodice);
    const QList<archivio::Impianto> adatti =
        soloCodice ? a.conCodice(codice) : a.adatti(codice, cliente.nome);
    const std::optional<archivio::Impianto> impianto =
        adatti.isEmpty() ? a.creaImpianto(cliente, codice) : adatti.first();
    if (!impianto || !registra(a, impianto->id))
        return a.errore();
    return QString();
}

} // namespace

QString registraNellArchivio(const editor::Valori& valori, bool verifica,
                             const ProgrammazioneVerificata::Resoconto& resoconto) {
    return registraInImpianto(valori, false, [&](archivio::Archivio& a, const QUuid& impianto) {
        return registraSequenza(a, impianto, valori,
                                verifica ? archivio::Tipo::ProgrammazioneVerificata
                                         : archivio::Tipo::Programmazione,
                                resoconto);
    });
}

QString registraCorsaNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                                  archivio::Esito esito, const image::ImmagineMemoria& immagine) {
    return registraInImpianto(valori, tipo == archivio::Tipo::Lettura,
                              [&](archivio::Archivio& a, const QUuid& impianto) {
                                  return registraCorsa(a, impianto, tipo, esito, valori, &immagine);
                              });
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
