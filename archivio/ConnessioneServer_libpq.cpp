#include "ConnessioneServer.h"

#include "AttesaSocket.h"
#include "ErroriServer.h"
#include "TentativoConnessione.h"

#include <QElapsedTimer>

#include <libpq-fe.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace archivio {

namespace {

constexpr unsigned kBytea = 17; // the type's OID

// The sync's session never waits without end: a statement or a lock it cannot have ends it
// (the server's own timeouts), and a line gone dead is noticed by the system's TCP within about
// half a minute.
constexpr const char* kImpostazioniSessione =
    "SET statement_timeout = '30s'; SET lock_timeout = '10s'; "
    "SET idle_in_transaction_session_timeout = '60s'";

// The first result of a statement, the rest read and dropped.
PGresult* ultimoRisultato(PGconn* conn) {
    PGresult* r = PQgetResult(conn);
    while (PGresult* altro = PQgetResult(conn))
        PQclear(altro);
    return r;
}

// The server's own words, without the severity its language puts before them.
QString messaggioPrimario(const PGresult* r, PGconn* conn) {
    const char* primario = r != nullptr ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return primario != nullptr ? QString::fromUtf8(primario)
                               : QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

// Why a statement failed: the connection lost, or what the server refused.
ErroreServer erroreDelRisultato(PGconn* conn, const PGresult* r, bool interrotta) {
    if (PQstatus(conn) != CONNECTION_OK)
        return erroreConnessione(QString::fromUtf8(PQerrorMessage(conn)).trimmed(),
                                 ImpostazioniServer(), true);
    const char* codice = r != nullptr ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return erroreDelServer(QString::fromLatin1(codice), messaggioPrimario(r, conn), interrotta);
}

} // namespace

struct ConnessioneServer::Dati {
    PGconn* conn = nullptr;
    std::mutex annullo; // guards the cancel handle and the attempt against a stop from elsewhere
    PGcancel* annullamento = nullptr;
    std::shared_ptr<TentativoConnessione> tentativo;
    bool interrotta = false;

