#include "NomeEsportazione.h"

#include <QStringList>

namespace app {

namespace {

// Letters without their accents and digits; every other run of characters one dash, so that
// the name is the same on every system and no character a file name cannot hold gets in.
QString perNome(const QString& testo) {
    QString r;
    bool trattino = false;
    for (const QChar c : testo.normalized(QString::NormalizationForm_KD).toCaseFolded()) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            if (trattino && !r.isEmpty())
                r += QLatin1Char('-');
            r += c;
            trattino = false;
        } else {
            trattino = true;
        }
    }
    return r;
}

} // namespace

QString nomeEsportazione(const QString& cliente, const QString& codice, const QDateTime& quando) {
    QStringList parti;
    for (const QString& p : {perNome(cliente), perNome(codice)})
        if (!p.isEmpty())
            parti << p;
    if (quando.isValid())
        parti << quando.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (parti.isEmpty())
        parti << QStringLiteral("programmazione");
    return parti.join(QLatin1Char('_')) + QStringLiteral(".krl");
}

QString conEstensioneKrl(const QString& percorso) {
    return percorso.endsWith(QStringLiteral(".krl"), Qt::CaseInsensitive)
               ? percorso
               : percorso + QStringLiteral(".krl");
}

} // namespace app
