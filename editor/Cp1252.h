#pragma once

// Texts go into programming files and into the unit one byte per character, in Windows-1252,
// the code page of the Western-European Windows systems that share these files.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace editor {

// The byte of a character; a character that Windows-1252 cannot hold becomes '?'.
char bytePerCarattere(QChar c);
QChar caratterePerByte(unsigned char b);

// One byte per character of the text, and back.
QByteArray inCp1252(const QString& testo);
QString daCp1252(QByteArrayView byte);

} // namespace editor
