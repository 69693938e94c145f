#include "Unioni.h"

#include "Scheda.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace archivio {

namespace {

// What the record's first difference names.
QString riferimento(const QString& differenze) {
    const QJsonArray a = QJsonDocument::fromJson(differenze.toUtf8()).array();
    return a.isEmpty() ? QString() : a.first().toObject().value(QStringLiteral("rif")).toString();
}

bool esegui(QSqlQuery& q, QSqlError& errore) {
    if (q.exec())
        return true;
    errore = q.lastError();
    return false;
}

// Every join again, oldest first: one that would close a ring (the installation taken in
// already holds, through other joins, the one that takes it) is left out, so every laptop ends
// with the same tree whatever order the joins came in. The installation that stays shows the
// newest activity of those it took in.
bool riallineaUnioni(QSqlDatabase& db, QSqlError& errore) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The partial index holds only these kinds.
    q.prepare(QStringLiteral("SELECT impianto, differenze FROM registrazioni WHERE tipo >= 7 "
                             "AND tipo = ? ORDER BY quando, id"));
    q.addBindValue(static_cast<int>(Tipo::Unione));
    if (!esegui(q, errore))
        return false;
    QHash<QString, QString> in; // the installation taken in -> the one that took it
    QList<std::pair<QString, QString>> ordine;
    while (q.next()) {
        const QString tenuto = q.value(0).toString();
        const QString unito = riferimento(q.value(1).toString());
        if (unito.isEmpty() || unito == tenuto || in.contains(unito))
            continue;
        QString radice = tenuto;
        while (in.contains(radice) && radice != unito)
            radice = in.value(radice);
        if (radice == unito)
            continue; // a ring
        in.insert(unito, tenuto);
        ordine.append({unito, tenuto});
    }
    q.finish();
    QSqlQuery svuota(db);
    svuota.prepare(QStringLiteral("DELETE FROM unioni"));
    if (!esegui(svuota, errore))
        return false;
    for (const auto& [unito, tenuto] : ordine) {
        QSqlQuery i(db);
        i.prepare(QStringLiteral("INSERT INTO unioni (assorbito, impianto) VALUES (?, ?)"));
        i.addBindValue(unito);
        i.addBindValue(tenuto);
        QSqlQuery a(db);
        a.prepare(QStringLiteral("UPDATE impianti SET attivita = max(attivita, "
                                 "(SELECT attivita FROM impianti WHERE id = ?)) WHERE id = ?"));
        a.addBindValue(unito);
        a.addBindValue(tenuto);
        if (!esegui(i, errore) || !esegui(a, errore))
            return false;
    }
    return true;
}

// The record goes where its newest move took it.
bool registraSpostamento(QSqlDatabase& db, const QString& impianto, const QString& quando,
                         const QString& differenze, QSqlError& errore) {
    const QString registrazione = riferimento(differenze);
    if (registrazione.isEmpty())
        return true;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO spostamenti (registrazione, impianto, quando) "
                             "VALUES (?, ?, ?) ON CONFLICT (registrazione) DO UPDATE SET "
                             "impianto = excluded.impianto, quando = excluded.quando "
                             "WHERE excluded.quando > spostamenti.quando"));
    q.addBindValue(registrazione);
    q.addBindValue(impianto);
    q.addBindValue(quando);
    return esegui(q, errore);
}

} // namespace

QString nomeUnione() {
    return QStringLiteral("Impianto unito");
}

QString nomeSpostamento() {
    return QStringLiteral("Registrazione spostata");
}

bool dopoLAggiunta(QSqlDatabase& db, Tipo tipo, const QString& impianto, const QString& quando,
                   const QString& differenze, QSqlError& errore) {
    switch (tipo) {
    case Tipo::Scheda:
        return riallineaScheda(db, impianto, errore);
    case Tipo::Unione:
        return riallineaUnioni(db, errore);
    case Tipo::Spostamento:
        return registraSpostamento(db, impianto, quando, differenze, errore);
    default:
        return true;
    }
}

} // namespace archivio
