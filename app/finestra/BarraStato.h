#pragma once

#include <QFrame>

class QLabel;

namespace app {

// picStatusBar along the bottom edge: lblPanel1 for the hints, lblPanel2 for the serial port.
class BarraStato : public QFrame {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* genitore = nullptr);

    QLabel& lblPanel1() const { return *pannello1_; }
    QLabel& lblPanel2() const { return *pannello2_; }
    // The shared archive's state; hidden while empty.
    QLabel& lblArchivio() const { return *archivio_; }
    // A button that waits at the right end for the user (the first start's offer).
    void aggiungiPulsante(QWidget* pulsante);

private:
    QLabel* pannello1_;
    QLabel* pannello2_;
    QLabel* archivio_;
};

} // namespace app
