#include "Cp1252.h"

#include <array>

namespace editor {

namespace {

// Bytes 0x80 to 0x9F. The five bytes that Windows-1252 leaves undefined map to the C1 control
// of the same number, as Windows itself does, so that every byte comes back as it went.
constexpr std::array<char16_t, 32> kAlti{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar caratterePerByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return QChar(kAlti[b - 0x80]);
    return QChar(char16_t(b));
}

char bytePerCarattere(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kAlti.size(); ++i)
        if (kAlti[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray inCp1252(const QString& testo) {
    QByteArray r(testo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < testo.size(); ++i)
        r[i] = bytePerCarattere(testo[i]);
    return r;
}

QString daCp1252(QByteArrayView byte) {
    QString r(byte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < byte.size(); ++i)
        r[i] = caratterePerByte(static_cast<unsigned char>(byte[i]));
    return r;
}

} // namespace editor
