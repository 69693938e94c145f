#pragma once

#include "DialogoModale.h"
#include "ServerCondiviso.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace app {

// "Archivio condiviso...": where the team's PostgreSQL server is and who logs in. No password
// field: libpq finds one in ~/.pgpass, PGPASSFILE or a service file, or the program asks at the
// first sync and keeps it in memory until it ends.
class DialogoArchivioCondiviso : public finestre::DialogoModale {
    Q_OBJECT
public:
    explicit DialogoArchivioCondiviso(const archivio::ImpostazioniServer& attuali,
                                      QWidget* genitore = nullptr);
    archivio::ImpostazioniServer impostazioni() const;

private:
    QLineEdit* host_;
    QSpinBox* porta_;
    QLineEdit* database_;
    QLineEdit* utente_;
    QLineEdit* servizio_;
    QComboBox* tls_;
};

} // namespace app
