#pragma once

// A repeating timer with the three actions the transfer engine uses. Starting a stopped timer
// counts its full interval; starting a running one lets it go on counting from where it is.
// Setting the interval of a running timer makes it count the new interval from now.

#include <QObject>

namespace comunicazione {

class Temporizzatore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setIntervallo(int millisecondi) = 0;
    virtual int intervallo() const = 0;
    virtual void avvia() = 0;
    virtual void ferma() = 0;
    virtual bool attivo() const = 0;

signals:
    void scaduto();
};

} // namespace comunicazione
