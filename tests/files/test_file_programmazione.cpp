#include "DatiProgrammazione.h"
#include "Disco.h"
#include "FileProgrammazione.h"
#include "Generatore.h"
#include "LinkSimbolico.h"
#include "Scrittura.h"
#include "SistemaProva.h"
#include "TenutoAperto.h"
#include "TestiFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace editor;
using files::Esito;

namespace {

const QString kNienteLink = QStringLiteral("this system makes no symbolic links for a test");

QByteArray contenutoDi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool scrivi(const QString& percorso, const QByteArray& byte,
            QFile::Permissions permessi = QFile::ReadOwner | QFile::WriteOwner) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size() &&
           f.setPermissions(permessi);
}

Valori variati() {
    QRandomGenerator caso(7);
    return valoriCasuali(caso);
}

QByteArray impronta(const QByteArray& byte) {
    return QCryptographicHash::hash(byte, QCryptographicHash::Sha1).toHex().left(12);
}

// One line per entry under `radice`, links not followed: what it is, its permissions, owner,
// and for a regular file its size and a digest of its bytes.
QString descrivi(const QFileInfo& info, const QByteArray& contenuto) {
    if (info.isSymLink()) // its permissions and owner would be those of the file it names
        return QStringLiteral("link -> ") + info.symLinkTarget();
    QString tipo = QStringLiteral("altro");
    if (info.isDir())
        tipo = QStringLiteral("cartella");
    else if (info.isFile())
        tipo = QStringLiteral("file %1 %2")
                   .arg(contenuto.size())
                   .arg(QLatin1String(impronta(contenuto)));
    const auto p = proprietario(info.filePath());
    return QStringLiteral("%1 %2 %3:%4")
        .arg(tipo)
        .arg(int(info.permissions()), 0, 16)
        .arg(p ? p->first : info.ownerId())
        .arg(p ? p->second : info.groupId());
}

QMap<QString, QString> istantanea(const QString& radice) {
    QMap<QString, QString> voci;
    QDirIterator it(radice, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const bool regolare = info.isFile() && !info.isSymLink();
        voci.insert(QDir(radice).relativeFilePath(info.filePath()),
                    descrivi(info, regolare ? contenutoDi(info.filePath()) : QByteArray()));
    }
    return voci;
}

QString elenco(const QMap<QString, QString>& voci) {
    QStringList righe;
    for (auto it = voci.cbegin(); it != voci.cend(); ++it)
        righe.append(it.key() + QStringLiteral(": ") + it.value());
    return righe.join(QLatin1Char('\n'));
}

// Where a target stands before the save; each row of the save table arranges one.
enum class Situazione {
    NomeNuovo,
    FileEsistente,
    SolaLettura,
    AltroProprietario,
    Fifo,
    Dispositivo,
    Socket,
    Cartella,
    LinkAFile,
    LinkAFifo,
    LinkPendente,
    LinkInCerchio,
    CartellaMancante,
    NomeConSostitutivo,
    NomeConNul,
    CartellaSenzaNuoviFile,
    CartellaCondivisa,
    DiscoPieno,
    LimiteDimensione,
    SulPostoOltreIlLimite,
};

} // namespace

class TestFileProgrammazione : public QObject {
    Q_OBJECT
private slots:
    void init() {
        cartella_ = std::make_unique<QTemporaryDir>();
        QVERIFY(cartella_->isValid());
    }

    void cleanup() {
        disco_.reset();
        if (!bloccata_.isEmpty())
            QFile::setPermissions(bloccata_,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        bloccata_.clear();
        utenteComune_ = false;
        cartella_.reset();
    }

    // Any name the system can hold, also outside the 8-bit code page Windows gives programs.
    void salvaERileggi_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("ascii") << QStringLiteral("impianto.krl");
        QTest::newRow("fuori dal Latin-1")
            << QStringLiteral("\u0141\u00f3d\u017a \u6771\u4eac.krl");
    }

