#pragma once

// A parameter set as a listing by control name, for the command line and for comparing two
// programmings: one line per control, or one JSON object.

#include "Valori.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace editor {

// "nome = valore" lines in the catalogue's order: texts as they stand with line breaks and
// control characters escaped, option buttons and check boxes as 1 or 0 (a grayed check box as
// 2), lists as their index.
QString elencoTesto(const Valori& v);

// The same as one JSON object: texts as strings, option buttons and check boxes as true or
// false (a grayed check box as the number 2), lists as integers.
QJsonObject elencoJson(const Valori& v);

// One control's value as elencoJson gives it (for an option button, whether it is the one set).
QJsonValue valoreJson(const Valori& v, const Controllo& controllo);

// The escaped form of a text: backslash, CR, LF, tab and other control characters as \\, \r,
// \n, \t and \xHH.
QString testoEscapato(const QString& t);

} // namespace editor
