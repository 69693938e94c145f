#pragma once

// The unit's programmable memory as 27 blocks, in the order the transfer moves them.

#include <QByteArray>

#include <array>

namespace image {

struct Blocco {
    int indirizzo; // start address in the unit's memory
    int lunghezza; // bytes
};

inline constexpr int kNumeroBlocchi = 27;
inline constexpr int kDimensioneImmagine = 1354;
inline constexpr unsigned char kRiempimento = 255; // fill byte of texts and short blocks

// Blocks are numbered from 1; entry 0 of the array is block 1.
inline constexpr std::array<Blocco, kNumeroBlocchi> kTabellaBlocchi{{
    {0, 80},   {84, 22},   {107, 23},  {256, 20},  {276, 20},  {296, 20},  {316, 20},
    {336, 20}, {356, 20},  {376, 20},  {396, 20},  {600, 80},  {700, 80},  {800, 80},
    {900, 80}, {1000, 80}, {1100, 80}, {1200, 80}, {1300, 80}, {1400, 80}, {1500, 80},
    {416, 60}, {150, 36},  {186, 33},  {476, 60},  {536, 60},  {2000, 20},
}};

constexpr const Blocco& blocco(int numero) {
    return kTabellaBlocchi[numero - 1];
}

constexpr int sommaLunghezze() {
    int s = 0;
    for (const Blocco& b : kTabellaBlocchi)
        s += b.lunghezza;
    return s;
}
static_assert(sommaLunghezze() == kDimensioneImmagine);

// The table's text form holds an address in 4 characters and a length in 2.
constexpr bool entranoNeiCampi() {
    for (const Blocco& b : kTabellaBlocchi)
        if (b.indirizzo < 0 || b.indirizzo > 9999 || b.lunghezza < 10 || b.lunghezza > 99)
            return false;
    return true;
}
static_assert(entranoNeiCampi());

// The contents of the 27 blocks, numbered 1 to 27 like the table. A content is never longer
// than its block; a shorter one is filled with kRiempimento when it is sent.
class ImmagineMemoria {
public:
    QByteArray& operator[](int numero) { return blocchi_[numero - 1]; }
    const QByteArray& operator[](int numero) const { return blocchi_[numero - 1]; }
    bool operator==(const ImmagineMemoria& o) const { return blocchi_ == o.blocchi_; }
    bool operator!=(const ImmagineMemoria& o) const { return !(*this == o); }

private:
    std::array<QByteArray, kNumeroBlocchi> blocchi_{};
};

} // namespace image
