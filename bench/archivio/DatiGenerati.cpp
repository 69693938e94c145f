/*
 * Makes up customers, programmings and records, and writes them into an archive by direct SQL.
 * campioni() prepares pairs of record and image; generaArchivio() first inserts the installations,
 * with customers from clienteGenerato(), then spreads records over them by drawing from those
 * pairs. The random generators start from fixed seeds and a customer depends on n alone, so the
 * draws made here repeat from run to run, while the ids are new each time.
 */
#include "DatiGenerati.h"

#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "GeneratoreParametri.h"
#include "ImmagineArchiviata.h"
#include "Ricerca.h"
#include "Scrittura.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QStringList kCognomi{
    QStringLiteral("Rossi"),    QStringLiteral("Bianchi"), QStringLiteral("Esposito"),
    QStringLiteral("Ferrari"),  QStringLiteral("Romano"),  QStringLiteral("Colombo"),
    QStringLiteral("Ricci"),    QStringLiteral("Marino"),  QStringLiteral("Greco"),
    QStringLiteral("Bruno"),    QStringLiteral("Gallo"),   QStringLiteral("Conti"),
    QStringLiteral("De Luca"),  QStringLiteral("Mancini"), QStringLiteral("Costa"),
    QStringLiteral("Giordano"), QStringLiteral("Rizzo"),   QStringLiteral("Lombardi"),
    QStringLiteral("Moretti"),  QStringLiteral("Barbieri")};
const QStringList kNomi{QStringLiteral("Mario"),     QStringLiteral("Giulia"),
                        QStringLiteral("Luca"),      QStringLiteral("Niccolò"),
                        QStringLiteral("Chiara"),    QStringLiteral("Andrea"),
                        QStringLiteral("Francesca"), QStringLiteral("Matteo"),
                        QStringLiteral("Sara"),      QStringLiteral("Lorenzo")};
const QStringList kLocalita{QStringLiteral("Forlì"),    QStringLiteral("Cesena"),
                            QStringLiteral("Rimini"),   QStringLiteral("Ravenna"),
                            QStringLiteral("Faenza"),   QStringLiteral("Imola"),
                            QStringLiteral("Lugo"),     QStringLiteral("Cervia"),
                            QStringLiteral("Riccione"), QStringLiteral("Bologna")};

} // namespace

// Needs n of zero or more, since it indexes the lists by remainder. The surname changes at every
// step and the first name every 20, so 23 gives "Ferrari Giulia" and the names repeat after 200.
archivio::DatiCliente clienteGenerato(int n) {
    archivio::DatiCliente c;
    c.nome = QStringLiteral("%1 %2").arg(kCognomi[n % kCognomi.size()],
                                         kNomi[(n / kCognomi.size()) % kNomi.size()]);
    if (n % 7 == 0)
        c.titolo = QStringLiteral("Ditta %1 S.r.l.").arg(n);
    c.indirizzo = QStringLiteral("Via Garibaldi %1").arg(n % 300 + 1);
    c.localita = kLocalita[(n / 13) % kLocalita.size()];
    c.cap = QStringLiteral("47%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
    c.telefono1 = QStringLiteral("0543%1").arg(100000 + (n * 7919) % 900000);
    // The product fits an int up to n = 20505, so n has to stay within that. The sum has eight
    // digits: n = 1 gives "3310104729".
    c.telefono2 = QStringLiteral("33%1").arg(10000000 + (n * 104729) % 90000000);
    return c;
}

Campioni campioni(int quanti) {
    Campioni c;
    QRandomGenerator caso(59347);
    for (int i = 0; i < quanti; ++i) {
        editor::DatiProgrammazione d;
        prova::riempiACaso(d, caso, prova::Testi::Digitabili);
        c.record.append(files::recordDa(d.valori()));
        // Record and image come from the same d, so one index finds both.
        c.immagini.append(archivio::immagineInByte(image::costruisciImmagine(d)));
    }
    return c;
}

// When records are asked for, impianti must be above zero and c must not be empty, as the draws
// index into both.
QList<QUuid> generaArchivio(archivio::Archivio& a, const Campioni& c, int impianti,
                            int registrazioni) {
    QSqlDatabase& db = a.db();
    QList<QUuid> id;
    const QDateTime inizio(QDate(2021, 1, 1), QTime(8, 0), Qt::UTC);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO impianti (id, codice, nome, titolo, indirizzo, localita, "
                             "cap, telefono1, telefono2, fax, email, note, etichetta, creato, "
                             "attivita, ricerca) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', "
                             "'', ?, ?, ?)"));
    for (int n = 0; n < impianti; ++n) {
        archivio::Impianto i;
        i.id = QUuid::createUuid();
        i.cliente = clienteGenerato(n);
        // Codes repeat from 10,000 on: 42 and 10042 both give "0042".
        i.codice = QStringLiteral("%1").arg(n % 10000, 4, 10, QLatin1Char('0'));
        const QString creato = archivio::testoOra(inizio.addSecs(qint64(n) * 60));
        // These follow the placeholders' order. A null string, such as the title of a customer who
        // has none, would be bound as NULL, so it becomes an empty one.
        for (const QString& v : {i.id.toString(QUuid::WithoutBraces), i.codice, i.cliente.nome,
                                 i.cliente.titolo, i.cliente.indirizzo, i.cliente.localita,
                                 i.cliente.cap, i.cliente.telefono1, i.cliente.telefono2})
            q.addBindValue(v.isNull() ? QString(QLatin1String("")) : v);
        q.addBindValue(creato);
        q.addBindValue(creato);
        q.addBindValue(archivio::testoRicercabile(i));
        q.exec();
        id.append(i.id);
    }
    db.commit();
    QRandomGenerator caso(7);
    QSqlQuery r(db);
    r.prepare(
        QStringLiteral("INSERT INTO registrazioni (id, impianto, quando, autore, tipo, esito, "
                       "record, immagine, differenze) VALUES (?, ?, ?, 'installatore', ?, "
                       "?, ?, ?, ?)"));
    const QString differenze = QStringLiteral("[{\"nome\":\"Altri parametri › Numero di chiamate "
                                              "fonia\",\"prima\":\"2\",\"dopo\":\"3\"}]");
    for (int n = 0; n < registrazioni; ++n) {
        // A transaction opens at each multiple of 10,000 and closes after its last record or the
        // final one: 25,000 records commit after n = 9999, 19999 and 24999.
        if (n % 10000 == 0)
            db.transaction();
        // One draw picks both record and image, so they stay a pair.
        const int k = int(caso.bounded(c.record.size()));
        const int tipo = 1 + int(caso.bounded(5));
        r.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        r.addBindValue(id[int(caso.bounded(impianti))].toString(QUuid::WithoutBraces));
        // Five minutes apart, 500,000 records cover about 1,736 days.
        r.addBindValue(archivio::testoOra(inizio.addSecs(qint64(n) * 300)));
        r.addBindValue(tipo);
        r.addBindValue(1);
        r.addBindValue(c.record[k]);
        r.addBindValue(c.immagini[k]);
        r.addBindValue(differenze);
        r.exec();
        if (n % 10000 == 9999 || n == registrazioni - 1)
            db.commit();
    }
    return id;
}