    void salvaERileggi() {
        QFETCH(QString, nome);
        const QString percorso = cartella_->filePath(nome);
        QVERIFY(scrivi(percorso, QByteArray(5000, 'v'))); // a longer file is replaced whole
        DatiProgrammazione dati;
        dati.assegna(variati());
        QCOMPARE(files::Salva_Dati(dati, percorso), Esito::Ok);
        QCOMPARE(contenutoDi(percorso), files::recordDa(variati()));

        DatiProgrammazione letti;
        QCOMPARE(files::Carica_Dati(letti, percorso), Esito::Ok);
        QCOMPARE(letti.valori(), variati());
        QCOMPARE(QDir(cartella_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{nome});
    }

    // A killed save's temporary file, of this program's patterns, a minute old or more, goes at
    // the next save in its folder; everything else there stays: a save in progress, an editor's
    // swap file, other files, a link and a folder that look like one.
    void temporaneiAbbandonatiTolti() {
#ifdef Q_OS_WIN
        QSKIP("the Windows save replaces the file through the system's own call");
#else
        const QDir d(cartella_->path());
        const auto crea = [&d](const QString& nome, qint64 secondiFa) {
            QFile f(d.filePath(nome));
            return f.open(QIODevice::WriteOnly) && f.write("copia di un cliente") > 0 &&
                   f.flush() &&
                   f.setFileTime(QDateTime::currentDateTime().addSecs(-secondiFa),
                                 QFileDevice::FileModificationTime);
        };
        const QStringList abbandonati{QStringLiteral(".vecchio.krl.salvataggio-1k3jz9"),
                                      QStringLiteral(".nome qualsiasi.salvataggio-a"),
                                      QStringLiteral(".vecchio.krl.k3j9x2"),
                                      QStringLiteral(".copia.immagine.0zz81")};
        const QStringList restano{QStringLiteral(".in corso.krl.salvataggio-abc12"),
                                  QStringLiteral(".impianto.krl.swp"),
                                  QStringLiteral(".rapporto.pdf.k3j9x2"),
                                  QStringLiteral(".krl.k3j9x2"),
                                  QStringLiteral("appunti.krl.k3j9x2"),
                                  QStringLiteral(".vecchio.krl.K3J9X2")};
        for (const QString& nome : abbandonati)
            QVERIFY(crea(nome, 120));
        for (const QString& nome : restano)
            QVERIFY(crea(nome, nome.startsWith(QStringLiteral(".in corso")) ? 0 : 120));
        QVERIFY(d.mkdir(QStringLiteral(".cartella.krl.salvataggio-aa")));
        QVERIFY(crea(QStringLiteral("bersaglio"), 120));
        const bool link = creaLinkSimbolico(d.filePath(QStringLiteral("bersaglio")),
                                            d.filePath(QStringLiteral(".l.krl.salvataggio-bb")));

        DatiProgrammazione dati;
        dati.assegna(variati());
        QCOMPARE(files::Salva_Dati(dati, d.filePath(QStringLiteral("nuovo.krl"))), Esito::Ok);
        QStringList attesi = restano;
        attesi << QStringLiteral(".cartella.krl.salvataggio-aa") << QStringLiteral("bersaglio")
               << QStringLiteral("nuovo.krl");
        if (link)
            attesi << QStringLiteral(".l.krl.salvataggio-bb");
        attesi.sort();
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
                 attesi);
#endif
    }

    void fileEstraneo() {
        const QString percorso = cartella_->filePath(QStringLiteral("lettera.txt"));
        QVERIFY(scrivi(percorso, QByteArrayLiteral("Gentile cliente,\r\n")));
        DatiProgrammazione dati;
        QCOMPARE(files::Carica_Dati(dati, percorso), Esito::FormatoNonValido);
        QCOMPARE(dati.valori(), valoriIniziali());
    }

