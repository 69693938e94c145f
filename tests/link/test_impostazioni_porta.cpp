/*
 * Checks the functions behind the choice of a serial port: the stored number and the device bound
 * to it, the classing of a failed opening, the message that tells the user what to do, and the
 * lock files of other programs. Where there is a table, a _data function lays out the rows and its
 * partner fetches and compares them. No serial port is opened: errors and device facts are handed
 * in as values. The last group works on real lock files in a temporary folder and on a pipe, and
 * is left out on Windows.
 */
#include "ArchivioImpostazioni.h"
#include "Dispositivo.h"
#include "ErroriPorta.h"
#include "ImpostazioniPorta.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(comunicazione::InfoDispositivo)
Q_DECLARE_METATYPE(comunicazione::DiagnosiApertura)

class TestImpostazioniPorta : public QObject {
    Q_OBJECT
private slots:
    // Runs before each function and data row; without it the row "assente" would read the 3 that
    // archivioTemporaneo saves.
    void init() { impostazioni::archivioUtente().clear(); }
    void archivioTemporaneo();
    void caricaPortaCom_data();
    void caricaPortaCom();
    void salvaPortaCom();
    void legameDelDispositivo();
    void testoStato();
    void nomeDellaPortaPerUnaCorsa();
    void esitoApertura_data();
    void esitoApertura();
    void messaggi_data();
    void messaggi();
    void gruppiAmministrativi();
#ifndef Q_OS_WIN
    void fileDiBlocco();
    void formatiDelBlocco_data();
    void formatiDelBlocco();
    void letturaSottratta();
#endif
};

// The tests' own set-up sends every setting to a temporary INI file, on every platform: a test
// never touches the user's store (the registry, on Windows).
void TestImpostazioniPorta::archivioTemporaneo() {
    comunicazione::salvaPortaCom(3);
    const QSettings archivio = impostazioni::archivioUtente();
    QCOMPARE(archivio.format(), QSettings::IniFormat);
    QVERIFY2(archivio.fileName().startsWith(QDir::tempPath() + QLatin1Char('/')),
             qPrintable(archivio.fileName()));
    QVERIFY(QFile::exists(archivio.fileName()));
    // Qt's file dialog keeps its history in the native store; where that store is a file, it
    // lies in the temporary folder too (the registry, on Windows, cannot be moved).
    const QSettings dialoghiQt(QSettings::UserScope, QStringLiteral("QtProject"));
    if (!dialoghiQt.fileName().startsWith(QLatin1String("\\HKEY_")))
        QVERIFY2(dialoghiQt.fileName().startsWith(QDir::tempPath() + QLatin1Char('/')),
                 qPrintable(dialoghiQt.fileName()));
}

// The numbers taken are 1 to 6; what falls outside or cannot be read becomes 1. Leading digits
// count, so "2x" gives 2, while "COM4" begins with a letter and gives 1.
void TestImpostazioniPorta::caricaPortaCom_data() {
    QTest::addColumn<QVariant>("valore");
    QTest::addColumn<int>("porta");
    QTest::newRow("assente") << QVariant() << 1;
    QTest::newRow("vuoto") << QVariant(QString()) << 1;
    QTest::newRow("3") << QVariant(QStringLiteral("3")) << 3;
    QTest::newRow("6") << QVariant(QStringLiteral("6")) << 6;
    QTest::newRow("cifre iniziali") << QVariant(QStringLiteral("2x")) << 2;
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << 1;
    // 6 is the last number taken and 7 the first refused: it becomes 1 and is not cut down to 6.
    QTest::newRow("7") << QVariant(QStringLiteral("7")) << 1;
    QTest::newRow("16") << QVariant(QStringLiteral("16")) << 1;
    QTest::newRow("negativo") << QVariant(QStringLiteral("-2")) << 1;
    QTest::newRow("testo") << QVariant(QStringLiteral("COM4")) << 1;
    // Twenty digits overflow even a 64-bit integer; the failed conversion must end in the default
    // too, not in a wrapped number.
    QTest::newRow("enorme") << QVariant(QStringLiteral("99999999999999999999")) << 1;
}

void TestImpostazioniPorta::caricaPortaCom() {
    QFETCH(QVariant, valore);
    QFETCH(int, porta);
    if (valore.isValid())
        impostazioni::archivioUtente().setValue(QStringLiteral("Default/COM port"), valore);
    QCOMPARE(comunicazione::caricaPortaCom(), porta);
}

