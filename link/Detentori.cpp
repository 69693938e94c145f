/*
 * Turns what is known of a port's holders into the services to suspect and into Italian sentences
 * for the user, without querying the system itself.
 */
#include "Detentori.h"

namespace comunicazione {

QStringList serviziSospetti(const Detentori& detentori) {
    static const QStringList kServizi{QStringLiteral("ModemManager"), QStringLiteral("brltty")};
    QStringList sospetti;
    // Walking the fixed list, not the processes, names a service once however many of its
    // processes hold the port.
    for (const QString& servizio : kServizi) {
        bool tiene = detentori.nonEsaminati.contains(servizio);
        for (const ProcessoDetentore& p : detentori.processi)
            tiene = tiene || p.programma == servizio;
        if (tiene)
            sospetti.append(servizio);
    }
    return sospetti;
}

QString testoDetentori(const QString& dispositivo, const QList<ProcessoDetentore>& processi) {
    if (processi.isEmpty())
        return {};
    QStringList chi;
    // A process without a name is still listed by number: "minicom (processo 812), processo 900".
    for (const ProcessoDetentore& p : processi)
        chi.append(p.programma.isEmpty()
                       ? QStringLiteral("processo %1").arg(p.pid)
                       : QStringLiteral("%1 (processo %2)").arg(p.programma).arg(p.pid));
    // Both values go in with one call, so a "%2" inside the device name is not replaced.
    return QStringLiteral("La porta %1 è aperta anche da: %2.")
        .arg(dispositivo, chi.join(QStringLiteral(", ")));
}

QString testoAltroUtente(const QString& dispositivo) {
    return QStringLiteral("La porta %1 è aperta anche da un programma di un altro utente.")
        .arg(dispositivo);
}

} // namespace comunicazione
