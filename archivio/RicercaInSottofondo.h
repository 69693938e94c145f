#pragma once

// The window's searches and histories, answered on a thread of their own with a connection of
// their own, so that typing never waits for the database. The newest request of each kind
// wins: one still waiting behind a newer one is dropped, and the answer to one already running
// when a newer came is thrown away.

#include "Tipi.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUuid>

#include <functional>
#include <memory>

namespace archivio {

class RicercaInSottofondo : public QObject {
    Q_OBJECT
public:
    // Reads the archive at `percorso`, which another connection of the program has opened.
    explicit RicercaInSottofondo(const QString& percorso, QObject* genitore = nullptr);
    ~RicercaInSottofondo() override;
    RicercaInSottofondo(const RicercaInSottofondo&) = delete;
    RicercaInSottofondo& operator=(const RicercaInSottofondo&) = delete;

    // As Archivio::cerca and Archivio::storia; the answers come as signals, on this object's
    // thread, for the newest request only.
    void cerca(const QString& testo);
    void storia(const QUuid& impianto);
    // Whether the newest search or history has not been answered yet.
    bool inAttesa() const;
    // Runs on the reading thread before every query: lets a test hold a query as a slow disk
    // or a busy database would.
    void setPrimaDellaLettura(std::function<void()> attesa);

signals:
    void trovati(const QString& testo, const QList<archivio::Impianto>& impianti,
                 const QString& errore);
    void storiaLetta(const QUuid& impianto, const QList<archivio::Registrazione>& storia,
                     const QString& errore);

private:
    struct Richieste;
    class Lettore;

    QThread filo_;
    Lettore* lettore_;
    std::shared_ptr<Richieste> richieste_;
    quint64 ricercaRisposta_ = 0;
    quint64 storiaRisposta_ = 0;
};

} // namespace archivio
