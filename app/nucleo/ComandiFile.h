#pragma once

#include "Documento.h"
#include "Domande.h"
#include "FileProgrammazione.h"

#include <QObject>
#include <QString>

namespace app {

class ArchivioProgrammazioni;

// "Nuovo", "Apri...", "Salva", "Salva come..." and the save question, on the document. Each
// gives true when it went through, false when the user cancelled it or it failed, in which case
// the document's title and flags stay as they were.
class ComandiFile : public QObject {
    Q_OBJECT
public:
    ComandiFile(Documento& documento, editor::Domande& domande, ArchivioProgrammazioni& archivio,
                QObject* genitore = nullptr);

    void setArchivio(ArchivioProgrammazioni& archivio) { archivio_ = &archivio; }

    // Asked before the data is discarded, only when it has changed. Yes saves, and a save
    // that is cancelled or fails abandons the command as Cancel does.
    bool domandaSalvataggio();
    // The exit sequence's questions: the save question, then the exit confirmation. True when
    // the program is to end.
    bool confermaUscita();
    bool nuovo();
    bool apri();
    // A file chosen elsewhere (the command line, a drop on the window): the save question,
    // then as "Apri..." once its dialog has chosen the file.
    bool apriFile(const QString& percorso);
    bool salva();
    bool salvaCome();
    // "Apri" on an archive's record: the save question, then the record's programming as a new
    // untitled document.
    bool apriRegistrazione(const QByteArray& record);

    // Another programming file, for a comparison: chosen with the dialog of "Apri..." and read
    // into `altro`, while the current file, the title and the flags stay as they are. A file the
    // reader rejects is reported as "Apri..." reports it.
    std::optional<QString> scegliAltroFile();
    bool leggiAltro(const QString& percorso, editor::DatiProgrammazione& altro);
    // The target of a report, chosen with the dialog of "Salva come..." in the same folder.
    std::optional<QString> scegliFileRapporto();
    // The message box of a file that could not be read or written.
    void segnalaErrore(files::Esito esito, const QString& percorso,
                       const files::CampoRifiutato& campo = std::nullopt);

private:
    editor::DialogoFile dialogo() const;
    bool leggi(const QString& percorso);
    bool scrivi(const QString& percorso);

    Documento& documento_;
    editor::DatiProgrammazione& dati_;
    editor::Domande& domande_;
    ArchivioProgrammazioni* archivio_;
};

// The message box that reports a file that could not be read or written; `nome` is the file's
// name as the user knows it, `campo` the text field that made the reader refuse it, if any.
editor::Messaggio messaggioErroreFile(files::Esito esito, const QString& nome,
                                      const files::CampoRifiutato& campo = std::nullopt);

} // namespace app
