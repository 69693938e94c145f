#pragma once

#include "FileProgrammazione.h"

namespace app {

// Where "Apri...", "Salva" and "Salva come..." read and write a programming. The programming
// files are the only real archive; tests put a scripted one in its place.
class ArchivioProgrammazioni {
public:
    virtual ~ArchivioProgrammazioni() = default;
    virtual files::Esito salva(const editor::DatiProgrammazione& dati, const QString& percorso) = 0;
    // `campo` names the text field that made the reader refuse the file, if one did.
    virtual files::Esito carica(editor::DatiProgrammazione& dati, const QString& percorso,
                                files::CampoRifiutato& campo) = 0;
};

// The programming files (.krl).
class FileKrl : public ArchivioProgrammazioni {
public:
    files::Esito salva(const editor::DatiProgrammazione& dati, const QString& percorso) override;
    files::Esito carica(editor::DatiProgrammazione& dati, const QString& percorso,
                        files::CampoRifiutato& campo) override;
};

} // namespace app
