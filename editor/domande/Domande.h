#pragma once

// Everything the program asks the user goes through this interface: message boxes, the file
// dialogs and the choice from a list. The window shows them; tests script the answers.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace editor {

enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
enum class Pulsanti { Ok, SiNo, SiNoAnnulla, RiprovaAnnulla };
enum class Risposta { Ok, Si, No, Annulla, Riprova };

struct Messaggio {
    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::Ok;
    // The button Enter presses; the first (OK or Sì) when none is given. A question whose "Sì"
    // cannot be undone gives "No".
    std::optional<Risposta> predefinita = std::nullopt;
};

struct DialogoFile {
    QString filtro;           // as "Descrizione (*.ext)"
    QString cartellaIniziale; // absolute path
    QString titolo = {};      // the dialog's title; empty: "Apri" or "Salva con nome"
    QString nome = {};        // saving: the file name offered in cartellaIniziale; empty: none
    // Saving only: the chosen file may be new; an existing one is replaced only after the
    // user has confirmed it.
};

// A choice of one item from a list, each item a row of columns, or none.
struct Scelta {
    QString testo; // what is asked, above the list
    QString titolo;
    QStringList colonne;     // the list's headings
    QList<QStringList> voci; // one row per item, a text per column
    int predefinita = 0;     // the row chosen when the list is shown
    QString accetta;         // the button that takes the chosen row, with its access key
    QString rifiuta;         // the button that takes none, with its access key
};

// A line of text the user types.
struct RichiestaTesto {
    QString testo; // what is asked, above the field
    QString titolo;
    QString valore; // what the field holds when shown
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
    // The row of `s.voci` the user took, or nothing when the user declined.
    virtual std::optional<int> scegli(const Scelta& s) = 0;
    // The text the user typed, or nothing when the user cancelled; where nobody can type (the
    // command line) nothing.
    virtual std::optional<QString> chiediTesto(const RichiestaTesto& r) {
        Q_UNUSED(r);
        return std::nullopt;
    }
};

} // namespace editor
