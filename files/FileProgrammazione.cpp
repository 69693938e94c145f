#include "FileProgrammazione.h"

#include "Disco.h"
#include "Lettura.h"
#include "Scrittura.h"
#include "Tracciato.h"

#include <QFile>

namespace files {

Esito Salva_Dati(const editor::DatiProgrammazione& dati, const QString& percorso) {
    const QByteArray record = recordDa(dati.valori());
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    return scriviFile(percorso, record);
}

Esito verificaSalvataggio(const QString& percorso) {
    return nomeRappresentabile(percorso) ? verificaScrittura(percorso) : Esito::NomeNonValido;
}

Esito Carica_Dati(editor::DatiProgrammazione& dati, const QString& percorso,
                  CampoRifiutato* rifiutato) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    QByteArray contenuto;
    if (const Esito e = leggiFile(percorso, kLunghezzaRecord, contenuto); e != Esito::Ok)
        return e;
    return leggiRecord(dati, contenuto, rifiutato);
}

bool nomeRappresentabile(const QString& percorso) {
    if (percorso.isEmpty() || percorso.contains(QChar::ReplacementCharacter) ||
        percorso.contains(QChar::Null))
        return false;
#ifdef Q_OS_WIN
    // Qt hands the name to Windows in UTF-16, as the text holds it; its 8-bit form there is the
    // ANSI code page, which would refuse every name outside it.
    return true;
#else
    return QFile::decodeName(QFile::encodeName(percorso)) == percorso;
#endif
}

} // namespace files
