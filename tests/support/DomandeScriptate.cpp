#include "DomandeScriptate.h"

#include <QTest>

using namespace editor;

namespace {

// A question the script did not foresee fails the test that asked it: the test would otherwise
// pass on whatever the cancel made of it. Outside a test function (a fuzzer) it is only counted.
void nonPrevista(const QString& domanda) {
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(QStringLiteral("domanda non prevista: ") + domanda), __FILE__,
                     __LINE__);
}

} // namespace

Risposta DomandeScriptate::chiedi(const Messaggio& m) {
    messaggi.append(m);
    if (m.pulsanti == Pulsanti::Ok && (risposte_.empty() || risposte_.front() != Risposta::Ok))
        return Risposta::Ok; // a plain message needs no scripted answer
    if (risposte_.empty()) {
        ++domandeSenzaRisposta;
        nonPrevista(m.testo);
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
        nonPrevista(QStringLiteral("dialogo dei file ") + d.filtro);
        return std::nullopt;
    }
    // The path is taken out as a plain string: copying the optional itself makes GCC 12 warn of
    // an uninitialised read that cannot happen.
    const bool annullato = !file_.front().has_value();
    const QString percorso = file_.front().value_or(QString());
    file_.pop_front();
    if (annullato) {
        return std::nullopt;
    }
    return percorso;
}

std::optional<QString> DomandeScriptate::fileDaSalvare(const DialogoFile& d) {
    return fileDaAprire(d);
}

std::optional<int> DomandeScriptate::scegli(const Scelta& s) {
    scelte.append(s);
    if (voci_.empty()) {
        ++domandeSenzaRisposta;
        nonPrevista(s.testo);
        return std::nullopt;
    }
    const std::optional<int> voce = voci_.front();
    voci_.pop_front();
    return voce;
}

std::optional<QString> DomandeScriptate::chiediTesto(const RichiestaTesto& r) {
    richiesteTesto.append(r);
    if (testi_.empty())
        return std::nullopt;
    const bool annullato = !testi_.front().has_value();
    const QString testo = testi_.front().value_or(QString());
    testi_.pop_front();
    if (annullato)
        return std::nullopt;
    return testo;
}

void DomandeScriptate::azzera() {
    risposte_.clear();
    file_.clear();
    voci_.clear();
    testi_.clear();
    richiesteTesto.clear();
    messaggi.clear();
    dialoghi.clear();
    scelte.clear();
    domandeSenzaRisposta = 0;
}
