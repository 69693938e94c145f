/*
 * Packs the tick boxes of one phone number into bytes and unpacks them. Both directions walk the
 * same arrays, so a box's place in its array alone fixes its bit, and reordering an array changes
 * reading and writing alike.
 */
#include "AssociazioneMessaggi.h"

#include <array>
#include <cstddef>

namespace image {

namespace {

using editor::Spunta;

// The boxes of each byte from bit 7 down; byte 2 has only six.
constexpr std::array<Spunta, 8> kByte1{Spunta::chkF1, Spunta::chkF2, Spunta::chkF3, Spunta::chkF4,
                                       Spunta::chkS1, Spunta::chkS2, Spunta::chkS3, Spunta::chkS4};
constexpr std::array<Spunta, 6> kByte2{Spunta::chkS5, Spunta::chkS6, Spunta::chkS7,
                                       Spunta::chkS8, Spunta::chkSB, Spunta::chkSL};
// The six boxes of byte 2 reach down only to bit 2, so these two bits have to be added after
// packing.
constexpr unsigned char kBitSempreUno = 3;

// Position 0 gives 0x80 and position 5 gives 0x04; from position 8 on the weight would be 0.
constexpr unsigned char peso(std::size_t posizione) {
    return static_cast<unsigned char>(0x80u >> posizione);
}

template <std::size_t N>
unsigned char codifica(const editor::DatiProgrammazione& dati, int i,
                       const std::array<Spunta, N>& caselle) {
    // With only chkF1 and chkS4 ticked, byte 1 comes out as 0x7E.
    unsigned char car = 0;
    for (std::size_t p = 0; p < N; ++p)
        if (dati.spunta(caselle[p], i) == editor::NonSpuntato)
            car = static_cast<unsigned char>(car | peso(p));
    return car;
}

template <std::size_t N>
void decodifica(editor::DatiProgrammazione& dati, int i, unsigned char car,
                const std::array<Spunta, N>& caselle) {
    // A fill byte, 255, unticks every box.
    for (std::size_t p = 0; p < N; ++p)
        dati.setSpunta(caselle[p], i, (car & peso(p)) ? editor::NonSpuntato : editor::Spuntato);
}

} // namespace

unsigned char AssociazioneMessaggi1(const editor::DatiProgrammazione& dati, int i) {
    return codifica(dati, i, kByte1);
}

unsigned char AssociazioneMessaggi2(const editor::DatiProgrammazione& dati, int i) {
    return static_cast<unsigned char>(codifica(dati, i, kByte2) | kBitSempreUno);
}

void AggiornaAssociazioneMessaggi1(editor::DatiProgrammazione& dati, int i, unsigned char car) {
    decodifica(dati, i, car, kByte1);
}

void AggiornaAssociazioneMessaggi2(editor::DatiProgrammazione& dati, int i, unsigned char car) {
    decodifica(dati, i, car, kByte2);
}

} // namespace image