    // Every target a save may meet. The whole temporary folder is compared before and after:
    // on failure nothing in it may have changed, on success only the file the name ends in
    // (through its links), which then holds the record with the old file's permissions and
    // owner. Each save runs in a child process, so that one that waits on a pipe fails.
    void salva_data() {
        QTest::addColumn<Situazione>("situazione");
        QTest::addColumn<Esito>("atteso");
        QTest::addColumn<QString>("causa");
        const auto riga = [](const char* nome, Situazione s, Esito e, const char* causa) {
            QTest::newRow(nome) << s << e << QString::fromUtf8(causa);
        };
        riga("nome nuovo", Situazione::NomeNuovo, Esito::Ok, "");
        riga("file esistente", Situazione::FileEsistente, Esito::Ok, "");
        riga("sola lettura", Situazione::SolaLettura, Esito::ProtettoDaScrittura,
             "file protetto da scrittura");
        riga("altro proprietario", Situazione::AltroProprietario, Esito::Ok, "");
        riga("fifo", Situazione::Fifo, Esito::NonUnFile, "non è un file");
        riga("dispositivo", Situazione::Dispositivo, Esito::NonUnFile, "non è un file");
        riga("socket", Situazione::Socket, Esito::NonUnFile, "non è un file");
        riga("cartella", Situazione::Cartella, Esito::NonUnFile, "non è un file");
        riga("link a un file", Situazione::LinkAFile, Esito::Ok, "");
        riga("link a una fifo", Situazione::LinkAFifo, Esito::NonUnFile, "non è un file");
        riga("link pendente", Situazione::LinkPendente, Esito::Ok, "");
        riga("link in cerchio", Situazione::LinkInCerchio, Esito::NonUnFile, "non è un file");
        riga("cartella mancante", Situazione::CartellaMancante, Esito::CartellaInesistente,
             "cartella inesistente");
        riga("nome con U+FFFD", Situazione::NomeConSostitutivo, Esito::NomeNonValido,
             "nome non valido");
        riga("nome con NUL", Situazione::NomeConNul, Esito::NomeNonValido, "nome non valido");
        riga("cartella senza nuovi file", Situazione::CartellaSenzaNuoviFile, Esito::Ok, "");
        riga("cartella condivisa, file altrui", Situazione::CartellaCondivisa, Esito::Ok, "");
        riga("disco pieno", Situazione::DiscoPieno, Esito::DiscoPieno, "disco pieno");
        riga("limite di dimensione", Situazione::LimiteDimensione, Esito::LimiteDimensione,
             "limite di dimensione");
        riga("sul posto oltre il limite", Situazione::SulPostoOltreIlLimite,
             Esito::LimiteDimensione, "limite di dimensione");
    }

    void salva() {
        QFETCH(Situazione, situazione);
        QFETCH(Esito, atteso);
        QFETCH(QString, causa);
        QString nome = QStringLiteral("impianto.krl");
        QString bersaglio = nome; // the file the name ends in, through its links
        long limite = 0;
        QString motivo;
        if (!prepara(situazione, nome, bersaglio, limite, motivo)) {
            if (!motivo.isEmpty())
                QSKIP(qPrintable(motivo));
            QFAIL("the situation could not be arranged");
        }
        const QString radice = cartella_->path();
        const QMap<QString, QString> prima = istantanea(radice);
        QMap<QString, QString> attesa = prima;
        if (atteso == Esito::Ok)
            attesa[bersaglio] = dopoSalvataggio(prima.value(bersaglio));

        DatiProgrammazione dati;
        dati.assegna(variati());
        const QString percorso = QDir(radice).filePath(nome);
        const std::optional<int> esito = inProcessoFiglio(
            [&] {
                files::ignoraSegnaleLimiteDimensione(); // as the program does when it starts
                return int(files::Salva_Dati(dati, percorso));
            },
            limite, utenteComune_);
        if (!esito && limite > 0)
            QSKIP("no file size limit on this platform");
        const Esito risultato = esito ? Esito(*esito) : files::Salva_Dati(dati, percorso);
        QCOMPARE(risultato, atteso);
        QCOMPARE(elenco(istantanea(radice)), elenco(attesa));
        if (atteso != Esito::Ok) {
            QCOMPARE(app::testoErroreFile(risultato, QStringLiteral("impianto.krl")),
                     QStringLiteral("Impossibile aprire il file: impianto.krl\n") + causa);
        }
    }

