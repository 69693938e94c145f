#pragma once

// Takes pictures of shown windows as the X server holds them, and tells a blank one.

#include <QString>
#include <QStringList>

class QImage;
class QWidget;

namespace strumenti {

class Fotografo {
public:
    explicit Fotografo(QString cartella) : cartella_(std::move(cartella)) {}

    // Waits until `finestra` is on the screen and drawn, then saves what the screen shows of
    // it as <nome>.png. A failure (not shown, nothing grabbed, a blank picture) is recorded.
    void fotografa(QWidget* finestra, const QString& nome);
    // The whole screen that `finestra` stands on, frame and desktop around it included.
    void fotografaSchermo(QWidget& finestra, const QString& nome);

    // Saves `immagine`, a picture taken elsewhere, as <nome>.png, checked as the others are.
    void salva(const QImage& immagine, const QString& nome);

    // Records a fault seen in picture `nome`.
    void errore(const QString& nome, const QString& cosa);

    // What went wrong, one line per picture; empty when every picture is good.
    const QStringList& errori() const { return errori_; }

private:
    QString cartella_;
    QStringList errori_;
};

// Lets the event loop run for `millisecondi`, drawing whatever is pending.
void lasciaDisegnare(int millisecondi);

} // namespace strumenti
