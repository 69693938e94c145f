#pragma once

// Parameter sets for the file tests: varied ones from the seeded generator, and the small
// edits the tests make to them, each through the record so that its reactions run.

#include "Valori.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRandomGenerator>

// A parameter set a file may hold (prova::Testi::Qualsiasi).
editor::Valori valoriCasuali(QRandomGenerator& caso);

// Selects a button of its pair, with what the record does on it.
void seleziona(editor::Valori& v, editor::Opzione o);
void setTesto(editor::Valori& v, editor::Testo t, int indice, const QString& testo);
void setSpunta(editor::Valori& v, editor::Spunta s, int indice, editor::StatoSpunta stato);

// A file written by hand: `lunghezza` fill bytes, then the given bytes put at their offsets.
QByteArray riempito(int lunghezza);
void metti(QByteArray& file, int posizione, QByteArrayView byte);

// The first offset where two byte strings differ, or -1 when they are equal.
qsizetype primaDifferenza(const QByteArray& a, const QByteArray& b);
