/*
 * Plays a prepared list of frames to the unit over a plain serial port and times the exchange.
 * copioneDi builds each block's frame and the length of its answer; corsaNuda then steps through
 * both lists inside the readyRead handler, sending one frame per "A". A local event loop keeps the
 * function waiting until the handler sees the closing "A" or the timer gives up.
 */
#include "ClienteNudo.h"

#include "CostruisciImmagine.h"
#include "GeneratoreParametri.h"
#include "Pacchetti.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

namespace bench {

Copione copioneDi(Operazione operazione) {
    editor::DatiProgrammazione dati;
    prova::riempiTutto(dati);
    image::ImmagineMemoria immagine = image::costruisciImmagine(dati);
    Copione c;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        if (operazione == Operazione::Programmazione) {
            c.frame.append(comunicazione::pacchettoScrittura(n, immagine));
            c.risposta.append(1);
        } else {
            // Blanked to its table length before the request is built from it.
            immagine[n] = QByteArray(image::blocco(n).lunghezza, '\0');
            c.frame.append(comunicazione::pacchettoLettura(n, immagine));
            c.risposta.append(c.frame.last().size()); // a data frame as long as the request
        }
    }
    return c;
}

EsitoCorsa corsaNuda(const QString& dispositivo, const Copione& copione, int massimoMs) {
    EsitoCorsa esito;
    QSerialPort porta;
    porta.setPortName(dispositivo);
    porta.setBaudRate(QSerialPort::Baud9600);
    if (!porta.open(QIODevice::ReadWrite)) {
        esito.errore = porta.errorString();
        return esito;
    }
    QEventLoop ciclo;
    QElapsedTimer orologio;
    int prossimo = -1;        // -1 until the first "A"
    qsizetype daRicevere = 0; // bytes of the answer still to come
    QObject::connect(&porta, &QSerialPort::readyRead, &ciclo, [&] {
        const QByteArray dati = porta.readAll();
        esito.byteLinea += dati.size();
        // Answers are counted, not examined, so an "A" among the data bytes is not taken for the
        // unit's prompt.
        if (daRicevere > 0) {
            daRicevere -= dati.size();
            return;
        }
        if (dati.isEmpty() || dati[0] != comunicazione::kPronto)
            return;
        // The first "A" only starts the clock and is left out of the count; frame 0 goes out on
        // the next one.
        if (prossimo < 0) {
            orologio.start();
            esito.byteLinea = 0;
            prossimo = 0;
            return;
        }
        // Tested before indexing: with 27 frames, prossimo is 27 once the last is sent, and the
        // next "A" ends the run.
        if (prossimo == copione.frame.size()) {
            esito.durataUs = double(orologio.nsecsElapsed()) / 1000.0;
            esito.riuscita = true;
            ciclo.quit();
            return;
        }
        porta.write(copione.frame[prossimo]);
        esito.byteLinea += copione.frame[prossimo].size();
        daRicevere = copione.risposta[prossimo];
        ++prossimo;
    });
    QTimer::singleShot(massimoMs, &ciclo, [&] {
        esito.errore = QStringLiteral("no end within the time allowed");
        ciclo.quit();
    });
    ciclo.exec();
    return esito;
}

} // namespace bench
