#pragma once

// The exact copy of a unit's memory: the 27 blocks as a reading run brought them, kept beside
// the programming file of every backup so that restoring it gives the unit back byte for byte
// (a programming file holds the parameters, and a unit with unusual memory does not come back
// from them as it was). One fixed-layout record, declared once below for the writer and the
// reader:
//
//   offset  width  content
//   0       16     the signature "IMMAGINE 59347 1" (its last character is the layout's version)
//   16      27     the length of each block's content as read, blocks 1 to 27, one byte each
//   43      1354   the blocks in number order, each in a field of its length in the block
//                  table; the part of a field beyond its content holds the fill byte 255
//   1397    4      CRC-32 (the one of zip and PNG) of bytes 0 to 1396, least significant first
//
// 1401 bytes in all. A file of another size, signature or checksum is not an image.

#include "Esito.h"
#include "TabellaBlocchi.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace files {

struct ParteImmagine {
    int offset;
    int larghezza;
};

inline constexpr char kFirmaImmagine[] = "IMMAGINE 59347 1";
inline constexpr ParteImmagine kFirma{0, 16};
inline constexpr ParteImmagine kLunghezze{kFirma.offset + kFirma.larghezza, image::kNumeroBlocchi};
inline constexpr ParteImmagine kBlocchi{kLunghezze.offset + kLunghezze.larghezza,
                                        image::kDimensioneImmagine};
inline constexpr ParteImmagine kSomma{kBlocchi.offset + kBlocchi.larghezza, 4};
inline constexpr int kDimensioneFileImmagine = kSomma.offset + kSomma.larghezza;
static_assert(sizeof(kFirmaImmagine) - 1 == kFirma.larghezza);
static_assert(kDimensioneFileImmagine == 1401);

// Where block `numero` starts in the record.
constexpr int offsetBlocco(int numero) {
    int offset = kBlocchi.offset;
    for (int n = 1; n < numero; ++n)
        offset += image::blocco(n).lunghezza;
    return offset;
}
static_assert(offsetBlocco(image::kNumeroBlocchi + 1) == kSomma.offset);

// The extension of the image file beside a programming file.
inline constexpr char kEstensioneImmagine[] = ".immagine";

// The image file that goes with the programming file at `percorsoKrl`: the same name with
// ".immagine" in place of ".krl" (added where the name has no ".krl").
QString percorsoImmagine(const QString& percorsoKrl);

// The record of an image, and back. False when `record` is not one: its size, signature or
// checksum is wrong, or a length exceeds its block.
QByteArray recordImmagine(const image::ImmagineMemoria& immagine);
bool daRecordImmagine(const QByteArray& record, image::ImmagineMemoria& immagine);

// Whether every block of the image fits the record: no content longer than its block.
bool immagineRegistrabile(const image::ImmagineMemoria& immagine);

// Writes the image as programming files are written (an existing file is replaced only once
// the new one is whole). An image with a block longer than its table length gives
// FormatoNonValido and writes nothing.
Esito salvaImmagine(const image::ImmagineMemoria& immagine, const QString& percorso);

// Reads an image file; FormatoNonValido for a file that is not one (or is damaged).
Esito caricaImmagine(const QString& percorso, image::ImmagineMemoria& immagine);

} // namespace files