    // Opening refuses what is not a regular file, and never waits for a pipe's writer.
    void carica_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Esito>("atteso");
        QTest::newRow("file mancante") << QStringLiteral("manca.krl") << Esito::FileInesistente;
        QTest::newRow("cartella mancante")
            << QStringLiteral("manca/impianto.krl") << Esito::CartellaInesistente;
        QTest::newRow("cartella") << QStringLiteral("cartella") << Esito::NonUnFile;
        QTest::newRow("fifo senza scrittore") << QStringLiteral("tubo") << Esito::NonUnFile;
        QTest::newRow("link a una fifo") << QStringLiteral("link") << Esito::NonUnFile;
        QTest::newRow("dispositivo") << QStringLiteral("nodo") << Esito::NonUnFile;
        QTest::newRow("nome con U+FFFD")
            << QStringLiteral("impianto\uFFFD.krl") << Esito::NomeNonValido;
    }

    void carica() {
        QFETCH(QString, nome);
        QFETCH(Esito, atteso);
        QDir cartella(cartella_->path());
        QVERIFY(cartella.mkdir(QStringLiteral("cartella")));
        // The name as it would be read back from bytes that are no UTF-8: the file exists
        // under its real name, and must not be taken for it.
        QVERIFY(scrivi(cartella.filePath(QStringLiteral("impianto\uFFFD.krl")),
                       files::recordDa(valoriIniziali())));
        if (nome == QLatin1String("tubo") || nome == QLatin1String("link")) {
            if (!creaFifo(cartella.filePath(QStringLiteral("tubo"))))
                QSKIP("this system makes no pipes in a folder");
            QVERIFY(creaLinkSimbolico(QStringLiteral("tubo"),
                                      cartella.filePath(QStringLiteral("link"))));
        }
        if (nome == QLatin1String("nodo") && !creaDispositivo(cartella.filePath(nome)))
            QSKIP("device nodes can be made only by the administrator");

        DatiProgrammazione dati;
        dati.assegna(variati());
        const QString percorso = cartella.filePath(nome);
        const auto leggi = [&] {
            const Esito e = files::Carica_Dati(dati, percorso);
            return dati.valori() == variati() ? int(e) : 255;
        };
        const std::optional<int> esito = inProcessoFiglio(leggi);
        QCOMPARE(esito ? Esito(*esito) : Esito(leggi()), atteso);
    }

    // Another program holds the file: a save waits a moment, then says so and leaves the file
    // and its folder as they were; once the file is let go, the save replaces it. A read that
    // the other program's sharing forbids says the same, not that permission was denied.
    void tenutoDaUnAltroProgramma() {
        QVERIFY(vecchio(QStringLiteral("tenuto.krl")));
        const QString nome = percorso(QStringLiteral("tenuto.krl"));
        const auto prima = istantanea(cartella_->path());
        DatiProgrammazione dati;
        dati.assegna(variati());
        {
            TenutoAperto altro(nome, TenutoAperto::Condivisione::LetturaEScrittura);
            if (!altro.aperto())
                QSKIP("this system has no sharing modes that keep a file from being replaced");
            QCOMPARE(files::Salva_Dati(dati, nome), Esito::InUso);
            QCOMPARE(elenco(istantanea(cartella_->path())), elenco(prima));
            DatiProgrammazione letti;
            QCOMPARE(files::Carica_Dati(letti, nome), Esito::Ok); // reading is shared
            altro.lascia();
            QCOMPARE(files::Salva_Dati(dati, nome), Esito::Ok);
            QCOMPARE(contenutoDi(nome), files::recordDa(variati()));
        }
        TenutoAperto solo(nome, TenutoAperto::Condivisione::Nessuna);
        QVERIFY(solo.aperto());
        DatiProgrammazione letti;
        const Esito e = files::Carica_Dati(letti, nome);
        QCOMPARE(e, Esito::InUso);
        QVERIFY(app::testoErroreFile(e, QStringLiteral("tenuto.krl"))
                    .contains(QStringLiteral("in uso da un altro programma")));
    }

    // A file whose customer's field holds a NUL is refused whole, the field named as the window
    // names it, beside the file's name; saved again without it, it reads back byte for byte.
    void testoNonAmmesso() {
        DatiProgrammazione dati;
        dati.assegna(variati());
        QByteArray record = files::recordDa(dati.valori());
        const QByteArray buono = record;
        metti(record, 205, QByteArray("02\0", 3)); // txtTelefono2
        const QString percorso = cartella_->filePath(QStringLiteral("rossi.krl"));
        QVERIFY(scrivi(percorso, record));
        DatiProgrammazione letti;
        files::CampoRifiutato campo;
        QCOMPARE(files::Carica_Dati(letti, percorso, &campo), Esito::FormatoNonValido);
        QCOMPARE(letti.valori(), valoriIniziali());
        QVERIFY(campo.has_value());
        QCOMPARE(editor::nomeControllo(*campo), QStringLiteral("txtTelefono2"));
        QCOMPARE(app::testoErroreFile(Esito::FormatoNonValido, QStringLiteral("rossi.krl"), campo),
                 QStringLiteral("Formato del file dati non valido.\nrossi.krl: il campo \"Dati "
                                "utente \u203a Numeri Telefono 2\" contiene un carattere che un "
                                "testo non pu\u00f2 tenere (NUL o un carattere non valido)."));

        QVERIFY(scrivi(percorso, buono));
        QCOMPARE(files::Carica_Dati(letti, percorso, &campo), Esito::Ok);
        QCOMPARE(files::Salva_Dati(letti, percorso), Esito::Ok);
        QCOMPARE(contenutoDi(percorso), buono);
    }

    // The window's and the command line's reports share their words.
    void testi() {
        QCOMPARE(app::testoErroreFile(Esito::ImpossibileAprire, QStringLiteral("impianto.krl")),
                 QStringLiteral("Impossibile aprire il file: impianto.krl"));
        QCOMPARE(app::testoErroreFile(Esito::FileInesistente, QStringLiteral("a.krl")),
                 QStringLiteral("Impossibile aprire il file: a.krl\nfile inesistente"));
        QCOMPARE(app::testoErroreFile(Esito::PermessoNegato, QStringLiteral("a.krl")),
                 QStringLiteral("Impossibile aprire il file: a.krl\npermesso negato"));
        QCOMPARE(app::testoErroreFile(Esito::FormatoNonValido, QStringLiteral("impianto.krl")),
                 QStringLiteral("Formato del file dati non valido."));
    }

