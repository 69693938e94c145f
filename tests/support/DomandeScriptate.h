#pragma once

#include "Domande.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

// Answers the program's questions from a script and records what was asked, so that tests
// never block on a window. A question or a file dialog the script has no answer for fails the
// test that asked it (and is answered Annulla).
class DomandeScriptate : public editor::Domande {
public:
    void rispondi(editor::Risposta r) { risposte_.push_back(r); }
    void scegliFile(std::optional<QString> percorso) { file_.push_back(std::move(percorso)); }
    // The row a list's choice takes; nothing declines it.
    void scegliVoce(std::optional<int> voce) { voci_.push_back(voce); }

    editor::Risposta chiedi(const editor::Messaggio& m) override;
    std::optional<QString> fileDaAprire(const editor::DialogoFile& d) override;
    std::optional<QString> fileDaSalvare(const editor::DialogoFile& d) override;
    std::optional<int> scegli(const editor::Scelta& s) override;
    // The text typed into the next text field asked; nothing cancels it. A text field the
    // script has no answer for is cancelled without failing the test: the only one the program
    // asks for (the technician's name, once) is one the user may well leave.
    void scriviTesto(std::optional<QString> testo) { testi_.push_back(std::move(testo)); }
    std::optional<QString> chiediTesto(const editor::RichiestaTesto& r) override;

    QList<editor::Messaggio> messaggi;            // every message shown, in order
    QList<editor::DialogoFile> dialoghi;          // every file dialog opened, in order
    QList<editor::Scelta> scelte;                 // every list's choice asked, in order
    QList<editor::RichiestaTesto> richiesteTesto; // every text field asked, in order
    int domandeSenzaRisposta = 0;                 // questions the script had no answer for

    bool tuttoRisposto() const {
        return risposte_.empty() && file_.empty() && voci_.empty() && testi_.empty();
    }
    void azzera();

private:
    std::deque<editor::Risposta> risposte_;
    std::deque<std::optional<QString>> file_;
    std::deque<std::optional<int>> voci_;
    std::deque<std::optional<QString>> testi_;
};
