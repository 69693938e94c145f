#pragma once

#include "Archivio.h"
#include "DialogoModale.h"
#include "Domande.h"
#include "SchedaProgrammazione.h"

#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QVBoxLayout;

namespace archivio {
class RicercaInSottofondo;
}

namespace app {

// "Impianti...": the installations of the archive, newest activity first, found as the user
// types (customer, address, locality, phone numbers, the unit's code; accents and case aside),
// and the history of the one chosen (date, who, kind, outcome). "Apri" hands over the chosen
// record's programming for the editor; "Esporta..." writes it to a programming file; "Elimina
// impianto" removes the installation with its records after a question. "Confronta" shows
// what differs between two chosen records, or between the one chosen and the one before it.
// Searches and histories are read on a thread of their own: the window answers the user while
// they run, shows the newest text's answer only, and a busy bar when an answer is slow.
// When the archive changes under it (a sync), aggiorna() reads both again.
class FinestraImpianti : public finestre::DialogoModale {
    Q_OBJECT
public:
    // The window reads `archivio`, which must outlive it, and asks through `domande`.
    FinestraImpianti(archivio::Archivio& archivio, editor::Domande& domande,
                     QWidget* genitore = nullptr);

    // The search and the history shown read again, the installation and the record chosen kept
    // where they are still there.
    void aggiorna();

protected:
    void showEvent(QShowEvent* evento) override;

signals:
    void scelta(const QByteArray& record);
    void ripristino(const archivio::Registrazione& registrazione);
    // A record's programming was written to this file.
    void esportata(const QString& percorso);

private:
    void cerca();
    void mostraTrovati(const QList<archivio::Impianto>& impianti, const QString& errore);
    void mostraStoria();
    void mostraLetta(const QList<archivio::Registrazione>& storia, const QString& errore,
                     const QUuid& scelta = QUuid());
    void attesa();
    void seguiControllo();
    void mostraAvviso();
    void aggiornaPulsanti();
    const archivio::Registrazione* registrazioneCorrente() const;
    const archivio::Impianto* impiantoCorrente() const;
    QSize entroLoSchermo(QSize voluta) const;
    QList<int> daConfrontare() const;
    void confronta();
    void apri();
    void esporta();
    void elimina();
    void mostraScheda();
    void unisci();
    void sposta();
    std::optional<QUuid> altroImpianto(const QString& testo, const QString& accetta,
                                       const QUuid& escluso);
    void ripristina();
    // The chosen record's programming sheet: printed, previewed, written to a file.
    std::optional<rapporto::Scheda> schedaCorrente() const;
    void stampaRapporto();
    void anteprimaRapporto();
    void esportaRapporto();

    archivio::Archivio& archivio_;
    editor::Domande& domande_;
    archivio::RicercaInSottofondo* ricerca_;
    QList<archivio::Impianto> impianti_;
    QList<archivio::Registrazione> storia_;
    QLineEdit* cerca_;
    QTreeWidget* elenco_;
    QTreeWidget* registrazioni_;
    QPushButton* apri_;
    QPushButton* esporta_;
    QPushButton* elimina_;
    QPushButton* scheda_;
    QPushButton* unisci_;
    QPushButton* sposta_;
    QPushButton* ripristina_;
    QPushButton* confronta_;
    QPushButton* rapporto_;
    QProgressBar* occupato_;
    QTimer* ritardoOccupato_;
    QTimer* controllo_;
    QLabel* avviso_;
    // The buttons beside each list, a column each.
    QVBoxLayout* pulsantiImpianto_;
    QVBoxLayout* pulsantiRegistrazione_;
    QString erroreLettura_;
    // What aggiorna() keeps chosen once the answers come.
    QUuid impiantoDaTenere_;
    QUuid registrazioneDaTenere_;
};

} // namespace app
