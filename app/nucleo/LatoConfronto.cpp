/*
 * Supplies the wording of the comparison window for each kind of other side.
 */
#include "LatoConfronto.h"

namespace app {

LatoConfronto latoFile(const QString& nomeFile) {
    return {QStringLiteral("Nel file %1").arg(nomeFile), QStringLiteral("il file %1").arg(nomeFile),
            QStringLiteral("Prendi i valori del file")};
}

LatoConfronto latoPeriferica() {
    return {QStringLiteral("Nella periferica"), QStringLiteral("la periferica"),
            QStringLiteral("Prendi i valori della periferica")};
}

// B is the other side and fills the first three fields; A replaces the "Nella finestra" defaults
// that the other two functions leave. The empty button text goes with taking no values.
LatoConfronto latoRegistrazioni(const QString& quandoA, const QString& quandoB) {
    return {QStringLiteral("Registrazione del %1").arg(quandoB),
            QStringLiteral("quella del %1").arg(quandoB), QString(),
            QStringLiteral("Registrazione del %1").arg(quandoA),
            QStringLiteral("la registrazione del %1").arg(quandoA)};
}

} // namespace app
