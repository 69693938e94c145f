#include "SincronizzaArchivio.h"

#include "Archivio.h"
#include "ServerCondiviso.h"
#include "Sincronizzazione.h"

#include <QSqlError>
#include <QUuid>

namespace app {

namespace {

// The password the user gave in this run; never written anywhere.
QString& passwordInMemoria() {
    static QString password;
    return password;
}

struct Connessione {
    QString nome = QUuid::createUuid().toString();
    QSqlDatabase db;
    ~Connessione() {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
    }
};

bool raggiungibile = true;

} // namespace

QString sincronizzaArchivio(const std::function<QString()>& chiediPassword) {
    const archivio::ImpostazioniServer impostazioni = archivio::caricaImpostazioniServer();
    if (!impostazioni.configurato())
        return QStringLiteral("Nessun archivio condiviso impostato: indicarlo in \"Archivio "
                              "condiviso...\".");
    archivio::Archivio locale;
    if (locale.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return locale.avviso();
    Connessione c;
    c.db = archivio::connettiServer(impostazioni, passwordInMemoria(), c.nome);
    while (!c.db.isOpen() && archivio::servePassword(c.db.lastError())) {
        const QString password = chiediPassword();
        if (password.isEmpty())
            return QStringLiteral("Sincronizzazione annullata.");
        passwordInMemoria() = password;
        c.db.setPassword(password);
        c.db.open();
    }
    raggiungibile = c.db.isOpen();
    if (!raggiungibile)
        return QStringLiteral("Archivio condiviso non raggiungibile: %1")
            .arg(c.db.lastError().text());
    const archivio::EsitoSincronizzazione e = archivio::sincronizza(locale, c.db);
    if (!e.riuscita)
        return QStringLiteral("Sincronizzazione interrotta (%1): riprende dal punto raggiunto "
                              "alla prossima. Inviate %2, ricevute %3 registrazioni.")
            .arg(e.errore)
            .arg(e.inviate)
            .arg(e.ricevute);
    return QStringLiteral("Sincronizzazione riuscita: inviate %1, ricevute %2 registrazioni.")
        .arg(e.inviate)
        .arg(e.ricevute);
}

QString statoArchivioCondiviso() {
    if (!archivio::caricaImpostazioniServer().configurato())
        return QString();
    archivio::Archivio locale;
    if (locale.apri(archivio::percorsoPredefinito()) == archivio::Stato::Chiuso)
        return QString();
    return archivio::statoCondiviso(archivio::daInviare(locale), raggiungibile);
}

} // namespace app
