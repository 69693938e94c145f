#pragma once

// What the archive holds: installations ("impianti") and the records of what was done to them.

#include "Valori.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

namespace archivio {

// The customer's data as page 0 holds them.
struct DatiCliente {
    QString nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax, email, note;

    bool operator==(const DatiCliente& o) const;
};

DatiCliente datiCliente(const editor::Valori& valori);

struct Impianto {
    QUuid id;
    DatiCliente cliente;
    QString codice;     // txtCodice, "Codice periferica"
    QString etichetta;  // a free label
    QDateTime creato;   // UTC
    QDateTime attivita; // the newest record's time, or creato; UTC
};

// The numbers are stored: never renumber them.
enum class Tipo {
    Programmazione = 1,
    Lettura = 2,
    ProgrammazioneVerificata = 3,
    CopiaSicurezza = 4,
    Ripristino = 5,
    Importazione = 6, // a .krl file taken into the archive
    Scheda = 7,       // the installation's card edited: its customer's data and label
    Unione = 8,       // another installation's records taken into this one
    Spostamento = 9,  // one record of another installation moved into this one
};

enum class Esito { Riuscita = 1, NonRiuscita = 2, Differenze = 3 };

struct Registrazione;

// Who did it, for the user: the technician, with the server's signature beside it when the
// two differ ("Mario Rossi (mrossi)").
QString testoAutore(const Registrazione& r);

QString testoTipo(Tipo t);
QString testoEsito(Esito e);
bool tipoValido(int t);
bool esitoValido(int e);

// One difference from the installation's previous record, by the parameter's human name.
struct Variazione {
    QString nome;
    QString prima;
    QString dopo;
    // The installation a join takes in, or the record a move takes; empty otherwise.
    QString riferimento = {};
    bool operator==(const Variazione& o) const {
        return nome == o.nome && prima == o.prima && dopo == o.dopo;
    }
};

// A record is written once and never changed.
struct Registrazione {
    QUuid id;
    QUuid impianto;
    QDateTime quando; // UTC
    QString autore;   // who did it: the server's signature once it has it, else `tecnico`
    QString tecnico;  // who did it as this laptop wrote it: the technician's name or the account
    Tipo tipo = Tipo::Programmazione;
    Esito esito = Esito::Riuscita;
    QByteArray record;   // the 2005-byte programming record
    QByteArray immagine; // the 27 blocks as sent or read (1354 bytes), empty when no unit took part
    QList<Variazione> differenze;
    bool conImmagine = false; // whether the archive holds its image, read or not
    // A programming cut short: the last block written and the message it ended with; empty
    // otherwise. The team's server carries it to the other laptops.
    QString interruzione;
};

// The differences as a tooltip shows them: one line each, "(vuoto)" for an empty value, at most
// `righe` of them and then how many more there are.
QString testoDifferenze(const QList<Variazione>& differenze, int righe = 12);

} // namespace archivio
