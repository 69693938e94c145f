#pragma once

// Lines typed on the standard input, delivered on the event loop without blocking it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace simulatore {

class LettoreRighe : public QObject {
    Q_OBJECT
public:
    explicit LettoreRighe(QObject* parent = nullptr);
    ~LettoreRighe() override;

signals:
    void riga(const QString& testo);
    void fine(); // the standard input has been closed

private:
    void leggi();

    std::unique_ptr<QSocketNotifier> notifica_;
    QByteArray resto_; // a line not yet ended
};

} // namespace simulatore
