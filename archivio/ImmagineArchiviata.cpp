/*
 * Lays the image's blocks end to end in table order and cuts them apart again by the same lengths,
 * so no separators are needed.
 */
#include "ImmagineArchiviata.h"

namespace archivio {

QByteArray immagineInByte(const image::ImmagineMemoria& immagine) {
    QByteArray byte;
    byte.reserve(image::kDimensioneImmagine);
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const int lunghezza = image::blocco(n).lunghezza;
        const QByteArray contenuto = immagine[n].left(lunghezza);
        byte += contenuto;
        // left() has cut anything beyond the block's length, so this count is never negative; a
        // full block adds nothing.
        byte += QByteArray(lunghezza - contenuto.size(), static_cast<char>(image::kRiempimento));
    }
    return byte;
}

std::optional<image::ImmagineMemoria> immagineDaByte(const QByteArray& byte) {
    // Checked first because mid() past the end would quietly give short blocks.
    if (byte.size() != image::kDimensioneImmagine)
        return std::nullopt;
    image::ImmagineMemoria immagine;
    int posizione = 0;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const int lunghezza = image::blocco(n).lunghezza;
        immagine[n] = byte.mid(posizione, lunghezza);
        posizione += lunghezza;
    }
    return immagine;
}

} // namespace archivio
