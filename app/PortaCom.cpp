#include "PortaCom.h"

#include <QSettings>

namespace app {

namespace {
constexpr int kPrimaPorta = 1;
constexpr int kUltimaPorta = 6;
} // namespace

int caricaPortaCom() {
    // The store's application "Koraline" is the top level of the per-user settings.
    QSettings impostazioni(QSettings::UserScope, QStringLiteral("Koraline"));
    const QString valore =
        impostazioni.value(QStringLiteral("Default/COM port")).toString().trimmed();
    bool ok = false;
    const int porta = valore.toInt(&ok);
    return ok && porta >= kPrimaPorta && porta <= kUltimaPorta ? porta : kPrimaPorta;
}

QString testoPortaCom(int portaCom) {
    return QStringLiteral(" Porta seriale COM") + QString::number(portaCom);
}

} // namespace app
