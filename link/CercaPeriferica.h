#pragma once

// "Cerca periferica": listens on a number of ports at once for up to kAttesa milliseconds,
// sending nothing. A port is the unit's when it shows the unit's pacing: reads of nothing but
// the ready character "A", at least two, the unit's waiting interval apart. A port that brings
// anything else chatters and is not the unit, whatever "A"s it brings too. Every port is closed
// again when the search ends.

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
    // Two "A"s closer than this are one burst of a chattering line, not the unit's pacing.
    static constexpr int kIntervalloMinimo = 40;
    using CreaPorta = std::function<std::unique_ptr<Porta>()>;
    // Milliseconds from any fixed moment.
    using Orologio = std::function<qint64()>;

    // `crea` makes a port for each device; `timer` bounds the wait; `orologio` times the
    // "A"s (the event loop's clock when empty).
    CercaPeriferica(CreaPorta crea, Temporizzatore& timer, QObject* parent = nullptr,
                    Orologio orologio = {});
    ~CercaPeriferica() override;

    // Starts listening on `dispositivi`; ports that do not open are left out. When none opens
    // the search ends at once with nothing found.
    void avvia(const QStringList& dispositivi);
    bool inCorso() const { return !porte_.empty(); }
    // After the search: the ports that brought bytes other than the unit's, in their order.
    const QStringList& nonRiconosciute() const { return nonRiconosciute_; }

signals:
    // The search is over: the device that showed the unit's pacing, or empty when none did.
    void finita(const QString& dispositivo);

private:
    struct Ascolto;
    void ascolta(Ascolto& ascolto);
    void termina(const QString& trovato);

    CreaPorta crea_;
    Temporizzatore& timer_;
    Orologio orologio_;
    std::vector<std::unique_ptr<Ascolto>> porte_;
    QStringList nonRiconosciute_;
};

} // namespace comunicazione
