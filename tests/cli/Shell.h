#pragma once

// The program run as a user runs it from a shell, and the files its tests hand it.

#include "DatiProgrammazione.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Esecuzione {
    int stato = -1; // -1: crashed or did not end in time
    QByteArray out;
    QByteArray err;
};

// Runs programmatore with these arguments to its end; its standard error goes to the file
// `erroreSu` (a terminal's device, say) when one is named, and `err` stays empty.
Esecuzione esegui(const QStringList& argomenti, const QString& erroreSu = {});

// Starts programmatore with these arguments in `p`, as esegui does, and returns at once.
void avvia(QProcess& p, const QStringList& argomenti);

// The state an Esecuzione gives where the system has no POSIX shell.
constexpr int kShellAssente = -2;

// Runs `script` in a POSIX shell in `cartella`, with the program's path as $0 and `argomenti`
// as $1, $2, ...: what a user's shell would do before starting the program.
Esecuzione eseguiDaShell(const QString& script, const QStringList& argomenti,
                         const QString& cartella);

// A programming away from the defaults in every kind of parameter.
void riempi(editor::DatiProgrammazione& d);

QByteArray contenuto(const QString& percorso);
bool scriviFile(const QString& percorso, const QByteArray& dati);
