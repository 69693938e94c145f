#pragma once

// A backup of a unit: what a reading run brought, kept twice, as a programming file that opens
// like any other (the unit's parameters, no user data) and as the exact image beside it
// (FileImmagine.h), which a restore writes back byte for byte.

#include "Esito.h"
#include "TabellaBlocchi.h"
#include "Valori.h"

#include <QString>

namespace files {

// Whether a copy at `percorsoKrl` can be saved, told before the unit is read: the checks of a
// save for the programming file and for its image.
Esito verificaCopiaEsatta(const QString& percorsoKrl);

// Saves the copy of `letta`: first its image, then the programming file, whose user data (no
// unit holds any) are those of `cliente` when given: the customer of the programming written
// over it, so that a list of copies can say whose unit each holds. `percorsoErrato`, when
// given, receives the name of the file that failed.
Esito salvaCopiaEsatta(const image::ImmagineMemoria& letta, const QString& percorsoKrl,
                       QString* percorsoErrato = nullptr, const editor::Valori* cliente = nullptr);

// The image of a copy named by its programming file or by its image file. A programming file
// without its image gives FileInesistente with the image's name in `percorsoErrato`.
Esito caricaCopiaEsatta(const QString& percorso, image::ImmagineMemoria& immagine,
                        QString* percorsoErrato = nullptr);

// The name of the copy's image file, for either name of the copy.
QString immagineDellaCopia(const QString& percorso);

} // namespace files
