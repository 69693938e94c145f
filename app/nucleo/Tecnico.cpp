/*
 * Chooses the author written on records and asks the user for that name at most once. The question
 * is skipped when a name is set or when a stored flag says it was already put.
 */
#include "Tecnico.h"

#include "Archivio.h"
#include "ArchivioImpostazioni.h"

namespace app {

namespace {

constexpr QLatin1String kChiesto("Programmatore59347/TecnicoChiesto");

} // namespace

QString autoreRegistrazioni() {
    const QString tecnico = nomeTecnico();
    return tecnico.isEmpty() ? archivio::autoreLocale() : tecnico;
}

void chiediTecnicoUnaVolta(editor::Domande& domande) {
    if (!nomeTecnico().isEmpty() || impostazioni::archivioUtente().value(kChiesto).toBool())
        return;
    // Stored before the question appears, so that a cancelled or empty answer counts as asked too.
    impostazioni::archivioUtente().setValue(kChiesto, true);
    const std::optional<QString> nome = domande.chiediTesto(
        {QStringLiteral("Il nome del tecnico firma le registrazioni dell'archivio e le schede di "
                        "programmazione; si può cambiare in \"Configurazione\".\nNome del "
                        "tecnico:"),
         QStringLiteral("Tecnico"), archivio::autoreLocale()});
    if (nome && !nome->trimmed().isEmpty())
        setNomeTecnico(*nome);
}

} // namespace app
