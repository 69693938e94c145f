/*
 * Builds a throwaway PostgreSQL cluster with initdb and pg_ctl in the temporary folder, then
 * steers the running server through pg_ctl, its pg_hba.conf and signals. The server's programs are
 * run by esegui, which gives up root's rights and leaves a failed program's output in motivo_, so
 * the constructor can return at once with the reason set. avviato_ turns true only when pg_ctl
 * start has succeeded, and the destructor stops nothing without it.
 */
#include "ServerPostgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Debian keeps the server's programs under /usr/lib/postgresql/<version>/bin.
QString cartellaBinari() {
    const QStringList versioni = QDir(QStringLiteral("/usr/lib/postgresql"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // The names are sorted as text and tried from the last: of 15 and 16, 16 goes first. A version
    // folder that lacks either program is passed over.
    for (auto v = versioni.crbegin(); v != versioni.crend(); ++v) {
        QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*v);
        if (QFile::exists(bin + QStringLiteral("/initdb")) &&
            QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

} // namespace

ServerPostgres::ServerPostgres() {
    bin_ = cartellaBinari();
    if (bin_.isEmpty()) {
        binariAssenti_ = true;
        motivo_ = QStringLiteral("initdb e pg_ctl non trovati sotto /usr/lib/postgresql "
                                 "(pacchetto postgresql)");
        return;
    }
    if (geteuid() == 0) {
        const passwd* nessuno = getpwnam("nobody");
        // QTemporaryDir opens its folder to its owner alone, so nobody must own it before initdb
        // can write there.
        if (nessuno == nullptr || chown(QFile::encodeName(cartella_.path()).constData(),
                                        nessuno->pw_uid, nessuno->pw_gid) != 0) {
            motivo_ = QStringLiteral("la cartella del server non passa all'utente nobody");
            return;
        }
    }
    // From 20000 to 59999, as bounded leaves out its upper end. With TCP off, the port only tells
    // the socket's file name in the folder.
    porta_ = 20000 + int(QRandomGenerator::global()->bounded(40000));
    const QString dati = cartella_.filePath(QStringLiteral("dati"));
    if (!esegui(QStringLiteral("initdb"),
                {QStringLiteral("-D"), dati, QStringLiteral("-U"), amministratore(),
                 QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                 QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")}))
        return;
    const QString opzioni = QStringLiteral("-k %1 -p %2 -c listen_addresses= -c fsync=off")
                                .arg(cartella_.path())
                                .arg(porta_);
    // With -w pg_ctl returns once the server is ready, so a test can connect as soon as the
    // constructor ends.
    avviato_ = esegui(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), dati, QStringLiteral("-o"), opzioni,
                       QStringLiteral("-l"), cartella_.filePath(QStringLiteral("server.log")),
                       QStringLiteral("-w"), QStringLiteral("start")});
}

ServerPostgres::~ServerPostgres() {
    // A main process still held by SIGSTOP could not act on the stop request, so it is resumed
    // first.
    if (avviato_)
        sospendiAccettazione(false);
    if (avviato_)
        esegui(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), cartella_.filePath(QStringLiteral("dati")),
                QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                QStringLiteral("stop")});
}

bool ServerPostgres::richiedePassword(const QString& utente) {
    QFile regole(cartella_.filePath(QStringLiteral("dati/pg_hba.conf")));
    if (!regole.open(QIODevice::ReadWrite))
        return false;
    // Read whole before anything is written: the new rule goes over the start of the file, and the
    // old ones are put back behind it.
    const QByteArray prima = regole.readAll();
    // The first line that fits decides.
    regole.seek(0);
    regole.write("local all " + utente.toUtf8() + " scram-sha-256\n" + prima);
    regole.close();
    return esegui(QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), cartella_.filePath(QStringLiteral("dati")),
                   QStringLiteral("reload")});
}

bool ServerPostgres::sospendiAccettazione(bool sospeso) {
    QFile pid(cartella_.filePath(QStringLiteral("dati/postmaster.pid")));
    if (!avviato_ || !pid.open(QIODevice::ReadOnly))
        return false;
    // The first line of postmaster.pid is the main process's id. Text that is no number gives 0,
    // which is refused below, since kill with 0 would signal the test's own process group.
    const pid_t principale = pid.readLine().trimmed().toInt();
    return principale > 0 && kill(principale, sospeso ? SIGSTOP : SIGCONT) == 0;
}

// As the unprivileged account when the test is root; the output goes into the reason.
bool ServerPostgres::esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.setWorkingDirectory(cartella_.path());
    const QString percorso = bin_ + QLatin1Char('/') + programma;
    if (geteuid() == 0)
        p.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"), percorso} +
                    argomenti);
    else
        p.start(percorso, argomenti);
    // False too when the program could not start or still runs after 60 seconds; in that last case
    // p's destructor kills it.
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    motivo_ = QStringLiteral("%1 non riuscito: %2%3")
                  .arg(programma, QString::fromLocal8Bit(p.readAllStandardError()),
                       QString::fromLocal8Bit(p.readAllStandardOutput()));
    return false;
}
