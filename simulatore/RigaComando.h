#pragma once

// The options of the program simulatore-periferica.

#include "Opzioni.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace simulatore {

struct Avvio {
    Opzioni opzioni;
    QString fileMemoria;     // loaded at start, saved after every write and at exit
    int dimostrazioneMs = 0; // toggle the inputs in turn this often (0: never)
    bool silenzioso = false; // no log of the line's events
};

// Parses the program's arguments (the first is the program itself). Nothing, with `messaggio`
// set, when the program should stop instead: for the help and the version that is the text to
// print and `errore` stays false; for a wrong argument it is the complaint and `errore` is true.
std::optional<Avvio> leggiRigaComando(const QStringList& argomenti, QString& messaggio,
                                      bool& errore);

// The commands the program takes on its standard input, as its help lists them.
QString aiutoComandi();

} // namespace simulatore
