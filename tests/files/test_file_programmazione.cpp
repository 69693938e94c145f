#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "Generatore.h"
#include "LimiteDimensione.h"
#include "Scrittura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace editor;
using files::Esito;

namespace {

QByteArray contenutoDi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString& percorso, const QByteArray& byte) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(byte), byte.size());
}

Valori variati() {
    QRandomGenerator caso(7);
    return valoriCasuali(caso);
}

} // namespace

class TestFileProgrammazione : public QObject {
    Q_OBJECT
private slots:
    void init() {
        cartella_ = std::make_unique<QTemporaryDir>();
        QVERIFY(cartella_->isValid());
    }

    void salvaERileggi() {
        const QString percorso = cartella_->filePath(QStringLiteral("impianto.krl"));
        scrivi(percorso, QByteArray(5000, 'v')); // a longer file is replaced whole
        DatiProgrammazione dati;
        dati.assegna(variati());
        QCOMPARE(files::Salva_Dati(dati, percorso), Esito::Ok);
        QCOMPARE(contenutoDi(percorso), files::recordDa(variati()));

        DatiProgrammazione letti;
        QCOMPARE(files::Carica_Dati(letti, percorso), Esito::Ok);
        QCOMPARE(letti.valori(), variati());
        QCOMPARE(QDir(cartella_->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("impianto.krl")});
    }

    void caricaNonSiApre_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("file mancante") << QStringLiteral("manca.krl");
        QTest::newRow("cartella mancante") << QStringLiteral("manca/impianto.krl");
        QTest::newRow("una cartella") << QStringLiteral("cartella");
    }

    void caricaNonSiApre() {
        QFETCH(QString, nome);
        QVERIFY(QDir(cartella_->path()).mkdir(QStringLiteral("cartella")));
        DatiProgrammazione dati;
        dati.assegna(variati());
        QCOMPARE(files::Carica_Dati(dati, cartella_->filePath(nome)), Esito::ImpossibileAprire);
        QCOMPARE(dati.valori(), variati());
    }

    void salvaNonSiApre_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("cartella mancante") << QStringLiteral("manca/impianto.krl");
        QTest::newRow("una cartella") << QStringLiteral("cartella");
    }

    void salvaNonSiApre() {
        QFETCH(QString, nome);
        QDir cartella(cartella_->path());
        QVERIFY(cartella.mkdir(QStringLiteral("cartella")));
        DatiProgrammazione dati;
        QCOMPARE(files::Salva_Dati(dati, cartella_->filePath(nome)), Esito::ImpossibileAprire);
        QCOMPARE(cartella.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cartella")});
        QVERIFY(QDir(cartella.filePath(QStringLiteral("cartella"))).isEmpty());
    }

    void fileEstraneo() {
        const QString percorso = cartella_->filePath(QStringLiteral("lettera.txt"));
        scrivi(percorso, QByteArrayLiteral("Gentile cliente,\r\n"));
        DatiProgrammazione dati;
        QCOMPARE(files::Carica_Dati(dati, percorso), Esito::FormatoNonValido);
        QCOMPARE(dati.valori(), valoriIniziali());
    }

    // The disk fills up halfway through the record: the old programming must survive whole,
    // and no half-written file may be left beside it.
    void salvataggioInterrotto() {
        const QString percorso = cartella_->filePath(QStringLiteral("impianto.krl"));
        const QByteArray vecchio = files::recordDa(valoriIniziali());
        scrivi(percorso, vecchio);
        DatiProgrammazione dati;
        dati.assegna(variati());
        const std::optional<int> esito =
            conLimiteDimensione(1000, [&] { return int(files::Salva_Dati(dati, percorso)); });
        if (!esito)
            QSKIP("no file size limit on this platform");
        QCOMPARE(Esito(*esito), Esito::ImpossibileAprire);
        QCOMPARE(contenutoDi(percorso), vecchio);
        QCOMPARE(QDir(cartella_->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("impianto.krl")});
    }

    void fileProtetto() {
        const QString percorso = cartella_->filePath(QStringLiteral("protetto.krl"));
        const QByteArray vecchio = files::recordDa(valoriIniziali());
        scrivi(percorso, vecchio);
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::ReadUser);
        if (QFileInfo(percorso).isWritable())
            QSKIP("this user may write any file");
        DatiProgrammazione dati;
        dati.assegna(variati());
        QCOMPARE(files::Salva_Dati(dati, percorso), Esito::ImpossibileAprire);
        QCOMPARE(contenutoDi(percorso), vecchio);
    }

    void messaggi() {
        const Messaggio apertura =
            files::messaggioErrore(Esito::ImpossibileAprire, QStringLiteral("impianto.krl"));
        QCOMPARE(apertura.testo, QStringLiteral("Impossibile aprire il file: impianto.krl"));
        QCOMPARE(apertura.titolo, QStringLiteral("Programmatore 59347"));
        QCOMPARE(apertura.icona, Icona::Nessuna);
        QCOMPARE(apertura.pulsanti, Pulsanti::Ok);
        const Messaggio formato =
            files::messaggioErrore(Esito::FormatoNonValido, QStringLiteral("impianto.krl"));
        QCOMPARE(formato.testo, QStringLiteral("Formato del file dati non valido."));
        QCOMPARE(formato.titolo, QStringLiteral("Koraline - Avviso"));
        QCOMPARE(formato.icona, Icona::Critica);
        QCOMPARE(formato.pulsanti, Pulsanti::Ok);
    }

private:
    std::unique_ptr<QTemporaryDir> cartella_;
};

QTEST_GUILESS_MAIN(TestFileProgrammazione)
#include "test_file_programmazione.moc"
