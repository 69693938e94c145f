#pragma once

#include "Archivio.h"
#include "DialogoModale.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace app {

// "Impianti...": the installations of the archive, newest activity first, found as the user
// types (customer, address, locality, phone numbers, the unit's code; accents and case aside),
// and the history of the one chosen (date, who, kind, outcome). "Apri" hands over the chosen
// record's programming for the editor; "Esporta..." writes it to a programming file; "Elimina
// impianto" removes the installation with its records after a question. "Confronta" shows
// what differs between two chosen records, or between the one chosen and the one before it.
class FinestraImpianti : public finestre::DialogoModale {
    Q_OBJECT
public:
    // The window reads `archivio`, which must outlive it.
    explicit FinestraImpianti(archivio::Archivio& archivio, QWidget* genitore = nullptr);

signals:
    void scelta(const QByteArray& record);
    void ripristino(const archivio::Registrazione& registrazione);

private:
    void cerca();
    void mostraStoria();
    void aggiornaPulsanti();
    const archivio::Registrazione* registrazioneCorrente() const;
    QList<int> daConfrontare() const;
    void confronta();
    void apri();
    void esporta();
    void elimina();
    void ripristina();

    archivio::Archivio& archivio_;
    QList<archivio::Impianto> impianti_;
    QList<archivio::Registrazione> storia_;
    QLineEdit* cerca_;
    QTreeWidget* elenco_;
    QTreeWidget* registrazioni_;
    QPushButton* apri_;
    QPushButton* esporta_;
    QPushButton* elimina_;
    QPushButton* ripristina_;
    QPushButton* confronta_;
};

} // namespace app
