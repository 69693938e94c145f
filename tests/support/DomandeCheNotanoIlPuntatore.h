#pragma once

// Scripted questions that note the pointer's shape at each question: a window that waits for
// the user must show the arrow, whatever the command that opened it showed. Header only, for
// the tests that link the window helpers.

#include "DomandeScriptate.h"
#include "Puntatore.h"

#include <QList>

struct DomandeCheNotanoIlPuntatore : DomandeScriptate {
    QList<Qt::CursorShape> forme;
    editor::Risposta chiedi(const editor::Messaggio& m) override {
        forme << finestre::formaPuntatore();
        return DomandeScriptate::chiedi(m);
    }
};
