/*
 * Lists the serial ports the system reports, each with a label to show, and tries a device on the
 * line before storing it as the port. Listing and storing both pass the device through
 * nomeStabile, so the two use the same form of name.
 */
#include "PorteDiSistema.h"

#include "Dispositivo.h"
#include "ErroriPorta.h"
#include "ImpostazioniPorta.h"
#include "Linea.h"

#include <QSerialPortInfo>

namespace comunicazione {

QList<PortaDiSistema> porteDiSistema() {
    QList<PortaDiSistema> porte;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        porte.append({nomeStabile(nomeDispositivo(info)),
                      descrizionePorta(info.manufacturer(), info.description(), info.serialNumber(),
                                       info.portName())});
    return porte;
}

QString descrizionePorta(const QString& fabbricante, const QString& descrizione,
                         const QString& numeroDiSerie, const QString& nome) {
    QStringList parti;
    if (!fabbricante.isEmpty())
        parti << fabbricante;
    // Some adapters report the same text for both fields; it is shown once.
    if (!descrizione.isEmpty() && descrizione != fabbricante)
        parti << descrizione;
    if (!numeroDiSerie.isEmpty())
        parti << QStringLiteral("n/s %1").arg(numeroDiSerie);
    QString testo = parti.join(QStringLiteral(", "));
    // "USB Serial", "123" and "ttyUSB0" give "USB Serial, n/s 123 (ttyUSB0)"; with the name alone,
    // just "ttyUSB0".
    if (!nome.isEmpty())
        testo += (testo.isEmpty() ? QStringLiteral("%1") : QStringLiteral(" (%1)")).arg(nome);
    return testo;
}

std::optional<editor::Messaggio> provaPorta(Linea& porta, int numero, const QString& dispositivo) {
    const QString precedente = porta.dispositivo();
    porta.setDispositivo(dispositivo);
    const EsitoApertura esito = porta.apri();
    DiagnosiApertura diagnosi = porta.diagnosi();
    // PortaSeriale returns GiaAperta before it refreshes its diagnosis, so the result of this open
    // takes precedence.
    diagnosi.esito = esito;
    porta.motivoMancataApertura(); // told here, by the dialog's own message
    porta.chiudi();
    if (esito != EsitoApertura::Aperta) {
        porta.setDispositivo(precedente);
        // Nothing returned means success, so a failure without a message still yields an empty
        // one.
        return messaggioApertura(diagnosi).value_or(editor::Messaggio{});
    }
    // Reached only after a successful open; the line keeps the new device.
    salvaPortaCom(numero);
    legaDispositivo(numero, nomeStabile(dispositivo));
    return std::nullopt;
}

} // namespace comunicazione
