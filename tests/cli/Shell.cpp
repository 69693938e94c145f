#include "Shell.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

Esecuzione attendi(QProcess& p) {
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

// The programs a test starts keep their settings and their data (the installations archive)
// in folders of the test's own, never in the user's, also when the test runs outside CTest. A
// script may still name other folders.
void impostazioniProprie(QProcess& p) {
    static QTemporaryDir cartella;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), cartella.path());
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), cartella.filePath(QStringLiteral("dati")));
#ifdef Q_OS_WIN
    // The registry is nobody's folder: the program's own switch to INI files.
    ambiente.insert(QStringLiteral("PROGRAMMATORE_IMPOSTAZIONI"), cartella.path());
    ambiente.insert(QStringLiteral("PROGRAMMATORE_DATI"),
                    cartella.filePath(QStringLiteral("dati")));
#endif
    p.setProcessEnvironment(ambiente);
}

} // namespace

void avvia(QProcess& p, const QStringList& argomenti) {
    impostazioniProprie(p);
    p.start(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), argomenti);
}

Esecuzione esegui(const QStringList& argomenti, const QString& erroreSu) {
    QProcess p;
    impostazioniProprie(p);
    if (!erroreSu.isEmpty())
        p.setStandardErrorFile(erroreSu, QIODevice::Append);
    p.start(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), argomenti);
    return attendi(p);
}

Esecuzione eseguiDaShell(const QString& script, const QStringList& argomenti,
                         const QString& cartella) {
#ifdef Q_OS_WIN
    // A POSIX shell found there (Git's, or Linux's own under wine) cannot start Windows
    // programs as one starts them on POSIX, and its ulimit and byte names mean nothing there.
    Q_UNUSED(script)
    Q_UNUSED(argomenti)
    Q_UNUSED(cartella)
    return {kShellAssente, {}, {}};
#else
    const QString shell = QStringLiteral("/bin/sh");
    if (!QFile::exists(shell))
        return {kShellAssente, {}, {}};
    QProcess p;
    impostazioniProprie(p);
    p.setWorkingDirectory(cartella);
    p.start(shell,
            QStringList{QStringLiteral("-c"), script, QStringLiteral(PROGRAMMATORE_ESEGUIBILE)} +
                argomenti);
    return attendi(p);
#endif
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
