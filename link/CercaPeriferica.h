#pragma once

// "Cerca periferica": listens on a number of ports at once for the unit's ready character "A",
// sending nothing, for up to kAttesa milliseconds; the first port where it arrives is the
// unit's. Every port is closed again when the search ends.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace comunicazione {

class Porta;
class Temporizzatore;

class CercaPeriferica : public QObject {
    Q_OBJECT
public:
    static constexpr int kAttesa = 1500;
    using CreaPorta = std::function<std::unique_ptr<Porta>()>;

    // `crea` makes a port for each device; `timer` bounds the wait.
    CercaPeriferica(CreaPorta crea, Temporizzatore& timer, QObject* parent = nullptr);
    ~CercaPeriferica() override;

    // Starts listening on `dispositivi`; ports that do not open are left out. When none opens
    // the search ends at once with nothing found.
    void avvia(const QStringList& dispositivi);
    bool inCorso() const { return !porte_.empty(); }

signals:
    // The search is over: the device where the unit answered, or empty when none did.
    void finita(const QString& dispositivo);

private:
    void ascolta(Porta& porta);
    void termina(const QString& trovato);

    CreaPorta crea_;
    Temporizzatore& timer_;
    std::vector<std::unique_ptr<Porta>> porte_;
};

} // namespace comunicazione
