/*
 * Names, finds and lists the backup copies of a unit's programming. The file name is the only
 * record of when a copy was made, so nome() builds names and nomeCopia() parses them back; the two
 * must change together. percorsoNuovaCopia() cleans the code and leaves percorsoLibero() to find a
 * free name, while elencoCopie() takes the time from the name and the code and customer from the
 * contents. No state is kept: the folder is looked at afresh on each call.
 */
#include "CopieSicurezza.h"

#include "CartellaDati.h"
#include "FileImmagine.h"
#include "FileProgrammazione.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

namespace app {

namespace {

const QString kFormatoNome = QStringLiteral("yyyy-MM-dd_hh-mm-ss");

// periferica_0042_2026-12-20_08-17-39.krl, with _2, _3 ... for more copies in the same second;
// the code may be missing (copies named before it was part of the name).
const QRegularExpression& nomeCopia() {
    // Group 1 is the code, 2 the time, 3 the suffix: periferica_0042_2026-12-20_08-17-39_2.krl
    // gives "0042", "2026-12-20_08-17-39" and "2". Group 1 admits the hyphen because
    // "senza-codice" has one.
    static const QRegularExpression re(
        QStringLiteral("^periferica_(?:([0-9A-Za-z-]+)_)?(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-"
                       "\\d{2})(?:_(\\d+))?\\.krl$"));
    return re;
}

// Keeps ASCII letters and digits only, so "00 42/b" becomes "0042b". Dropping the underscore
// matters too: it separates the parts of the name.
QString codiceNelNome(const QString& codice) {
    QString r;
    for (const QChar c : codice)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            r += c;
    return r.isEmpty() ? QStringLiteral("senza-codice") : r;
}

QString nome(const QString& prefisso, const QDateTime& quando, int progressivo,
             const QString& estensione) {
    const QString base = prefisso + quando.toString(kFormatoNome);
    return progressivo <= 1 ? base + estensione
                            : base + QStringLiteral("_%1").arg(progressivo) + estensione;
}

} // namespace

QString cartellaDati() {
    return impostazioni::cartellaDati();
}

QString cartellaCopie() {
    return QDir(cartellaDati()).filePath(QStringLiteral("copie"));
}

bool cartellaScrivibile(const QString& cartella) {
    if (!QDir().mkpath(cartella))
        return false;
    // Permissions alone do not tell (an administrator passes them, a full or read-only disk
    // does not show in them): a file that can be made says it.
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral("prova-XXXXXX")));
    // The write may stay in a buffer, so only flush() shows a full disk. The trial file is removed
    // when `prova` goes out of scope.
    return prova.open() && prova.write("x", 1) == 1 && prova.flush();
}

QList<Copia> elencoCopie(const QString& cartella) {
    struct Voce {
        Copia copia;
        int progressivo;
    };
    QList<Voce> voci;
    const QStringList nomi =
        QDir(cartella).entryList({QStringLiteral("periferica_*.krl")}, QDir::Files);
    for (const QString& n : nomi) {
        const QRegularExpressionMatch m = nomeCopia().match(n);
        if (!m.hasMatch())
            continue;
        // The pattern only counts digits; a month 13 passes it and is turned away here.
        const QDateTime quando = QDateTime::fromString(m.captured(2), kFormatoNome);
        if (!quando.isValid())
            continue;
        const QString percorso = QDir(cartella).filePath(n);
        // The code and the customer as the copy holds them; a copy that does not read shows
        // the code of its name.
        editor::DatiProgrammazione dati;
        const bool letta = files::Carica_Dati(dati, percorso) == files::Esito::Ok;
        // A name without a suffix gives an empty capture, which toInt() reads as 0 and qMax raises
        // to 1, the number nome() leaves unwritten.
        voci.append({{percorso, quando,
                      letta ? dati.valori().testo(editor::Testo::txtCodice) : m.captured(1),
                      letta ? dati.valori().testo(editor::Testo::txtNome) : QString(),
                      QFileInfo::exists(files::percorsoImmagine(percorso))},
                     qMax(1, m.captured(3).toInt())});
    }
    // Within the same second the higher suffix is the later copy. Compared as numbers, _10 comes
    // before _9, which the order of the names would not give.
    std::sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) {
        return a.copia.quando != b.copia.quando ? a.copia.quando > b.copia.quando
                                                : a.progressivo > b.progressivo;
    });
    QList<Copia> copie;
    for (const Voce& v : voci)
        copie.append(v.copia);
    return copie;
}

QString percorsoLibero(const QString& cartella, const QString& prefisso, const QDateTime& quando,
                       const QString& estensione) {
    const QDir d(cartella);
    int progressivo = 1;
    // With the plain name and _2 taken, this stops at _3.
    while (QFileInfo::exists(d.filePath(nome(prefisso, quando, progressivo, estensione))))
        ++progressivo;
    return d.filePath(nome(prefisso, quando, progressivo, estensione));
}

QString percorsoNuovaCopia(const QString& cartella, const QString& codice,
                           const QDateTime& quando) {
    return percorsoLibero(cartella, QStringLiteral("periferica_%1_").arg(codiceNelNome(codice)),
                          quando, QStringLiteral(".krl"));
}

bool eCopiaSicurezza(const QString& percorso, const QString& cartella) {
    // The canonical form resolves links and "..", so one folder reached by two paths compares
    // equal. It is empty for a folder that does not exist, hence the check below: two missing
    // folders would otherwise match.
    const QString qui = QFileInfo(QFileInfo(percorso).absolutePath()).canonicalFilePath();
    return !qui.isEmpty() && qui == QFileInfo(cartella).canonicalFilePath();
}

QString testoDataOra(const QDateTime& quando) {
    return quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace app
