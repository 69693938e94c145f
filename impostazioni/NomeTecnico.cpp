#include "NomeTecnico.h"

#include "ArchivioImpostazioni.h"

namespace impostazioni {

namespace {

constexpr QLatin1String kChiave("Programmatore59347/Tecnico");

} // namespace

QString nomeTecnico() {
    return archivioUtente().value(kChiave).toString().trimmed();
}

// No name leaves no key: nothing is stored for a dialog closed with the field empty.
void setNomeTecnico(const QString& nome) {
    if (nome.trimmed().isEmpty())
        archivioUtente().remove(kChiave);
    else
        archivioUtente().setValue(kChiave, nome.trimmed());
}

} // namespace impostazioni
