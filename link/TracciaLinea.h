#pragma once

// The trace of the line for support: every read and every write of the port as hexadecimal
// bytes, with its direction and the milliseconds since the run began. It goes to the logging
// category "programmatore.linea" (off unless enabled, e.g. QT_LOGGING_RULES=
// "programmatore.linea.debug=true") and, when one is set, to a file. The bytes are noted while
// they are handled and written out only afterwards, so that tracing never delays an answer.

#include "Esito.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <memory>

class QFile;

Q_DECLARE_LOGGING_CATEGORY(lcLinea)

namespace comunicazione {

class TracciaLinea {
public:
    enum class Direzione { Inviati, Ricevuti };

    TracciaLinea();
    ~TracciaLinea();
    TracciaLinea(const TracciaLinea&) = delete;
    TracciaLinea& operator=(const TracciaLinea&) = delete;

    // At most this much goes into one file, counting what earlier runs wrote into it; then a
    // last line says it was cut there.
    static constexpr qint64 kLimiteFile = 10 * 1024 * 1024;

    // From now on the trace also goes into the file `percorso`, added to what it holds; an
    // empty path stops that. Only a regular file will do, or a new one. False, with `esito`,
    // when it cannot be opened for writing.
    bool setFile(const QString& percorso, files::Esito* esito = nullptr);
    QString file() const;
    void setLimiteFile(qint64 byte) { limite_ = byte; }
    // Why the file does not hold the whole trace since setFile (a write failed, the limit was
    // reached); empty while it does.
    QString incompleta() const { return incompleta_; }

    // A run (or the live test) begins: the clock starts from 0, and a line says what began.
    void inizia(const QString& operazione);
    void annota(Direzione direzione, const QByteArray& dati);
    // A line of its own that tells something about the line, in its place among the bytes.
    void nota(const QString& testo);
    // Writes out what has been noted since the last call.
    void scrivi();

    // One line of the trace, as it is written.
    static QString riga(qint64 millisecondi, Direzione direzione, const QByteArray& dati);

private:
    struct Voce {
        qint64 millisecondi;
        Direzione direzione;
        QByteArray dati;
        QString nota; // a remark in place of bytes
    };

    bool attiva() const;
    void emetti(const QString& riga);
    void scriviNelFile(const QString& riga);
    void interrompiFile(const QString& motivo);
    QString motivoLimite() const;

    QElapsedTimer orologio_;
    QList<Voce> inSospeso_;
    std::unique_ptr<QFile> file_;
    QString nomeFile_;
    qint64 scritti_ = 0;
    qint64 limite_ = kLimiteFile;
    QString incompleta_;
};

} // namespace comunicazione
