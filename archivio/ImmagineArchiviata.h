#pragma once

// The unit's memory image as the archive keeps it: the 27 blocks one after the other, each at
// its full length, short blocks filled with the fill byte as the frame layer sends them.

#include "TabellaBlocchi.h"

#include <QByteArray>
#include <optional>

namespace archivio {

QByteArray immagineInByte(const image::ImmagineMemoria& immagine);
// Nothing for a byte string that is not kDimensioneImmagine long.
std::optional<image::ImmagineMemoria> immagineDaByte(const QByteArray& byte);

} // namespace archivio