void TestImpostazioniPorta::salvaPortaCom() {
    comunicazione::salvaPortaCom(4);
    // Looks at the raw entry as well as the loader's answer, so a change of key shared by the
    // saving and the loading side would still be caught.
    QCOMPARE(impostazioni::archivioUtente().value(QStringLiteral("Default/COM port")).toString(),
             QStringLiteral("4"));
    QCOMPARE(comunicazione::caricaPortaCom(), 4);
}

// A binding is stored per port number, and a number without one falls back to its default device.
// Binding to the default, or to an empty text, removes the entry, so the store holds a device just
// where it differs from the default.
void TestImpostazioniPorta::legameDelDispositivo() {
    QCOMPARE(comunicazione::dispositivoPorta(2), comunicazione::dispositivoPredefinito(2));
    comunicazione::legaDispositivo(2, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(comunicazione::dispositivoPorta(2), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(comunicazione::dispositivoPorta(3),
             comunicazione::dispositivoPredefinito(3)); // only number 2
    QVERIFY(impostazioni::archivioUtente().contains(QStringLiteral("Default/COM2 device")));
    comunicazione::legaDispositivo(2, comunicazione::dispositivoPredefinito(2));
    QVERIFY(!impostazioni::archivioUtente().contains(QStringLiteral("Default/COM2 device")));
    comunicazione::legaDispositivo(2, QStringLiteral("/dev/ttyACM0"));
    comunicazione::legaDispositivo(2, QString());
    QCOMPARE(comunicazione::dispositivoPorta(2), comunicazione::dispositivoPredefinito(2));
#ifdef Q_OS_WIN
    QCOMPARE(comunicazione::dispositivoPredefinito(1), QStringLiteral("COM1"));
#else
    // Device numbers start at zero: COM1 is /dev/ttyS0 and COM6 is /dev/ttyS5.
    QCOMPARE(comunicazione::dispositivoPredefinito(1), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(comunicazione::dispositivoPredefinito(6), QStringLiteral("/dev/ttyS5"));
#endif
}

void TestImpostazioniPorta::testoStato() {
    QCOMPARE(comunicazione::testoStatoPorta(1), QStringLiteral(" Porta seriale COM1"));
    QCOMPARE(comunicazione::testoStatoPorta(6), QStringLiteral(" Porta seriale COM6"));
}

// A COM name with a valid number, in capitals or not, becomes the device bound to that number, or
// its default; other text is passed through. So "com3", unbound here, gives the default of port 3,
// and "COM0", outside the range, comes back as it is.
void TestImpostazioniPorta::nomeDellaPortaPerUnaCorsa() {
    comunicazione::legaDispositivo(
        2, QStringLiteral("/dev/serial/by-id/usb-Adattatore_A1-if00-port0"));
    QCOMPARE(comunicazione::dispositivoDaNome(QStringLiteral("COM2")),
             QStringLiteral("/dev/serial/by-id/usb-Adattatore_A1-if00-port0"));
    QCOMPARE(comunicazione::dispositivoDaNome(QStringLiteral("com3")),
             comunicazione::dispositivoPredefinito(3));
    QCOMPARE(comunicazione::dispositivoDaNome(QStringLiteral("/dev/ttyUSB0")),
             QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(comunicazione::dispositivoDaNome(QStringLiteral("COM0")), QStringLiteral("COM0"));
}

// The error code alone does not settle the outcome: PermissionError comes both from a port in use
// and from missing rights, so what is known of the device decides between them.
void TestImpostazioniPorta::esitoApertura_data() {
    QTest::addColumn<QSerialPort::SerialPortError>("errore");
    QTest::addColumn<comunicazione::InfoDispositivo>("info");
    QTest::addColumn<comunicazione::EsitoApertura>("esito");
    const comunicazione::InfoDispositivo usabile{true, true, QStringLiteral("dialout"),
                                                 true, {},   {}};
    // Differs from usabile in the second field alone, whether this user may open the device; that
    // turns the same PermissionError from InUso into AccessoNegato.
    const comunicazione::InfoDispositivo vietato{true, false, QStringLiteral("dialout"),
                                                 true, {},    {}};
    const comunicazione::InfoDispositivo assente{};
    QTest::newRow("nessuno") << QSerialPort::NoError << usabile
                             << comunicazione::EsitoApertura::Aperta;
    QTest::newRow("assente") << QSerialPort::DeviceNotFoundError << assente
                             << comunicazione::EsitoApertura::NonPresente;
    QTest::newRow("già aperta") << QSerialPort::OpenError << usabile
                                << comunicazione::EsitoApertura::GiaAperta;
    // A device this user may open, yet refused: another program holds it.
    QTest::newRow("occupata") << QSerialPort::PermissionError << usabile
                              << comunicazione::EsitoApertura::InUso;
    QTest::newRow("vietata") << QSerialPort::PermissionError << vietato
                             << comunicazione::EsitoApertura::AccessoNegato;
    QTest::newRow("altro") << QSerialPort::UnsupportedOperationError << usabile
                           << comunicazione::EsitoApertura::Altro;
}

void TestImpostazioniPorta::esitoApertura() {
    QFETCH(QSerialPort::SerialPortError, errore);
    QFETCH(comunicazione::InfoDispositivo, info);
    QFETCH(comunicazione::EsitoApertura, esito);
    QCOMPARE(comunicazione::esitoApertura(errore, info), esito);
}

void TestImpostazioniPorta::messaggi_data() {
    QTest::addColumn<comunicazione::DiagnosiApertura>("diagnosi");
    QTest::addColumn<QString>("testo");
    const QString usb = QStringLiteral("/dev/ttyUSB0");
    // Starts the rows from the same failed opening of /dev/ttyUSB0, so a row states just what
    // differs. In info the device exists but is closed to this user, and ttyUSB0 is the kernel's
    // name that the udev rules are built on.
    const auto diagnosi = [&](comunicazione::EsitoApertura esito, const QString& gruppo = {}) {
        comunicazione::DiagnosiApertura d;
        d.esito = esito;
        d.dispositivo = usb;
        d.dettaglio = QStringLiteral("Errore di I/O");
        d.info = {true, false, gruppo, true, QStringLiteral("ttyUSB0"), {}};
        return d;
    };
    const QString inUso =
        QStringLiteral("Porta di comunicazione già aperta o in uso da altre applicazioni");
    QTest::newRow("8012") << diagnosi(comunicazione::EsitoApertura::InUso) << inUso;
    QTest::newRow("8005") << diagnosi(comunicazione::EsitoApertura::GiaAperta)
                          << QStringLiteral("Porta di comunicazione in uso da altre applicazioni");
    QTest::newRow("8002") << diagnosi(comunicazione::EsitoApertura::NonPresente)
                          << QStringLiteral("Porta di comunicazione non presente nel sistema");
    QTest::newRow("altro") << diagnosi(comunicazione::EsitoApertura::Altro)
                           << QStringLiteral("Impossibile aprire il dispositivo /dev/ttyUSB0 "
                                             "(Errore di I/O).");
    QTest::newRow("accesso negato, gruppo dialout")
        << diagnosi(comunicazione::EsitoApertura::AccessoNegato, QStringLiteral("dialout"))
        << QStringLiteral("Accesso negato al dispositivo /dev/ttyUSB0: l'utente non appartiene "
                          "al gruppo «dialout», che lo possiede. Aggiungerlo al gruppo con «sudo "
                          "adduser $USER dialout», poi uscire e rientrare nella sessione.");
    // root is an administrative group, which a user should not be told to join. The advice becomes
    // a udev rule handing the device to dialout, matched by the kernel's name alone, as no USB
    // details are set here.
    QTest::newRow("accesso negato, gruppo root")
        << diagnosi(comunicazione::EsitoApertura::AccessoNegato, QStringLiteral("root"))
        << QStringLiteral("Accesso negato al dispositivo /dev/ttyUSB0: appartiene al gruppo "
                          "«root», e solo l'amministratore può usarlo. Per darne l'accesso al "
                          "gruppo dialout, l'amministratore può aggiungere una regola udev, per "
                          "esempio il file /etc/udev/rules.d/50-porta-seriale.rules con la riga "
                          "KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\", poi applicarla "
                          "con «sudo udevadm trigger»; l'utente deve appartenere al gruppo "
                          "dialout.");
    // In the group by the system's list, but not in this session, begun before he joined.
    comunicazione::DiagnosiApertura sessione =
        diagnosi(comunicazione::EsitoApertura::AccessoNegato, QStringLiteral("dialout"));
    // The one difference from the dialout row above: the user is already listed as a member, so
    // the advice turns from joining the group to starting a new session.
    sessione.info.utenteNelGruppo = true;
    QTest::newRow("accesso negato, nel gruppo ma non in questa sessione")
        << sessione
        << QStringLiteral("Accesso negato al dispositivo /dev/ttyUSB0: l'utente appartiene al "
                          "gruppo «dialout», che lo possiede, ma questa sessione è cominciata "
                          "prima che vi entrasse: uscire e rientrare, o `newgrp dialout`.");
    // The adapter by its stable name, its node readable by its owner alone: no group can help,
    // and the rule picks the adapter out by the kernel's name and its USB attributes.
    comunicazione::DiagnosiApertura riservato =
        diagnosi(comunicazione::EsitoApertura::AccessoNegato, QStringLiteral("dialout"));
    riservato.dispositivo = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    riservato.info.gruppoAutorizzato = false;
    // Identifiers are written as four hexadecimal digits, leading zero included: 0x0403 becomes
    // 0403. With the serial number they pin the rule to this adapter, so the kernel's name can be
    // loosened from ttyUSB0 to ttyUSB[0-9]* and still match if it comes back under another number.
    riservato.info.usb = comunicazione::AdattatoreUsb{0x0403, 0x6001, QStringLiteral("A1B2C3")};
    QTest::newRow("accesso negato, nessun gruppo può usarlo")
        << riservato
        << QStringLiteral(
               "Accesso negato al dispositivo /dev/serial/by-id/usb-FTDI_FT232R-if00-port0: "
               "nessun gruppo può usarlo, nemmeno «dialout» che lo possiede, quindi entrare nel "
               "gruppo non basta. Per darne l'accesso al gruppo dialout, l'amministratore può "
               "aggiungere una regola udev, per esempio il file "
               "/etc/udev/rules.d/50-porta-seriale.rules con la riga SUBSYSTEM==\"tty\", "
               "KERNEL==\"ttyUSB[0-9]*\", ATTRS{idVendor}==\"0403\", "
               "ATTRS{idProduct}==\"6001\", ATTRS{serial}==\"A1B2C3\", GROUP=\"dialout\", "
               "MODE=\"0660\", poi ricollegare l'adattatore; l'utente deve appartenere al "
               "gruppo dialout.");
    comunicazione::DiagnosiApertura terminale =
        diagnosi(comunicazione::EsitoApertura::AccessoNegato, QStringLiteral("tty"));
    // A pseudo-terminal is no serial port, so this text must win over the advice on groups and
    // rules, though the flag below, as in the row before, says that no group can use it.
    terminale.dispositivo = QStringLiteral("/dev/pts/3");
    terminale.info.gruppoAutorizzato = false;
    QTest::newRow("accesso negato, un terminale")
        << terminale
        << QStringLiteral("Accesso negato al dispositivo /dev/pts/3: è un terminale, non una "
                          "porta seriale. Scegliere il dispositivo della porta a cui è collegata "
                          "la periferica.");
    comunicazione::DiagnosiApertura tenuta = diagnosi(comunicazione::EsitoApertura::InUso);
    // A live lock with a process number and a program name; both go into the message. Later rows
    // copy this diagnosis or alter it, so their order matters.
    tenuta.blocco = comunicazione::BloccoPorta{QStringLiteral("/run/lock/LCK..ttyUSB0"), 4242,
                                               QStringLiteral("minicom"), true};
    QTest::newRow("tenuta da un programma")
        << tenuta
        << inUso + QStringLiteral(": il programma «minicom» (processo 4242) la tiene "
                                  "aperta.");
    comunicazione::DiagnosiApertura senzaBlocco = diagnosi(comunicazione::EsitoApertura::InUso);
    senzaBlocco.detentori = {{812, QStringLiteral("minicom")}};
    QTest::newRow("tenuta sotto un altro nome")
        << senzaBlocco
        << inUso + QStringLiteral("\nLa porta /dev/ttyUSB0 è aperta anche da: minicom "
                                  "(processo 812).");
    comunicazione::DiagnosiApertura senzaNumero = tenuta;
    // With neither number nor name left, the message can just point to the lock file itself. The
    // copy is still marked active, as tenuta is changed further down.
    senzaNumero.blocco->pid = 0;
    senzaNumero.blocco->programma.clear();
    QTest::newRow("file di blocco che non dice chi")
        << senzaNumero
        << inUso + QStringLiteral(": il file di blocco /run/lock/LCK..ttyUSB0 la riserva a un "
                                  "altro programma.");
    comunicazione::DiagnosiApertura altroUtente = diagnosi(comunicazione::EsitoApertura::InUso);
    altroUtente.altriUtenti = true;
    QTest::newRow("tenuta da un programma che non si vede")
        << altroUtente
        << inUso + QStringLiteral("\nLa porta /dev/ttyUSB0 è aperta anche da un programma di un "
                                  "altro utente.");
    // The rows above already hold their own copies, so this change touches the last one alone. A
    // lock whose owner has ended needs removing by hand, so the text gives the command instead of
    // saying that the port is in use.
    tenuta.blocco->attivo = false;
    QTest::newRow("file di blocco rimasto")
        << tenuta
        << QStringLiteral("Il dispositivo /dev/ttyUSB0 risulta bloccato dal file "
                          "/run/lock/LCK..ttyUSB0, lasciato da un programma che non è "
                          "più in esecuzione. Rimuovere il file, per esempio con «sudo "
                          "rm /run/lock/LCK..ttyUSB0», e ritentare.");
}

void TestImpostazioniPorta::messaggi() {
    QFETCH(comunicazione::DiagnosiApertura, diagnosi);
    QFETCH(QString, testo);
    const auto m = comunicazione::messaggioApertura(diagnosi);
    QVERIFY(m.has_value());
    QCOMPARE(m->testo, testo);
    QCOMPARE(m->titolo, QStringLiteral("Errore di comunicazione"));
    QCOMPARE(m->icona, editor::Icona::Critica);
    QCOMPARE(m->pulsanti, editor::Pulsanti::Ok);
    // A diagnosis left at its defaults must give no message, so a caller can tell from the empty
    // result that there is nothing to show.
    QVERIFY(!comunicazione::messaggioApertura({}));
}

// Tells the groups a user may be advised to join for the sake of a port, such as dialout, from
// those whose membership would give rights well beyond it.
void TestImpostazioniPorta::gruppiAmministrativi() {
    for (const char* g : {"root", "wheel", "sudo", "adm", "disk"})
        QVERIFY2(comunicazione::gruppoAmministrativo(QString::fromLatin1(g)), g);
    for (const char* g : {"dialout", "uucp", "tty", "plugdev"})
        QVERIFY2(!comunicazione::gruppoAmministrativo(QString::fromLatin1(g)), g);
}

#ifndef Q_OS_WIN
void TestImpostazioniPorta::fileDiBlocco() {
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("LCK..ttyUSB7"));
    QVERIFY(!comunicazione::bloccoPorta(QStringLiteral("/dev/ttyUSB7"), {dir.path()}));
    {
        // QLockFile writes this process's own number into the file, so the lock read back must be
        // live and carry that number. The enclosing block ends the lock, and the file goes with
        // it, before the next case writes its own at the same path.
        QLockFile tenuto(percorso);
        QVERIFY(tenuto.tryLock());
        const auto b = comunicazione::bloccoPorta(QStringLiteral("/dev/ttyUSB7"), {dir.path()});
        QVERIFY(b.has_value());
        QCOMPARE(b->file, percorso);
        QCOMPARE(b->pid, QCoreApplication::applicationPid());
        QVERIFY(b->attivo);
    }
    // Left by a process that has gone: its number names no running process.
    QFile rimasto(percorso);
    QVERIFY(rimasto.open(QIODevice::WriteOnly));
    // 2147483646 is one short of the largest 32-bit signed number: it still fits a process
    // number's type but lies far above those the system hands out.
    rimasto.write("2147483646\nminicom\n\n");
    rimasto.close();
    const auto b = comunicazione::bloccoPorta(QStringLiteral("ttyUSB7"), {dir.path()});
    QVERIFY(b.has_value());
    QCOMPARE(b->pid, 2147483646);
    QVERIFY(!b->attivo);
}

void TestImpostazioniPorta::formatiDelBlocco_data() {
    // The lock files other programs write, with this very process, which runs, or a number no
    // process has. A running process is named as the system names it, whatever the file says.
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<bool>("attivo");
    QTest::addColumn<QString>("programma"); // "*": this process's own name
    const qint64 proprio = QCoreApplication::applicationPid();
    const QByteArray numero = QByteArray::number(proprio);
    const int binario = int(proprio);
    const QString io = QStringLiteral("*");
    QTest::newRow("UUCP, dieci cifre") << numero.rightJustified(10, ' ') + '\n'
                                       << proprio << true << io;
    QTest::newRow("UUCP con il nome") << "  " + numero + " minicom utente\n"
                                      << proprio << true << io;
    // The number's four bytes as they lie in memory. The length is passed explicitly because a
    // small number has zero bytes: 4242 is 0x1092, whose upper two bytes are zero and would end a
    // C string.
    QTest::newRow("binario") << QByteArray(reinterpret_cast<const char*>(&binario), 4) << proprio
                             << true << io;
    QTest::newRow("Qt, un altro programma") << numero + "\nminicom\n\n" << proprio << true << io;
    QTest::newRow("UUCP, processo finito")
        << QByteArray("2147483646\n") << qint64(2147483646) << false << QString();
    // With the process gone the system has no name to give, so the one in the file is used; the
    // row above has none in the file and stays blank.
    QTest::newRow("Qt, processo finito")
        << QByteArray("2147483646\nminicom\n\n") << qint64(2147483646) << false
        << QStringLiteral("minicom");
    // The third line names another machine. Whether that process runs cannot be checked from here,
    // so the lock counts as held, though the same number in the row above counts as ended.
    QTest::newRow("Qt, altra macchina") << QByteArray("2147483646\nminicom\naltra-59347\n")
                                        << qint64(2147483646) << true << QStringLiteral("minicom");
    // A file that cannot be understood gives number 0 and still counts as held: taking it for a
    // leftover would invite removing a lock in use.
    QTest::newRow("illeggibile") << QByteArray("??\n") << qint64(0) << true << QString();
}

void TestImpostazioniPorta::formatiDelBlocco() {
    QFETCH(QByteArray, contenuto);
    QFETCH(qint64, pid);
    QFETCH(bool, attivo);
    QFETCH(QString, programma);
    if (programma == QLatin1String("*")) {
        QFile comm(QStringLiteral("/proc/self/comm"));
        QVERIFY(comm.open(QIODevice::ReadOnly));
        programma = QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    QTemporaryDir dir;
    // A dead process's lock under one name does not hide a live one under another.
    QFile morto(dir.filePath(QStringLiteral("LCK..serial_by-id_usb-Adattatore")));
    QVERIFY(morto.open(QIODevice::WriteOnly));
    morto.write("2147483646\n");
    morto.close();
    // Two naming habits for one device: here the part after the last slash, above the path below
    // /dev/ with its slashes turned into underscores.
    QFile f(dir.filePath(QStringLiteral("LCK..usb-Adattatore"))); // as UUCP programs name it
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    f.close();
    const comunicazione::BloccoPorta b = comunicazione::leggiBlocco(f.fileName());
    QCOMPARE(b.pid, pid);
    QCOMPARE(b.attivo, attivo);
    QCOMPARE(b.programma, programma);
    const auto perNome = comunicazione::bloccoPorta(
        QStringLiteral("/dev/serial/by-id/usb-Adattatore"), {dir.path()});
    QVERIFY(perNome.has_value());
    // A live lock wins over the dead one. When both are dead, the one named after the full path is
    // reported: the row "UUCP, processo finito" expects morto, not f.
    QCOMPARE(perNome->file, attivo ? f.fileName() : morto.fileName());
    QVERIFY(!comunicazione::leggiBlocco(dir.filePath(QStringLiteral("nessuno"))).pid);
}

void TestImpostazioniPorta::letturaSottratta() {
    // Whatever error text the read left, a line whose other end is still there has had its
    // bytes taken; one that hung up has gone.
    int fd[2];
    // A pipe takes the place of the serial line: fd[0] is the end being read, and fd[1] the far
    // end, whose closing the reader sees as a hang-up.
    QVERIFY(::pipe(fd) == 0);
    QVERIFY(comunicazione::letturaSottratta(QSerialPort::ReadError, fd[0]));
    QVERIFY(comunicazione::letturaSottratta(QSerialPort::ResourceError, fd[0]));
    QVERIFY(!comunicazione::letturaSottratta(QSerialPort::TimeoutError, fd[0]));
    ::close(fd[1]);
    // Same error as in the first check, opposite answer: the far end has been closed in between,
    // so the device has gone and no other program took the bytes.
    QVERIFY(!comunicazione::letturaSottratta(QSerialPort::ReadError, fd[0]));
    ::close(fd[0]);
}
#endif

QTEST_GUILESS_MAIN(TestImpostazioniPorta)
#include "test_impostazioni_porta.moc"
