/*
 * Brings finished runs into the user's archive and returns a text for the user, empty when there
 * is nothing to report. Most entry points pass registraInImpianto() a function that writes the
 * records; it opens the archive, settles the installation and only then calls that function.
 * registraRipristino() already knows its installation and goes straight to registraSequenza(). The
 * archive is opened anew for each call, so no state is shared here but the stored on/off setting.
 */
#include "RegistrazioneArchivio.h"

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "ImmagineArchiviata.h"
#include "RegistraSequenza.h"
#include "SceltaImpianto.h"
#include "Scrittura.h"
#include "Tecnico.h"

#include <functional>
#include <optional>

namespace app {

namespace {

// The user's choice is stored under this key: with another one it would no longer be found and
// recording would be on again.
constexpr QLatin1String kChiave("Programmatore59347/RegistraNellArchivio");

} // namespace

bool registrazioneAttiva() {
    // Recording is on until the user has switched it off.
    return impostazioni::archivioUtente().value(kChiave, true).toBool();
}

void setRegistrazioneAttiva(bool attiva) {
    impostazioni::archivioUtente().setValue(kChiave, attiva);
}

namespace {

using Noto = std::function<std::optional<QUuid>(const archivio::Archivio&)>;

// `registra` puts the records into the installation `noto` knows, or else that of the
// programming's unit code and customer (or of the code alone), asking the user when none or
// several fit.
template <typename Registra>
QString registraInImpianto(const editor::Valori& valori, bool soloCodice, const QString& operazione,
                           editor::Domande& domande, Registra registra, const Noto& noto = {}) {
    // Tested before anything else, so that with recording off no archive is opened and no question
    // asked.
    if (!registrazioneAttiva())
        return QString();
    // The unit has been touched: an archive that only reads still finds the installation, and
    // the records it refuses wait beside it.
    archivio::Archivio a;
    // Only Chiuso stops here. The fixed text stands in for a missing notice, since an empty result
    // would read as success.
    if (a.apri(archivio::percorsoPredefinito()) == archivio::Stato::Chiuso)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può aprire") : a.avviso();
    // An empty `noto` must not be called, hence the test. A known installation also skips both
    // questions below.
    if (const std::optional<QUuid> id = noto ? noto(a) : std::nullopt)
        return registra(a, archivio::Destinazione(*id)) ? QString() : a.errore();
    const ImpiantoScelto scelto = scegliImpianto(a, valori, soloCodice, operazione, domande);
    if (scelto.id.isNull())
        return scelto.errore; // empty when the user chose not to record
    // Asked after the choice, so that a user who declines is not bothered, and before `registra`,
    // because registraCorsa() puts the author into each record.
    chiediTecnicoUnaVolta(domande);
    return registra(a, scelto.destinazione()) ? QString() : a.errore();
}

// What the user is asked to record, as "In quale registrare ...?" ends.
QString testoOperazione(archivio::Tipo tipo) {
    // The texts carry their article because they are set into the middle of a question; a plain
    // programming takes the default.
    switch (tipo) {
    case archivio::Tipo::Ripristino:
        return QStringLiteral("il ripristino della copia di sicurezza");
    case archivio::Tipo::ProgrammazioneVerificata:
        return QStringLiteral("la programmazione verificata");
    case archivio::Tipo::Lettura:
        return QStringLiteral("la lettura");
    default:
        return QStringLiteral("la programmazione");
    }
}

} // namespace

// `tipo` must agree with the sequence that ran: for anything but Programmazione a success is
// recorded with immagineVerifica, which only a completed check fills in.
QString registraNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                             const ProgrammazioneVerificata::Resoconto& resoconto,
                             editor::Domande& domande) {
    // Leaves before the user could be asked where to put a sequence that has no records.
    if (!sequenzaDaRegistrare(resoconto))
        return QString();
    // A verified programming with a saved copy gives "la copia di sicurezza e la programmazione
    // verificata", as both go into the same installation.
    const QString operazione =
        resoconto.copia.isEmpty()
            ? testoOperazione(tipo)
            : QStringLiteral("la copia di sicurezza e ") + testoOperazione(tipo);
    return registraInImpianto(valori, false, operazione, domande,
                              [&](archivio::Archivio& a, const archivio::Destinazione& dove) {
                                  return registraSequenza(a, dove, valori, tipo, resoconto);
                              });
}

QString registraRipristinoCopia(const editor::Valori& valori,
                                const image::ImmagineMemoria& immagine,
                                const ProgrammazioneVerificata::Resoconto& resoconto,
                                editor::Domande& domande) {
    if (!sequenzaDaRegistrare(resoconto))
        return QString();
    // Prepared in the archive's own forms, so that impiantoDellaCopia() can look for a stored copy
    // by either; when it finds none, the usual search and question follow.
    const QByteArray record = files::recordDa(valori);
    const QByteArray byte = archivio::immagineInByte(immagine);
    return registraInImpianto(
        valori, false, testoOperazione(archivio::Tipo::Ripristino), domande,
        [&](archivio::Archivio& a, const archivio::Destinazione& dove) {
            return registraSequenza(a, dove, valori, archivio::Tipo::Ripristino, resoconto);
        },
        [&](const archivio::Archivio& a) {
            return a.impiantoDellaCopia(archivio::datiCliente(valori).nome, record, byte);
        });
}

QString registraCorsaNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                                  archivio::Esito esito, const image::ImmagineMemoria& immagine,
                                  editor::Domande& domande, const QString& interruzione) {
    return registraInImpianto(
        valori, tipo == archivio::Tipo::Lettura, testoOperazione(tipo), domande,
        [&](archivio::Archivio& a, const archivio::Destinazione& dove) {
            return registraCorsa(a, dove, tipo, esito, valori, &immagine, interruzione);
        });
}

// No test of sequenzaDaRegistrare() is needed: for a sequence that touched nothing
// registraSequenza() writes no record and returns true, which gives an empty text here.
QString registraRipristino(const QUuid& impianto, const editor::Valori& valori,
                           const ProgrammazioneVerificata::Resoconto& resoconto) {
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) == archivio::Stato::Chiuso)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può aprire") : a.avviso();
    return registraSequenza(a, impianto, valori, archivio::Tipo::Ripristino, resoconto)
               ? QString()
               : a.errore();
}

} // namespace app