    bool fermata() {
        const std::lock_guard<std::mutex> l(annullo);
        return interrotta;
    }
};

ConnessioneServer::ConnessioneServer() : d_(std::make_unique<Dati>()) {}

ConnessioneServer::~ConnessioneServer() {
    chiudi();
}

bool ConnessioneServer::disponibile() {
    return true;
}

bool ConnessioneServer::apri(const ImpostazioniServer& i, const QString& password) {
    chiudi();
    errore_ = ErroreServer();
    servePassword_ = false;
    // Only what the user set: an empty value leaves libpq's default, the service file's and
    // the environment's (PGHOST, PGPORT, PGSSLMODE, ...) in charge.
    VociConnessione voci;
    const auto metti = [&voci](const char* nome, const QString& valore) {
        if (!valore.isEmpty())
            voci.emplace_back(nome, valore.toUtf8());
    };
    metti("service", i.servizio);
    metti("host", i.host);
    metti("port", i.porta > 0 ? QString::number(i.porta) : QString());
    metti("dbname", i.database);
    metti("user", i.utente);
    metti("password", password);
    metti("sslmode", modiTls().contains(i.modoTls) ? i.modoTls : QString());
    bool attesaData = false;
    for (const QString& altra : i.altre) {
        const QString nome = altra.section(QLatin1Char('='), 0, 0);
        attesaData = attesaData || nome == QLatin1String("connect_timeout");
        voci.emplace_back(nome.toUtf8(), altra.section(QLatin1Char('='), 1).toUtf8());
    }
    voci.emplace_back("application_name", "programmatore");
    voci.emplace_back("client_encoding", "UTF8");
    if (!attesaData)
        voci.emplace_back("connect_timeout", "10");
    voci.emplace_back("keepalives", "1");
    voci.emplace_back("keepalives_idle", "10");
    voci.emplace_back("keepalives_interval", "5");
    voci.emplace_back("keepalives_count", "3");
    voci.emplace_back("tcp_user_timeout", "30000");
    if (!connetti(std::move(voci), i))
        return false;
    {
        const std::lock_guard<std::mutex> l(d_->annullo);
        d_->annullamento = PQgetCancel(d_->conn);
    }
    if (!eseguiScript(QString::fromLatin1(kImpostazioniSessione))) {
        chiudi();
        return false;
    }
    return true;
}

// On a thread of its own, which a stop leaves behind at once, a name lookup included.
bool ConnessioneServer::connetti(VociConnessione voci, const ImpostazioniServer& i) {
    std::shared_ptr<TentativoConnessione> tentativo;
    {
        const std::lock_guard<std::mutex> l(d_->annullo);
        if (d_->interrotta) {
            errore_ = erroreDelServer(QStringLiteral("57014"), QString(), true);
            return false;
        }
        tentativo = TentativoConnessione::avvia(std::move(voci));
        d_->tentativo = tentativo;
    }
    const TentativoConnessione::Esito esito = tentativo->attendi();
    {
        const std::lock_guard<std::mutex> l(d_->annullo);
        d_->tentativo.reset();
    }
    d_->conn = esito.conn;
    if (d_->conn == nullptr) {
        errore_ = erroreDelServer(QStringLiteral("57014"), QString(), true);
        return false;
    }
    if (esito.scaduto || PQstatus(d_->conn) != CONNECTION_OK) {
        // libpq's own words for a server that did not answer in time.
        const QString testo = esito.scaduto ? QStringLiteral("timeout expired")
                                            : QString::fromUtf8(PQerrorMessage(d_->conn)).trimmed();
        servePassword_ = PQconnectionNeedsPassword(d_->conn) != 0 || autenticazioneRifiutata(testo);
        errore_ = erroreConnessione(testo, i);
        chiudi();
        return false;
    }
    return true;
}

bool ConnessioneServer::aperta() const {
    return d_->conn != nullptr && PQstatus(d_->conn) == CONNECTION_OK;
}

void ConnessioneServer::chiudi() {
    {
        const std::lock_guard<std::mutex> l(d_->annullo);
        if (d_->annullamento != nullptr)
            PQfreeCancel(d_->annullamento);
        d_->annullamento = nullptr;
    }
    if (d_->conn != nullptr)
        PQfinish(d_->conn);
    d_->conn = nullptr;
}

bool ConnessioneServer::cifrata() const {
    return aperta() && PQsslInUse(d_->conn) != 0;
}

bool ConnessioneServer::verificata() const {
    if (!cifrata())
        return false;
    bool r = false;
    PQconninfoOption* opzioni = PQconninfo(d_->conn);
    for (PQconninfoOption* o = opzioni; o != nullptr && o->keyword != nullptr; ++o)
        if (qstrcmp(o->keyword, "sslmode") == 0)
            r = qstrcmp(o->val, "verify-full") == 0;
    PQconninfoFree(opzioni);
    return r;
}

int ConnessioneServer::pidServer() const {
    return aperta() ? PQbackendPID(d_->conn) : 0;
}

void ConnessioneServer::interrompi() {
    const std::lock_guard<std::mutex> l(d_->annullo);
    d_->interrotta = true;
    if (d_->tentativo != nullptr)
        d_->tentativo->abbandona();
    // On a thread of its own, which nobody waits for: the cancel is a connection of its own to
    // the server, whose making and answer libpq waits for without a limit, so that a server
    // gone silent would hold the caller (the window, quitting) as long as the system's TCP
    // tries. The statement's wait ends meanwhile on its own (attendiRisposta).
    if (d_->annullamento != nullptr)
        std::thread([annullamento = std::exchange(d_->annullamento, nullptr)] {
            char errore[256];
            PQcancel(annullamento, errore, int(sizeof errore));
            PQfreeCancel(annullamento);
        }).detach();
}

bool ConnessioneServer::esegui(const QString& sql, const QVariantList& valori, Righe* righe,
                               qint64* toccate) {
    if (!pronta())
        return false;
    std::vector<QByteArray> dati(size_t(valori.size()));
    std::vector<const char*> puntatori(dati.size(), nullptr);
    std::vector<int> lunghezze(dati.size(), 0);
    std::vector<int> formati(dati.size(), 0);
    for (size_t k = 0; k < dati.size(); ++k) {
        const QVariant& v = valori.at(qsizetype(k));
        if (v.isNull())
            continue;
        const bool byte = v.typeId() == QMetaType::QByteArray;
        dati[k] = byte ? v.toByteArray() : v.toString().toUtf8();
        puntatori[k] = dati[k].constData();
        lunghezze[k] = int(dati[k].size());
        formati[k] = byte ? 1 : 0;
    }
    const QByteArray testo = sql.toUtf8();
    PGresult* r = nullptr;
    if (PQsendQueryParams(d_->conn, testo.constData(), int(dati.size()), nullptr, puntatori.data(),
                          lunghezze.data(), formati.data(), 0) != 0 &&
        !attendiRisposta())
        return false;
    r = ultimoRisultato(d_->conn);
    const ExecStatusType stato = PQresultStatus(r);
    if (stato != PGRES_COMMAND_OK && stato != PGRES_TUPLES_OK) {
        errore_ = erroreDelRisultato(d_->conn, r, d_->fermata());
        PQclear(r);
        return false;
    }
    if (toccate != nullptr)
        *toccate = QByteArray(PQcmdTuples(r)).toLongLong();
    if (righe != nullptr) {
        const int n = PQntuples(r);
        const int colonne = PQnfields(r);
        righe->reserve(n);
        for (int riga = 0; riga < n; ++riga) {
            QVariantList valoriRiga;
            valoriRiga.reserve(colonne);
            for (int c = 0; c < colonne; ++c) {
                if (PQgetisnull(r, riga, c) != 0) {
                    valoriRiga << QVariant();
                } else if (PQftype(r, c) == kBytea) {
                    size_t lunghezza = 0;
                    unsigned char* byte = PQunescapeBytea(
                        reinterpret_cast<const unsigned char*>(PQgetvalue(r, riga, c)), &lunghezza);
                    valoriRiga << QByteArray(reinterpret_cast<const char*>(byte),
                                             qsizetype(lunghezza));
                    PQfreemem(byte);
                } else {
                    valoriRiga << QString::fromUtf8(PQgetvalue(r, riga, c),
                                                    PQgetlength(r, riga, c));
                }
            }
            righe->append(valoriRiga);
        }
    }
    PQclear(r);
    return true;
}

// The answer, a fifth of a second at a time: a server silent for longer than the longest wait,
// or a stop asked meanwhile that the server does not answer within a whole wait (the cancel
// goes on a connection of its own), gives the connection up.
bool ConnessioneServer::attendiRisposta() {
    QElapsedTimer silenzio;
    silenzio.start();
    bool fermoVisto = false;
    while (PQisBusy(d_->conn) != 0) {
        if (attendiLettura(PQsocket(d_->conn), 200)) {
            if (PQconsumeInput(d_->conn) == 0)
                return true; // the connection's failure is the result's
            silenzio.restart();
            continue;
        }
        const bool interrotta = d_->fermata();
        if (interrotta && !fermoVisto) {
            fermoVisto = true;
            continue;
        }
        if (!interrotta && silenzio.elapsed() < attesaMassima_)
            continue;
        errore_ = interrotta ? erroreDelServer(QStringLiteral("57014"), QString(), true)
                             : ErroreServer{QString(), QString(),
                                            QStringLiteral("il server non risponde da oltre %1 "
                                                           "secondi")
                                                .arg(attesaMassima_ / 1000)};
        chiudi();
        return false;
    }
    return true;
}

bool ConnessioneServer::eseguiScript(const QString& sql) {
    if (!pronta())
        return false;
    // Sent without waiting, as a statement is, so that a stop or a silent server ends the wait.
    if (PQsendQuery(d_->conn, sql.toUtf8().constData()) == 0) {
        errore_ = erroreDelRisultato(d_->conn, nullptr, false);
        return false;
    }
    bool riuscito = true;
    while (attendiRisposta()) {
        PGresult* r = PQgetResult(d_->conn);
        if (r == nullptr)
            return riuscito;
        const ExecStatusType stato = PQresultStatus(r);
        if (riuscito && stato != PGRES_COMMAND_OK && stato != PGRES_TUPLES_OK) {
            errore_ = erroreDelRisultato(d_->conn, r, d_->fermata());
            riuscito = false; // the script stopped there; its results are read to the end
        }
        PQclear(r);
    }
    return false;
}

// Whether a statement may be sent: connected, and no stop asked.
bool ConnessioneServer::pronta() {
    errore_ = ErroreServer();
    if (d_->conn == nullptr) {
        errore_ = erroreConnessione(QString(), ImpostazioniServer());
        return false;
    }
    if (d_->fermata()) {
        errore_ = erroreDelServer(QStringLiteral("57014"), QString(), true);
        return false;
    }
    return true;
}

void ConnessioneServer::annulla() {
    const ErroreServer prima = errore_;
    if (aperta())
        esegui(QStringLiteral("ROLLBACK"));
    errore_ = prima;
}

} // namespace archivio
