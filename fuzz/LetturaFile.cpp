// libFuzzer target: any bytes as a programming file, through the reader that "Apri..." uses.

#include "DatiProgrammazione.h"
#include "Invarianti.h"
#include "Lettura.h"
#include "Scrittura.h"

#include <cstddef>
#include <cstdint>

namespace {

// A file that was read must come back the same through "Salva" and "Apri...": whatever the
// reader let in is something the writer can hold.
void verificaAndataRitorno(const editor::Valori& letti) {
    editor::DatiProgrammazione dati;
    const files::Esito esito = files::leggiRecord(dati, files::recordDa(letti));
    fuzz::verifica(esito == files::Esito::Ok, "a saved record is not read back");
    fuzz::verifica(dati.valori() == letti, "a saved record reads back other values");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    const QByteArrayView file(reinterpret_cast<const char*>(byte), qsizetype(dimensione));
    editor::DatiProgrammazione dati;
    const editor::Valori prima = dati.valori();
    const files::Esito esito = files::leggiRecord(dati, file);
    if (esito != files::Esito::Ok) {
        fuzz::verifica(dati.valori() == prima, "a rejected file changed the parameter set");
        fuzz::verifica(!dati.modificato(), "a rejected file set the modified flag");
        return 0;
    }
    fuzz::verificaValori(dati.valori());
    verificaAndataRitorno(dati.valori());
    return 0;
}
