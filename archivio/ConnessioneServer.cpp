/*
 * Rewrites a statement's placeholders for the server and runs it through the connection, keeping
 * the rows for reading one by one. prepare empties the bound values, so it comes before them.
 */
#include "ConnessioneServer.h"

#include <utility>

namespace archivio {

// "?" becomes $1, $2, ... outside quoted texts and names.
void RichiestaServer::prepare(const QString& sql) {
    sql_.clear();
    valori_.clear();
    int n = 0;
    QChar tra;
    for (const QChar c : sql) {
        if (!tra.isNull()) {
            // A doubled quote closes and reopens the text, so the ? in 'it''s?' stays.
            tra = c == tra ? QChar() : tra;
            sql_ += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tra = c;
            sql_ += c;
        } else if (c == QLatin1Char('?')) {
            sql_ += QLatin1Char('$') + QString::number(++n);
        } else {
            sql_ += c;
        }
    }
}

bool RichiestaServer::exec() {
    righe_.clear();
    riga_ = -1;
    const QVariantList valori = std::exchange(valori_, {});
    return c_.esegui(sql_, valori, &righe_, &toccate_);
}

} // namespace archivio
