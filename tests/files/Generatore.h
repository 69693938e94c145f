#pragma once

// Parameter sets for the file tests: varied ones from a seeded generator, and the small edits
// the tests make to them.

#include "Valori.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRandomGenerator>

// A parameter set the editor can reach: any text up to its maximum length, made of characters
// Windows-1252 holds apart from the fill byte's, line breaks as CR LF in txtNote, any
// selection, check states 0 to 2, entries that exist and the reporting lists as a permutation.
editor::Valori valoriCasuali(QRandomGenerator& caso);

// Selects a button of its pair, with the enabled state the editor derives from it.
void seleziona(editor::Valori& v, editor::Opzione o);
void setTesto(editor::Valori& v, editor::Testo t, int indice, const QString& testo);
void setSpunta(editor::Valori& v, editor::Spunta s, int indice, editor::StatoSpunta stato);

// A file written by hand: `lunghezza` fill bytes, then the given bytes put at their offsets.
QByteArray riempito(int lunghezza);
void metti(QByteArray& file, int posizione, QByteArrayView byte);

// The first offset where two byte strings differ, or -1 when they are equal.
qsizetype primaDifferenza(const QByteArray& a, const QByteArray& b);
