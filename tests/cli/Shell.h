#pragma once

// The program run as a user runs it from a shell, and the files its tests hand it.

#include "DatiProgrammazione.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Esecuzione {
    int stato = -1; // -1: crashed or did not end in time
    QByteArray out;
    QByteArray err;
};

// Runs programmatore with these arguments to its end.
Esecuzione esegui(const QStringList& argomenti);
// The same where no file the program writes may grow beyond `kilobyte` (a POSIX shell's
// ulimit, as on a full disk); the program sees a failed write, not a signal.
Esecuzione eseguiConLimiteFile(int kilobyte, const QStringList& argomenti);

// A programming away from the defaults in every kind of parameter.
void riempi(editor::DatiProgrammazione& d);

QByteArray contenuto(const QString& percorso);
bool scriviFile(const QString& percorso, const QByteArray& dati);
