#include "MisuraMemoria.h"

#include "Sistema.h"

#include <QTemporaryDir>

namespace bench {

void misuraMemoria(Tabella& tabella) {
    constexpr double kObiettivoMiB = 45;
    // Its own settings and data folders, so that the run neither reads nor writes the user's
    // port or archive (a first start makes the archive in its data folder).
    QTemporaryDir impostazioni;
    QTemporaryDir dati;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), impostazioni.path());
    ambiente.insert(QStringLiteral("PROGRAMMATORE_DATI"), dati.path());
    const auto mib = piccoMemoriaDopoAvvio(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), ambiente);
    const QString misura = QStringLiteral("memory: peak resident after start-up");
    const QString obiettivo = QStringLiteral("<= 45 MiB");
    if (!mib) {
        tabella.aggiungi({misura, QStringLiteral("not measured"), obiettivo, false});
        return;
    }
    tabella.aggiungi(
        {misura, numero(*mib) + QStringLiteral(" MiB"), obiettivo, *mib <= kObiettivoMiB});
}

} // namespace bench
