#pragma once

// The commands of simulatore-periferica on its standard input, turned into actions on the
// simulated unit. Each command gives back the text to show.

#include "Opzioni.h"

#include <QString>

namespace simulatore {

class SimulatorePty;

class Console {
public:
    Console(SimulatorePty& simulatore, const Opzioni& opzioni);

    QString esegui(const QString& riga);
    bool uscitaRichiesta() const { return esci_; }

    // The demonstration: the next input in turn changes state and is reported.
    void passoDimostrazione();

private:
    QString ingresso(const QStringList& parole);
    QString uscite() const;
    QString blocco(const QStringList& parole) const;
    QString salva(const QStringList& parole) const;
    QString carica(const QStringList& parole);
    QString ricollega();

    SimulatorePty& sim_;
    Opzioni opzioni_;
    bool esci_ = false;
    int prossimoIngresso_ = 0;
};

} // namespace simulatore
