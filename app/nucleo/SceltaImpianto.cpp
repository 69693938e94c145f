/*
 * Finds the installation for a run by searching the archive first and asking the user second.
 * scegliImpianto() does the search and reads the answer, while domanda() lays out the question.
 * The two depend on one row order: the listed installations at their own index, then a last row
 * for a new one. An empty result means that the user declined, and nothing is written to the
 * archive here.
 */
#include "SceltaImpianto.h"

#include <QDateTime>

namespace app {

namespace {

QString oraLocale(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// "con il codice periferica 4711 e il cliente «Rossi Mario»", "senza codice periferica".
QString descrizione(const QString& codice, const QString& nome, bool soloCodice) {
    QString d = codice.isEmpty() ? QStringLiteral("senza codice periferica")
                                 : QStringLiteral("con il codice periferica %1").arg(codice);
    // A reading has no customer to describe, so "con il codice periferica 4711" is the whole text.
    if (soloCodice)
        return d;
    if (nome.isEmpty())
        return d + QStringLiteral(" e senza nome del cliente");
    // After "senza codice periferica" the customer needs a "con" of its own. arg() works on the
    // bracketed text alone, so a percent sign in the code, already in `d`, is left as it is.
    return d + (codice.isEmpty() ? QStringLiteral(" e con il cliente \u00ab%1\u00bb")
                                 : QStringLiteral(" e il cliente \u00ab%1\u00bb"))
                   .arg(nome);
}

editor::Scelta domanda(const QList<archivio::Impianto>& elencati, bool adatti,
                       const QString& descritti, const QString& operazione, const QString& codice,
                       const QString& nome) {
    editor::Scelta s;
    s.titolo = QStringLiteral("Archivio degli impianti");
    // `adatti` tells fitting installations from those listed only for their code. Filling both
    // texts in one arg() call keeps a "%3" in a customer's name from being replaced.
    if (adatti)
        s.testo = QStringLiteral("Nell'archivio ci sono %1 impianti %2. In quale registrare %3?")
                      .arg(elencati.size())
                      .arg(descritti, operazione);
    else if (!elencati.isEmpty())
        s.testo = QStringLiteral("Nell'archivio non c'\u00e8 alcun impianto %1; quelli elencati "
                                 "hanno lo stesso codice periferica. In quale registrare %2?")
                      .arg(descritti, operazione);
    else
        s.testo = QStringLiteral("Nell'archivio non c'\u00e8 alcun impianto %1. Registrare %2 in "
                                 "un nuovo impianto?")
                      .arg(descritti, operazione);
    s.colonne = QStringList{QStringLiteral("Cliente"), QStringLiteral("Codice"),
                            QStringLiteral("Etichetta"), QStringLiteral("Ultima attivit\u00e0")};
    for (const archivio::Impianto& i : elencati)
        s.voci.append({i.cliente.nome, i.codice, i.etichetta, oraLocale(i.attivita)});
    // Must stay last: scegliImpianto() takes the index elencati.size() for this row.
    s.voci.append({nome.isEmpty() ? QStringLiteral("Nuovo impianto")
                                  : QStringLiteral("Nuovo impianto: %1").arg(nome),
                   codice, QString(), QString()});
    // With three fitting ones row 0 is chosen; with two listed only for their code, row 2, the new
    // installation.
    s.predefinita = adatti ? 0 : int(elencati.size());
    s.accetta = QStringLiteral("&Registra");
    s.rifiuta = QStringLiteral("&Non registrare");
    return s;
}

} // namespace

ImpiantoScelto scegliImpianto(archivio::Archivio& archivio, const editor::Valori& valori,
                              bool soloCodice, const QString& operazione,
                              editor::Domande& domande) {
    const archivio::DatiCliente cliente = archivio::datiCliente(valori);
    const QString& codice = valori.testo(editor::Testo::txtCodice);
    const QList<archivio::Impianto> adatti =
        soloCodice ? archivio.conCodice(codice) : archivio.adatti(codice, cliente.nome);
    // Several may fit, and then guessing could put the record under the wrong customer, so only a
    // single match is taken unasked.
    if (adatti.size() == 1)
        return {adatti.first().id, QString(), std::nullopt};
    // None fits: the unit may have changed hands, or its customer's name been corrected.
    const QList<archivio::Impianto> elencati =
        !adatti.isEmpty() || codice.isEmpty() ? adatti : archivio.conCodice(codice);
    const std::optional<int> voce = domande.scegli(
        domanda(elencati, !adatti.isEmpty(), descrizione(codice, cliente.nome, soloCodice),
                operazione, codice, cliente.nome));
    // With two listed, 0 and 1 are existing installations and 2 is the new one; no answer, or an
    // index outside that range, records nothing.
    if (!voce || *voce < 0 || *voce > elencati.size())
        return {};
    if (*voce < elencati.size())
        return {elencati[*voce].id, QString(), std::nullopt};
    const archivio::Impianto nuovo = archivio::nuovoImpianto(cliente, codice);
    // The id is given beside `nuovo` because registraInImpianto() takes a null id as a refusal.
    return {nuovo.id, QString(), nuovo};
}

} // namespace app