private:
    // What the target's entry reads once the save went through: the record, and the old
    // file's permissions and owner, or those of any new file.
    QString dopoSalvataggio(const QString& prima) const {
        const QByteArray record = files::recordDa(variati());
        QString permessi;
        if (prima.startsWith(QLatin1String("file "))) {
            permessi = prima.section(QLatin1Char(' '), 3);
        } else {
            const QString nuovo = cartellaNuovi_.filePath(QStringLiteral("nuovo"));
            QFile f(nuovo);
            if (f.open(QIODevice::WriteOnly))
                f.close();
            permessi = descrivi(QFileInfo(nuovo), QByteArray()).section(QLatin1Char(' '), 3);
        }
        return QStringLiteral("file %1 %2 ")
                   .arg(record.size())
                   .arg(QLatin1String(impronta(record))) +
               permessi;
    }

    QString percorso(const QString& nome) const {
        return cartella_->filePath(nome);
    }

    bool vecchio(const QString& nome, QFile::Permissions permessi = QFile::ReadOwner |
                                                                    QFile::WriteOwner |
                                                                    QFile::ReadGroup) {
        return scrivi(percorso(nome), files::recordDa(valoriIniziali()), permessi);
    }

    // A folder holding `nome` with `byte` in it, where no new file can be made: read-only for
    // an ordinary user, a file system with no free entry for the administrator, whom
    // permissions do not stop.
    bool cartellaSenzaNuoviFile(QString& nome, QString& bersaglio, const QByteArray& byte,
                                QString& motivo) {
        const QString sotto = QStringLiteral("condivisa");
        if (!QDir(cartella_->path()).mkdir(sotto))
            return false;
        nome = bersaglio = sotto + QStringLiteral("/impianto.krl");
        if (amministratore()) {
            disco_ = std::make_unique<DiscoPiccolo>(percorso(sotto), 64 * 1024, 2);
            if (!disco_->montato()) {
                motivo = QStringLiteral("no small file system can be mounted here");
                return false;
            }
        }
        const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        if (!scrivi(percorso(nome), byte, rw))
            return false;
        if (!amministratore()) {
            bloccata_ = percorso(sotto);
            QFile::setPermissions(bloccata_, QFile::ReadOwner | QFile::ExeOwner);
        }
        // The arrangement holds only if a new file there really fails; a read-only folder
        // takes new files on Windows.
#ifdef Q_OS_WIN
        motivo = QStringLiteral("a read-only folder does not stop new files on this system");
#endif
        return !QFile(percorso(sotto + QStringLiteral("/prova"))).open(QIODevice::WriteOnly);
    }

    bool prepara(Situazione s, QString& nome, QString& bersaglio, long& limite, QString& motivo) {
        switch (s) {
        case Situazione::NomeNuovo:
            return true;
        case Situazione::FileEsistente:
            return vecchio(nome);
        case Situazione::SolaLettura:
            return vecchio(nome, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        case Situazione::AltroProprietario:
            if (!amministratore()) {
                motivo = QStringLiteral("only the administrator can give a file away");
                return false;
            }
            return vecchio(nome, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup) &&
                   cambiaProprietario(percorso(nome), 4321, 4322);
        case Situazione::Fifo:
            motivo = QStringLiteral("this system makes no pipes in a folder");
            return creaFifo(percorso(nome));
        case Situazione::Dispositivo:
            motivo = QStringLiteral("device nodes can be made only by the administrator");
            return creaDispositivo(percorso(nome));
        case Situazione::Socket:
            motivo = QStringLiteral("this system makes no sockets in a folder");
            return creaSocket(percorso(nome));
        case Situazione::Cartella:
            return QDir(cartella_->path()).mkdir(nome);
        case Situazione::LinkAFile:
            bersaglio = QStringLiteral("vero.krl");
            motivo = kNienteLink;
            return vecchio(bersaglio) && creaLinkSimbolico(bersaglio, percorso(nome));
        case Situazione::LinkAFifo:
            motivo = QStringLiteral("this system makes no pipes in a folder");
            return creaFifo(percorso(QStringLiteral("tubo"))) &&
                   creaLinkSimbolico(QStringLiteral("tubo"), percorso(nome));
        case Situazione::LinkPendente:
            bersaglio = QStringLiteral("manca.krl");
            motivo = kNienteLink;
            return creaLinkSimbolico(bersaglio, percorso(nome));
        case Situazione::LinkInCerchio:
            motivo = kNienteLink;
            return creaLinkSimbolico(QStringLiteral("altro"), percorso(nome)) &&
                   creaLinkSimbolico(nome, percorso(QStringLiteral("altro")));
        case Situazione::CartellaMancante:
            nome = QStringLiteral("manca/impianto.krl");
            return true;
        case Situazione::NomeConSostitutivo:
            nome = QStringLiteral("impianto\uFFFD.krl");
            return true;
        case Situazione::NomeConNul:
            nome = QStringLiteral("impianto") + QChar(QChar::Null) + QStringLiteral(".krl");
            return true;
        case Situazione::CartellaSenzaNuoviFile:
            return cartellaSenzaNuoviFile(nome, bersaglio, files::recordDa(valoriIniziali()),
                                          motivo);
        case Situazione::CartellaCondivisa:
            return cartellaCondivisa(nome, bersaglio, motivo);
        case Situazione::DiscoPieno:
            return discoPieno(nome, motivo);
        case Situazione::LimiteDimensione:
            limite = 1000;
            return vecchio(nome);
        case Situazione::SulPostoOltreIlLimite:
            // The record outgrows the limit halfway: the old, shorter bytes must come back.
            limite = 1000;
            return cartellaSenzaNuoviFile(nome, bersaglio, QByteArray(500, 'x'), motivo);
        }
        return false;
    }

    // A shared folder with the sticky bit, where a user may write another's file but not
    // replace it: the administrator's file there, saved by an ordinary user.
    bool cartellaCondivisa(QString& nome, QString& bersaglio, QString& motivo) {
        motivo = QStringLiteral("only the administrator can save as another user");
        const QString sotto = QStringLiteral("condivisa");
        if (!amministratore() || !QDir(cartella_->path()).mkdir(sotto))
            return false;
        nome = bersaglio = sotto + QStringLiteral("/impianto.krl");
        const QFile::Permissions tutti = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        utenteComune_ = true;
        return QFile::setPermissions(cartella_->path(), tutti) && vecchio(nome, rw) &&
               cambiaPermessi(percorso(sotto), 01777);
    }

    // A file system of one page holding the old programming: the new one finds no room.
    bool discoPieno(QString& nome, QString& motivo) {
        motivo = QStringLiteral("no small file system can be mounted here");
        const QString sotto = QStringLiteral("piena");
        if (!amministratore() || !QDir(cartella_->path()).mkdir(sotto))
            return false;
        disco_ = std::make_unique<DiscoPiccolo>(percorso(sotto), 4096, 16);
        nome = sotto + QStringLiteral("/impianto.krl");
        if (!disco_->montato() || !vecchio(nome))
            return false;
        // Whatever room the system keeps beyond that page is taken too.
        QFile riempitivo(percorso(sotto + QStringLiteral("/riempitivo")));
        if (!riempitivo.open(QIODevice::WriteOnly))
            return false;
        while (riempitivo.write(QByteArray(512, 'r')) == 512 && riempitivo.flush()) {
        }
        return true;
    }

    std::unique_ptr<QTemporaryDir> cartella_;
    QTemporaryDir cartellaNuovi_; // where a file is made to learn a new file's permissions
    std::unique_ptr<DiscoPiccolo> disco_;
    QString bloccata_; // a folder made read-only, given back its permissions after the test
    bool utenteComune_ = false; // the save runs as an ordinary user
};

QTEST_GUILESS_MAIN(TestFileProgrammazione)
#include "test_file_programmazione.moc"
