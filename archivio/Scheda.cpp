/*
 * Builds the record of a customer card and brings an installation's row in line with its cards.
 * recordScheda() puts the customer's data into a programming record; riallineaScheda() goes the
 * other way, reading the stored cards and rewriting the customer fields, the label and the search
 * text. The label is not part of the record: it is found among a card's differences, under the
 * name nomeEtichetta() gives.
 */
#include "Scheda.h"

#include "CampiCliente.h"
#include "DatiProgrammazione.h"
#include "Lettura.h"
#include "Ricerca.h"
#include "Scrittura.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace archivio {

namespace {

using editor::Testo;

// A null text would bind as NULL.
QString nonNullo(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

// The label a card's differences set, if they set one.
std::optional<QString> etichettaImpostata(const QString& differenze) {
    // Text that is no JSON array gives an empty one, hence no label. A label set to empty is
    // different: it comes back as a value, and so clears the label in the row.
    const QJsonArray a = QJsonDocument::fromJson(differenze.toUtf8()).array();
    for (const auto& v : a) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("nome")).toString() == nomeEtichetta())
            return o.value(QStringLiteral("dopo")).toString();
    }
    return std::nullopt;
}

} // namespace

QString nomeEtichetta() {
    return QStringLiteral("Etichetta dell'impianto");
}

QByteArray recordScheda(const QByteArray& base, const DatiCliente& cliente, const QString& codice) {
    editor::DatiProgrammazione d;
    // `codice` is used only when there is no readable base; otherwise the code in the base stays,
    // and only the customer's fields are replaced.
    if (base.isEmpty() || files::leggiRecord(d, base) != files::Esito::Ok)
        d.setTesto(Testo::txtCodice, codice);
    for (const CampoCliente& c : campiCliente())
        d.setTesto(c.testo, cliente.*c.valore);
    return files::recordDa(d.valori());
}

bool riallineaScheda(QSqlDatabase& db, const QString& impianto, QSqlError& errore) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Newest first; the id settles cards with the same time, so that the result does not vary
    // between runs.
    q.prepare(QStringLiteral("SELECT record, differenze FROM registrazioni WHERE impianto = ? "
                             "AND tipo = ? ORDER BY quando DESC, id DESC"));
    q.addBindValue(impianto);
    q.addBindValue(static_cast<int>(Tipo::Scheda));
    if (!q.exec()) {
        errore = q.lastError();
        return false;
    }
    // An installation without cards keeps its row as it is, which is no failure.
    if (!q.next())
        return true;
    editor::DatiProgrammazione d;
    if (files::leggiRecord(d, q.value(0).toByteArray()) != files::Esito::Ok)
        return true; // a record the archive refuses never gets here
    Impianto i;
    i.cliente = datiCliente(d.valori());
    std::optional<QString> etichetta = etichettaImpostata(q.value(1).toString());
    // Customer data come from the newest card alone, the label from the newest card that set one.
    // If the last card changed only the phone and the one before set "Casa", the label is "Casa".
    while (!etichetta && q.next())
        etichetta = etichettaImpostata(q.value(1).toString());
    q.finish();

    QSqlQuery attuale(db);
    attuale.prepare(QStringLiteral("SELECT codice, etichetta FROM impianti WHERE id = ?"));
    attuale.addBindValue(impianto);
    if (!attuale.exec()) {
        errore = attuale.lastError();
        return false;
    }
    if (!attuale.next())
        return true;
    // The code is not written back, but testoRicercabile() needs it.
    i.codice = attuale.value(0).toString();
    // When no card ever set a label, the one in the row is kept.
    i.etichetta = etichetta.value_or(attuale.value(1).toString());
    attuale.finish();

    QStringList assegnazioni;
    for (const CampoCliente& c : campiCliente())
        assegnazioni << QStringLiteral("%1 = ?").arg(QLatin1String(c.colonna));
    QSqlQuery u(db);
    // The values must be bound in the order of the placeholders: the customer fields as
    // campiCliente() lists them, then label, search text and id. Both loops walk the same table,
    // which keeps columns and values paired.
    u.prepare(QStringLiteral("UPDATE impianti SET %1, etichetta = ?, ricerca = ? WHERE id = ?")
                  .arg(assegnazioni.join(QStringLiteral(", "))));
    for (const CampoCliente& c : campiCliente())
        u.addBindValue(nonNullo(i.cliente.*c.valore));
    u.addBindValue(nonNullo(i.etichetta));
    // Computed from the values being written; left as it was, searches would still find the
    // installation by its former data.
    u.addBindValue(testoRicercabile(i));
    u.addBindValue(impianto);
    if (!u.exec()) {
        errore = u.lastError();
        return false;
    }
    return true;
}

} // namespace archivio
