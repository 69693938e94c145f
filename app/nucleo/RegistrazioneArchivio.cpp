#include "RegistrazioneArchivio.h"

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "RegistraSequenza.h"
#include "SceltaImpianto.h"
#include "Tecnico.h"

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
// customer (or of the code alone), asking the user when none or several fit.
template <typename Registra>
QString registraInImpianto(const editor::Valori& valori, bool soloCodice, const QString& operazione,
                           editor::Domande& domande, Registra registra) {
    if (!registrazioneAttiva())
        return QString();
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return a.avviso().isEmpty() ? QStringLiteral("l'archivio non si può scrivere") : a.avviso();
    const ImpiantoScelto scelto = scegliImpianto(a, valori, soloCodice, operazione, domande);
    if (scelto.id.isNull())
        return scelto.errore; // empty when the user chose not to record
    chiediTecnicoUnaVolta(domande);
    return registra(a, scelto.id) ? QString() : a.errore();
}

// What the user is asked to record, as "In quale registrare ...?" ends.
QString testoOperazione(archivio::Tipo tipo) {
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

QString registraNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                             const ProgrammazioneVerificata::Resoconto& resoconto,
                             editor::Domande& domande) {
    if (!sequenzaDaRegistrare(resoconto))
        return QString();
    const QString operazione =
        resoconto.copia.isEmpty()
            ? testoOperazione(tipo)
            : QStringLiteral("la copia di sicurezza e ") + testoOperazione(tipo);
    return registraInImpianto(valori, false, operazione, domande,
                              [&](archivio::Archivio& a, const QUuid& impianto) {
                                  return registraSequenza(a, impianto, valori, tipo, resoconto);
                              });
}

QString registraCorsaNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                                  archivio::Esito esito, const image::ImmagineMemoria& immagine,
                                  editor::Domande& domande) {
    return registraInImpianto(valori, tipo == archivio::Tipo::Lettura, testoOperazione(tipo),
                              domande, [&](archivio::Archivio& a, const QUuid& impianto) {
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
