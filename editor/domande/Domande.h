#pragma once

// Everything the program asks the user goes through this interface: message boxes and the
// file dialogs. The window uses message boxes and file dialogs; tests script the answers.

#include <QString>

#include <optional>

namespace editor {

enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
enum class Pulsanti { Ok, SiNo, SiNoAnnulla };
enum class Risposta { Ok, Si, No, Annulla };

struct Messaggio {
    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::Ok;
};

struct DialogoFile {
    QString filtro;           // as "Descrizione (*.ext)"
    QString cartellaIniziale; // absolute path
    QString titolo = {};      // the dialog's title; empty: "Apri" or "Salva con nome"
    // Saving only: the chosen file may be new; an existing one is replaced only after the
    // user has confirmed it.
};

class Domande {
public:
    virtual ~Domande() = default;
    // Shows the message modally and gives the button the user pressed.
    virtual Risposta chiedi(const Messaggio& m) = 0;
    // The absolute path of an existing file to open, or nothing when the user cancels.
    virtual std::optional<QString> fileDaAprire(const DialogoFile& d) = 0;
    // The absolute path to save to (in an existing folder), or nothing when the user cancels.
    virtual std::optional<QString> fileDaSalvare(const DialogoFile& d) = 0;
};

} // namespace editor
