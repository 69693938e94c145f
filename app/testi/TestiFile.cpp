/*
 * Turns the outcome of a file operation into the Italian message shown to the user.
 * testoErroreFile builds the whole message and takes its second line from causaErroreFile, except
 * for a format error, which it words itself.
 */
#include "TestiFile.h"

#include "NomiUmani.h"
#include "TestoAmmesso.h"

namespace app {

QString causaErroreFile(files::Esito esito) {
    using files::Esito;
    switch (esito) {
    case Esito::DiscoPieno:
        return QStringLiteral("disco pieno");
    case Esito::PermessoNegato:
        return QStringLiteral("permesso negato");
    case Esito::CartellaInesistente:
        return QStringLiteral("cartella inesistente");
    case Esito::FileInesistente:
        return QStringLiteral("file inesistente");
    case Esito::NonUnFile:
        return QStringLiteral("non \u00e8 un file");
    case Esito::NomeNonValido:
        return QStringLiteral("nome non valido");
    case Esito::ProtettoDaScrittura:
        return QStringLiteral("file protetto da scrittura");
    case Esito::LimiteDimensione:
        return QStringLiteral("limite di dimensione");
    case Esito::InUso:
        return QStringLiteral("in uso da un altro programma (un antivirus o un programma di "
                              "sincronizzazione lo tiene aperto): riprovare tra poco");
    // No default label, so a compiler that checks switches over enums can report an outcome added
    // later.
    case Esito::Ok:
    case Esito::FormatoNonValido:
    case Esito::ImpossibileAprire:
        break;
    }
    return {};
}

QString testoErroreFile(files::Esito esito, const QString& nome,
                        const files::CampoRifiutato& campo) {
    if (esito == files::Esito::FormatoNonValido) {
        QString testo = QStringLiteral("Formato del file dati non valido.");
        // The two-argument arg() fills both places in one pass, so a "%2" inside the file name
        // stays as it is.
        if (campo)
            testo += QStringLiteral("\n%1: %2.")
                         .arg(nome, editor::motivoTestoNonAmmesso(editor::nomeUmano(*campo)));
        return testo;
    }
    QString testo = QStringLiteral("Impossibile aprire il file: ") + nome;
    // DiscoPieno on "a.dat" gives "Impossibile aprire il file: a.dat", then "disco pieno";
    // ImpossibileAprire has no cause and leaves the first line alone.
    if (const QString causa = causaErroreFile(esito); !causa.isEmpty())
        testo += QLatin1Char('\n') + causa;
    return testo;
}

} // namespace app
