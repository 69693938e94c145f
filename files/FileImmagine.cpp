/*
 * Turns a memory image into one checksummed record of fixed size and back, and moves that record
 * to and from disk. Saving tests the name and the block lengths before it builds or writes
 * anything. Loading checks the record in full before the caller's image changes, so a failed load
 * leaves that image as it was.
 */
#include "FileImmagine.h"

#include "Disco.h"
#include "FileProgrammazione.h"

#include <cstdint>

namespace files {

namespace {

// CRC-32 with the reflected polynomial 0xEDB88320, initial value and final xor all ones.
std::uint32_t crc32(QByteArrayView dati) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : dati) {
        crc ^= static_cast<unsigned char>(c);
        // With the low bit set, 0u - 1 is a mask of all ones and the polynomial is applied; with
        // it clear the mask is 0 and crc only shifts.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t sommaRegistrata(const QByteArray& record) {
    std::uint32_t s = 0;
    // The least significant byte is stored first, so the loop runs backwards: bytes 78 56 34 12
    // (hex) give 0x12345678. The record must already have its full size.
    for (int i = kSomma.larghezza - 1; i >= 0; --i)
        s = (s << 8) | static_cast<unsigned char>(record.at(kSomma.offset + i));
    return s;
}

} // namespace

QString percorsoImmagine(const QString& percorsoKrl) {
    QString base = percorsoKrl;
    if (base.endsWith(QLatin1String(".krl"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1String(kEstensioneImmagine);
}

bool immagineRegistrabile(const image::ImmagineMemoria& immagine) {
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        if (immagine[n].size() > image::blocco(n).lunghezza)
            return false;
    return true;
}

QByteArray recordImmagine(const image::ImmagineMemoria& immagine) {
    QByteArray r(kDimensioneFileImmagine, static_cast<char>(image::kRiempimento));
    r.replace(kFirma.offset, kFirma.larghezza, kFirmaImmagine);
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        // A longer block would be cut here without notice, which is why salvaImmagine refuses such
        // an image first.
        const QByteArray contenuto = immagine[n].left(image::blocco(n).lunghezza);
        r[kLunghezze.offset + n - 1] = static_cast<char>(contenuto.size());
        // As many bytes go out as come in, so the record keeps its size and the later offsets
        // hold.
        r.replace(offsetBlocco(n), contenuto.size(), contenuto);
    }
    std::uint32_t s = crc32(QByteArrayView(r).first(kSomma.offset));
    for (int i = 0; i < kSomma.larghezza; ++i, s >>= 8)
        r[kSomma.offset + i] = static_cast<char>(s & 0xFFu);
    return r;
}

bool daRecordImmagine(const QByteArray& record, image::ImmagineMemoria& immagine) {
    // The size is tested first because the other tests read at fixed offsets.
    if (record.size() != kDimensioneFileImmagine ||
        QByteArrayView(record).first(kFirma.larghezza) != QByteArrayView(kFirmaImmagine) ||
        crc32(QByteArrayView(record).first(kSomma.offset)) != sommaRegistrata(record))
        return false;
    image::ImmagineMemoria letta;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        // Read as unsigned: as a signed char, a byte of 200 would become -56 and pass the test
        // below.
        const int lunghezza = static_cast<unsigned char>(record.at(kLunghezze.offset + n - 1));
        if (lunghezza > image::blocco(n).lunghezza)
            return false;
        letta[n] = record.mid(offsetBlocco(n), lunghezza);
    }
    immagine = letta;
    return true;
}

Esito salvaImmagine(const image::ImmagineMemoria& immagine, const QString& percorso) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    if (!immagineRegistrabile(immagine))
        return Esito::FormatoNonValido;
    return scriviFile(percorso, recordImmagine(immagine));
}

Esito caricaImmagine(const QString& percorso, image::ImmagineMemoria& immagine) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    QByteArray record;
    // One byte more than a record tells a longer file from a record.
    if (const Esito e = leggiFile(percorso, kDimensioneFileImmagine + 1, record); e != Esito::Ok)
        return e;
    return daRecordImmagine(record, immagine) ? Esito::Ok : Esito::FormatoNonValido;
}

} // namespace files
