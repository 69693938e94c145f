#pragma once

#include "DialogoModale.h"
#include "Tipi.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class CampoNote;

// An installation's card: the customer's data, the notes and the label shown whole, and
// edited when the archive can be written. "Salva" is enabled once something has changed, and
// only while every text is one the archive can keep; otherwise the card says which is not.
class SchedaImpianto : public finestre::DialogoModale {
    Q_OBJECT
public:
    SchedaImpianto(const archivio::Impianto& impianto, bool modificabile,
                   QWidget* genitore = nullptr);

    archivio::DatiCliente cliente() const;
    QString etichetta() const;

private:
    void cambiato();

    archivio::Impianto impianto_;
    QList<QLineEdit*> campi_; // the customer's fields but the notes, in the card's order
    CampoNote* note_;         // as page 0 holds them: CR LF, the same maximum
    QLineEdit* etichetta_;
    QLabel* rifiuto_; // why the texts cannot be saved; hidden while they can
    QPushButton* salva_;
};

} // namespace app
