#pragma once

// Every byte string that crosses the line to the unit: the frames the PC builds and the checks
// it applies to what the unit sends. Positions in the comments count from 1, as the unit's
// documentation does.

#include "TabellaBlocchi.h"

#include <QByteArray>

#include <optional>

namespace comunicazione {

inline constexpr char kPronto = 'A';                     // the unit is ready for a frame
inline constexpr unsigned char kConfermaScrittura = 228; // the unit has stored a write frame
inline constexpr char kLetteraScrittura = 'S';           // write frame, and the unit's data frame
inline constexpr char kLetteraLettura = 'L';             // read request
inline constexpr char kLetteraUscita = 'T';              // output command of the live test
inline constexpr char kLetteraIngresso = 'I';            // input report of the live test

// XOR of the bytes from position 2 to the end; 0 for fewer than 2 bytes.
int CalcolaCK(const QByteArray& pacchetto);

// True when the XOR from position 2 to the end, check byte included, is 0.
bool VerificaCK(const QByteArray& pacchetto);

// Takes the frame at the head of `flusso` out of it once every byte its length byte (position 2)
// announces has arrived, and leaves what follows the frame in `flusso`; nothing, and `flusso`
// unchanged, while bytes of the frame are still to come.
std::optional<QByteArray> estraiPacchetto(QByteArray& flusso);

// The write frame ("S") and the read request ("L") of block `numero` (1..27) with the block's
// current content in `immagine`.
QByteArray pacchettoScrittura(int numero, const image::ImmagineMemoria& immagine);
QByteArray pacchettoLettura(int numero, const image::ImmagineMemoria& immagine);

// The first four bytes of the unit's data frame that answers the read request of block `numero`:
// "S", the block's length byte and its address.
QByteArray intestazioneDati(int numero);

// The content of a complete data frame: every byte between the four header bytes and the check
// byte. Nothing for a frame whose length byte is below 3, which cannot hold the header.
std::optional<QByteArray> contenutoDati(const QByteArray& pacchetto);

// Output commands of the live test for output `Index` + 1 (Index 0..7).
QByteArray AttivaUscita(int Index);
QByteArray DisattivaUscita(int Index);

} // namespace comunicazione
