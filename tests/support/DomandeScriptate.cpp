#include "DomandeScriptate.h"

using namespace editor;

Risposta DomandeScriptate::chiedi(const Messaggio& m) {
    messaggi.append(m);
    if (m.pulsanti == Pulsanti::Ok && (risposte_.empty() || risposte_.front() != Risposta::Ok))
        return Risposta::Ok; // a plain message needs no scripted answer
    if (risposte_.empty()) {
        ++domandeSenzaRisposta;
        return Risposta::Annulla;
    }
    const Risposta r = risposte_.front();
    risposte_.pop_front();
    return r;
}

std::optional<QString> DomandeScriptate::fileDaAprire(const DialogoFile& d) {
    dialoghi.append(d);
    if (file_.empty()) {
        ++domandeSenzaRisposta;
        return std::nullopt;
    }
    auto f = file_.front();
    file_.pop_front();
    return f;
}

std::optional<QString> DomandeScriptate::fileDaSalvare(const DialogoFile& d) {
    return fileDaAprire(d);
}

void DomandeScriptate::azzera() {
    risposte_.clear();
    file_.clear();
    messaggi.clear();
    dialoghi.clear();
    domandeSenzaRisposta = 0;
}
