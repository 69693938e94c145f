/*
 * Collects the .krl files under a folder, and the entries it had to pass over, with opendir, lstat
 * and stat. Visita carries each entry in two forms: the exact bytes, which the system calls need,
 * and an escaped text for the user. cartella lists a folder and hands each name to voce, which
 * calls cartella again for a real subfolder, files the entry in one of two lists or drops it.
 * fileDaImportare starts the walk and sorts both lists.
 */
#include "CartellaDaImportare.h"

#include "ElencoValori.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

// The folder read with the system's own calls: Qt's iterator leaves out, without a word, what
// is no file or folder, and a name its encoding cannot hold.

namespace archivio {

namespace {

// A name as bytes, shown as --mostra shows a text; a byte that is no part of a UTF-8 character
// as \xHH.
QString nomeMostrato(const QByteArray& byte) {
    QString r;
    QByteArray valido;
    // Valid characters are gathered and escaped as a run. The run must be closed before each \xHH
    // and at the end, or text would come out in the wrong order or be lost.
    const auto chiudi = [&] {
        r += editor::testoEscapato(QString::fromUtf8(valido));
        valido.clear();
    };
    for (qsizetype i = 0; i < byte.size();) {
        const auto b = static_cast<unsigned char>(byte[i]);
        // The first byte tells how long the character should be: 0xC3 gives 2, 0xE2 gives 3. A
        // continuation byte such as 0x80 cannot start one and gives 0.
        const int lunghezza = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        const QByteArray carattere = byte.mid(i, lunghezza);
        // A character cut short by the end of the name, or one that does not turn back into the
        // same bytes, fails here. Only its first byte is then escaped: 61 FF 62 becomes a\xffb.
        if (lunghezza > 0 && carattere.size() == lunghezza &&
            QString::fromUtf8(carattere).toUtf8() == carattere &&
            !QString::fromUtf8(carattere).contains(QChar::ReplacementCharacter)) {
            valido += carattere;
            i += lunghezza;
            continue;
        }
        chiudi();
        r += QStringLiteral("\\x%1").arg(int(b), 2, 16, QLatin1Char('0'));
        ++i;
    }
    chiudi();
    return r;
}

bool convertibile(const QByteArray& nome) {
    // The result holds paths as QString, so a name must survive the way there and back, or the
    // path would no longer lead to this file.
    return QFile::encodeName(QFile::decodeName(nome)) == nome &&
           !QFile::decodeName(nome).contains(QChar::ReplacementCharacter);
}

bool krl(const QByteArray& nome) {
    return nome.size() > 4 && nome.right(4).toLower() == ".krl";
}

QString tipoDi(mode_t modo) {
    if (S_ISFIFO(modo))
        return QStringLiteral("è una coda (FIFO), non un file");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("è un dispositivo, non un file");
    if (S_ISSOCK(modo))
        return QStringLiteral("è un socket, non un file");
    return QStringLiteral("non è un file regolare");
}

QString causa(int errore) {
    if (errore == ELOOP)
        return QStringLiteral("è un collegamento simbolico che gira in un ciclo");
    if (errore == ENOENT)
        return QStringLiteral("è un collegamento simbolico che non porta a nulla");
    return QStringLiteral("non si può leggere (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(errore)));
}

class Visita {
public:
    CartellaDaImportare r;

    void cartella(const QByteArray& percorso, const QString& mostrato) {
        DIR* d = opendir(percorso.constData());
        if (d == nullptr) {
            salta(mostrato, QStringLiteral("è una cartella che non si può leggere (%1)")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        // The names are read and the folder closed before going down, so a deep tree does not keep
        // one open handle per level.
        QList<QByteArray> nomi;
        while (const dirent* e = readdir(d)) {
            const QByteArray nome(e->d_name);
            if (nome != "." && nome != "..")
                nomi.append(nome);
        }
        closedir(d);
        for (const QByteArray& nome : nomi)
            voce(percorso + '/' + nome, mostrato + QLatin1Char('/') + nomeMostrato(nome), nome);
    }

private:
    void salta(const QString& mostrato, const QString& motivo) {
        r.saltate.append({QDir::toNativeSeparators(mostrato), motivo});
    }

    void voce(const QByteArray& percorso, const QString& mostrato, const QByteArray& nome) {
        struct stat st {};
        // lstat describes the link itself, so a link to a folder is no cartellaVera and cannot
        // lead the walk into a cycle.
        if (lstat(percorso.constData(), &st) != 0) {
            if (krl(nome))
                salta(mostrato, causa(errno));
            return;
        }
        const bool cartellaVera = S_ISDIR(st.st_mode);
        if (!cartellaVera && !krl(nome))
            return; // no programming file by its name: not the import's business
        // A folder stops here too, since the paths below it would all contain the name that cannot
        // be converted.
        if (!convertibile(nome)) {
            salta(mostrato, QStringLiteral("ha un nome che la codifica del sistema non rende"));
            return;
        }
        if (cartellaVera) {
            cartella(percorso, mostrato);
            return;
        }
        // stat overwrites st with the target's data, so the tests below judge what the link leads
        // to.
        if (S_ISLNK(st.st_mode) && stat(percorso.constData(), &st) != 0) {
            salta(mostrato, causa(errno));
            return;
        }
        if (S_ISREG(st.st_mode))
            r.file.append(QFile::decodeName(percorso));
        else if (!S_ISDIR(st.st_mode)) // a link to a folder is not followed
            salta(mostrato, tipoDi(st.st_mode));
    }
};

} // namespace

CartellaDaImportare fileDaImportare(const QString& cartella) {
    Visita v;
    const QString radice = QDir::cleanPath(QDir(cartella).absolutePath());
    v.cartella(QFile::encodeName(radice), editor::testoEscapato(radice));
    v.r.file.sort();
    std::sort(v.r.saltate.begin(), v.r.saltate.end(),
              [](const VoceSaltata& a, const VoceSaltata& b) { return a.nome < b.nome; });
    return v.r;
}

} // namespace archivio
