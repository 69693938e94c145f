// Printing the programming sheet through a real CUPS server that the test starts: cupsd in a
// temporary folder, listening only on a socket there, with a PDF printer queue writing into a
// file of that folder; the printed pages' text is read back with pdftotext. The system's CUPS
// (its configuration, spool and port) is never touched: the server's every folder and file is
// the test's, and the programs reach it only through CUPS_SERVER.

#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString kPpdPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

QString eseguibile(const QString& nome) {
    return QStandardPaths::findExecutable(
        nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
}

// A CUPS server of the test's own with one queue, "pdf", the default, whose pages become the
// file stampa.pdf in its folder.
class ServerCups {
public:
    ~ServerCups() {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }

    // Empty when the server runs; otherwise why not.
    QString avvia(const QString& cupsd) {
        if (!cartella_.isValid())
            return QStringLiteral("nessuna cartella temporanea");
        const QDir d(cartella_.path());
        for (const char* sotto : {"spool", "cache", "state", "tmp", "log", "ppd", "ssl", "uscita"})
            d.mkpath(QLatin1String(sotto));
        // As root the filters run as the account "lp": they must reach the folder and write
        // their temporary files and the printed file.
        const auto tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(d.path(), tutti);
        for (const char* aperta : {"tmp", "uscita"})
            QFile::setPermissions(d.filePath(QLatin1String(aperta)),
                                  tutti | QFileDevice::WriteGroup | QFileDevice::WriteOther);
        if (!QFile::copy(kPpdPdf, d.filePath(QStringLiteral("ppd/pdf.ppd"))))
            return QStringLiteral("%1 non copiato").arg(kPpdPdf);
        QString file = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                      "StateDir %1/state\nTempDir %1/tmp\nDataDir "
                                      "/usr/share/cups\nServerBin /usr/lib/cups\n"
                                      "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                      "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                                      "ServerKeychain %1/ssl\nFileDevice Yes\n")
                           .arg(d.path());
        if (geteuid() != 0)
            file += QStringLiteral("User %1\n").arg(qEnvironmentVariable("USER"));
        // The socket in the folder is the only way in: no port at all.
        const QString cupsdConf =
            QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel info\n"
                           "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n"
                           "</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\n"
                           "</Limit>\n</Policy>\n")
                .arg(socket());
        const QString printers = QStringLiteral("<DefaultPrinter pdf>\nInfo PDF di prova\n"
                                                "DeviceURI file://%1\nState Idle\nAccepting Yes\n"
                                                "Shared No\n</DefaultPrinter>\n")
                                     .arg(stampato());
        if (!scriviFile(d.filePath(QStringLiteral("cups-files.conf")), file.toUtf8()) ||
            !scriviFile(d.filePath(QStringLiteral("cupsd.conf")), cupsdConf.toUtf8()) ||
            !scriviFile(d.filePath(QStringLiteral("printers.conf")), printers.toUtf8()))
            return QStringLiteral("configurazione non scritta");
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                             d.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                             d.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted())
            return QStringLiteral("cupsd non avviato");
        return QString();
    }

    bool inAscolto() const { return QFile::exists(socket()); }
    QString socket() const { return cartella_.filePath(QStringLiteral("cups.sock")); }
    QString stampato() const { return cartella_.filePath(QStringLiteral("uscita/stampa.pdf")); }
    QString cartella() const { return cartella_.path(); }
    QByteArray registro() {
        return cupsd_.readAll() + contenuto(cartella_.filePath("log/error_log"));
    }

private:
    QTemporaryDir cartella_;
    QProcess cupsd_;
};

// The printed file's text once the queue has written its PDF whole (the printer's job language
// may follow it): pdftotext reads only a whole PDF.
QString testoStampato(const QString& percorso) {
    if (!contenuto(percorso).contains("%%EOF"))
        return QString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestStampaCups : public QObject {
    Q_OBJECT

    ServerCups server_;

private slots:
    void initTestCase() {
        const QString cupsd = eseguibile(QStringLiteral("cupsd"));
        if (cupsd.isEmpty())
            QSKIP("cupsd non installato (scripts/install-deps.sh)");
        QVERIFY2(QFile::exists(kPpdPdf), "cups-filters manca (scripts/install-deps.sh)");
        QVERIFY2(!eseguibile(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils manca (scripts/install-deps.sh)");
        const QString errore = server_.avvia(cupsd);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        QTRY_VERIFY_WITH_TIMEOUT(server_.inAscolto(), 30000);
        // Every program the test starts asks this server, and reads no client settings of the
        // system's.
        qputenv("CUPS_SERVER", server_.socket().toUtf8());
        qputenv("CUPS_SERVERROOT", server_.cartella().toUtf8());
    }

    // The sheet printed on the default queue and on the queue named: the pages carry the
    // customer, the unit's code, the parameters and the lines to sign.
    void stampaLaScheda_data() {
        QTest::addColumn<QStringList>("coda");
        QTest::newRow("default printer") << QStringList{};
        QTest::newRow("--stampante") << QStringList{"--stampante", "pdf"};
    }
    void stampaLaScheda() {
        QFETCH(QStringList, coda);
        QFile::remove(server_.stampato());
        const Esecuzione e =
            esegui(QStringList{"--stampa", QFINDTESTDATA("dati/impianto.krl")} + coda);
        QVERIFY2(e.stato == 0, e.err.constData());
        QString testo;
        QTRY_VERIFY2_WITH_TIMEOUT(!(testo = testoStampato(server_.stampato())).isEmpty(),
                                  server_.registro().right(2000).constData(), 60000);
        for (const char* atteso : {"Scheda di programmazione", "Rossi Mario", "File impianto.krl",
                                   "Codice periferica", "Dati del cliente", "Numero Centrale 1",
                                   "Firma del tecnico", "Firma del cliente (Rossi Mario)"})
            QVERIFY2(testo.contains(QLatin1String(atteso)), atteso);
    }

    // A queue the server does not have: nothing printed, and the queues it has are named.
    void codaAssente() {
        const Esecuzione e =
            esegui({"--stampa", QFINDTESTDATA("dati/impianto.krl"), "--stampante", "nessuna"});
        QCOMPARE(e.stato, 1);
        QVERIFY2(e.err.contains("La stampante «nessuna» non c'è. Stampanti del sistema: pdf."),
                 e.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestStampaCups)
#include "test_stampa_cups.moc"
