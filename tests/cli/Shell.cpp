#include "Shell.h"

#include <QFile>
#include <QProcess>

namespace {

Esecuzione lancia(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    Esecuzione e;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.stato = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.out = p.readAllStandardOutput();
    e.err = p.readAllStandardError();
    return e;
}

} // namespace

Esecuzione esegui(const QStringList& argomenti) {
    return lancia(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), argomenti);
}

Esecuzione eseguiConLimiteFile(int kilobyte, const QStringList& argomenti) {
    // ulimit -f counts blocks of 512 bytes in a POSIX shell.
    const QString comando =
        QStringLiteral("trap '' XFSZ; ulimit -f %1 && exec \"$0\" \"$@\"").arg(kilobyte * 2);
    return lancia(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), comando,
                                                         QStringLiteral(PROGRAMMATORE_ESEGUIBILE)} +
                                                 argomenti);
}

void riempi(editor::DatiProgrammazione& d) {
    using namespace editor;
    d.setTesto(Testo::txtNome, QStringLiteral("Rossi Mario"));
    d.setTesto(Testo::txtNote, QStringLiteral("riga 1\r\nriga \\2\t"));
    d.setTesto(Testo::txtNumero, 3, QStringLiteral("0212345P6"));
    d.setTesto(Testo::txtSMS, 9, QString::fromUtf8("Linea assente: città"));
    d.setTesto(Testo::txtAllarme, 2, QStringLiteral("3A"));
    d.seleziona(Opzione::optPulse);
    d.seleziona(Opzione::optScOn);
    d.setSpunta(Spunta::chkScarsoCredito, Spuntato);
    d.setSpunta(Spunta::chkS8, 7, Spuntato);
    d.setIndice(Lista::cmbFormatoDati, 4);
    d.setIndice(Lista::cmbSegnalazione1, 2);
}

QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scriviFile(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}
