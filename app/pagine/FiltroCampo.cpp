#include "FiltroCampo.h"

#include "Regole.h"
#include "TestoAmmesso.h"

#include <algorithm>

namespace app {

FiltroCampo::FiltroCampo(editor::Classe classe, int lunghezzaMassima, QObject* genitore)
    : QValidator(genitore), classe_(classe), lunghezzaMassima_(lunghezzaMassima) {}

QValidator::State FiltroCampo::validate(QString& testo, int& posizione) const {
    if (sospeso_ || testo == accettato_)
        return Acceptable;
    const qsizetype comune = std::min(testo.size(), accettato_.size());
    qsizetype prima = 0;
    while (prima < comune && testo[prima] == accettato_[prima])
        ++prima;
    qsizetype dopo = 0;
    while (dopo < comune - prima &&
           testo[testo.size() - 1 - dopo] == accettato_[accettato_.size() - 1 - dopo])
        ++dopo;
    const QString nuovo = testo.mid(prima, testo.size() - prima - dopo);
    const qsizetype resto = prima + dopo;
    if (nuovo.isEmpty())
        return resto <= lunghezzaMassima_ ? Acceptable : Invalid; // characters taken away
    const QString filtrato = editor::inizioIntero(
        editor::filtraTesto(classe_, nuovo), std::max<qsizetype>(0, lunghezzaMassima_ - resto));
    if (filtrato.isEmpty())
        return Invalid;
    if (filtrato != nuovo) {
        testo = testo.left(prima) + filtrato + testo.right(dopo);
        posizione = int(prima + filtrato.size());
    }
    return Acceptable;
}

} // namespace app
