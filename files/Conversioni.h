#pragma once

// The field conversions of the programming file: texts to fixed-width fields and back, and
// option buttons to "1"/"0" and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace files {

// The text field of width `Lmax` for `str`: one Windows-1252 byte per character, then fill
// bytes up to the width. A text longer than the width is cut, so that no field can push the
// ones behind it off their offsets.
QByteArray ConvertiStringa(const QString& str, int Lmax);

// The text of the field of width `Lunghezza` at `inizio`: the bytes the data holds of it, up
// to the first fill byte. A field wholly or partly beyond the end of the data gives what is
// there, or the empty text.
QString RecuperaStringa(QByteArrayView str, qsizetype inizio, qsizetype Lunghezza);

// "1" for a selected button, "0" otherwise.
QString strConvertiOpzione(bool blOpzione);
// True for "1" only.
bool bolConvertiOpzione(QStringView strOpzione);

} // namespace files
