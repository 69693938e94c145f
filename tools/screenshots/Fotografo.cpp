/*
 * Photographs windows from the screen and checks each result. Both public methods let the event
 * loop run so that pending drawing finishes, grab the pixels and pass them to salva, which writes
 * the PNG and then looks for a blank picture. Failures do not stop the run: they gather in errori_
 * and are echoed to standard output.
 */
#include "Fotografo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace strumenti {

namespace {

// A picture is blank when one colour covers nearly all of it: a window that was never drawn,
// or drawn without its controls.
constexpr double kQuotaMassimaUnColore = 0.98;

// The native handle is null until the widget's window has been created, which counts as not
// exposed.
bool esposta(QWidget* finestra) {
    const QWindow* w = finestra->windowHandle();
    return w && w->isExposed();
}

// The share of the picture taken by its most frequent colour.
double quotaColorePrevalente(const QImage& immagine) {
    // Counts only grow, so the running maximum is final after the last pixel. The cast below needs
    // 32-bit pixels and the division a non-empty image; salva ensures both before calling.
    QHash<QRgb, qsizetype> conteggi;
    qsizetype massimo = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < immagine.width(); ++x)
            massimo = std::max(massimo, ++conteggi[riga[x]]);
    }
    return double(massimo) / double(qsizetype(immagine.width()) * immagine.height());
}

} // namespace

void lasciaDisegnare(int millisecondi) {
    const QDeadlineTimer scadenza(millisecondi);
    while (!scadenza.hasExpired()) {
        // Returns early when nothing is pending, so the short sleep keeps the loop from spinning.
        // The deadline is checked between rounds, and a slow handler can overrun it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

void Fotografo::errore(const QString& nome, const QString& cosa) {
    errori_.append(nome + QStringLiteral(": ") + cosa);
    QTextStream(stdout) << "screenshot " << nome << ": " << cosa << '\n';
}

void Fotografo::fotografa(QWidget* finestra, const QString& nome) {
    if (!finestra) {
        errore(nome, QStringLiteral("missing window"));
        return;
    }
    // The grab copies what the screen shows, so a window lying on top would end up in the picture.
    finestra->raise();
    finestra->activateWindow();
    const QDeadlineTimer scadenza(5000);
    while (!esposta(finestra) && !scadenza.hasExpired())
        lasciaDisegnare(20);
    if (!esposta(finestra)) {
        errore(nome, QStringLiteral("never shown on the screen"));
        return;
    }
    // Exposure only means that the window may draw; this pause gives its contents time to arrive.
    lasciaDisegnare(300);
    salva(finestra->screen()->grabWindow(finestra->winId()).toImage(), nome);
}

void Fotografo::fotografaSchermo(QWidget& finestra, const QString& nome) {
    lasciaDisegnare(300);
    // Window id 0 stands for the whole screen. Exposure is not awaited here, so the caller must
    // have the window up already.
    salva(finestra.screen()->grabWindow(0).toImage(), nome);
}

void Fotografo::salva(const QImage& presa, const QString& nome) {
    const QImage immagine = presa.convertToFormat(QImage::Format_RGB32);
    if (immagine.isNull() || immagine.width() < 16 || immagine.height() < 16) {
        errore(nome, QStringLiteral("nothing grabbed"));
        return;
    }
    const QString percorso = QDir(cartella_).filePath(nome + QStringLiteral(".png"));
    if (!immagine.save(percorso)) {
        errore(nome, QStringLiteral("cannot write ") + percorso);
        return;
    }
    // Measured after saving, so a blank picture stays on disk to be looked at. Of 10000 pixels,
    // 9801 alike are blank and 9800 still pass.
    const double quota = quotaColorePrevalente(immagine);
    if (quota > kQuotaMassimaUnColore) {
        errore(nome, QStringLiteral("blank (one colour covers %1%)").arg(quota * 100, 0, 'f', 1));
        return;
    }
    QTextStream(stdout) << "screenshot " << nome << ": " << immagine.width() << "x"
                        << immagine.height() << " -> " << percorso << '\n';
}

} // namespace strumenti
