#pragma once

#include <QFrame>

#include <array>

class QPushButton;

namespace app {

// Frame5, the strip of the nine command buttons Command1(0) to Command1(8) along the top edge.
class BarraPulsanti : public QFrame {
    Q_OBJECT
public:
    static constexpr int kNumeroPulsanti = 9;

    explicit BarraPulsanti(QWidget* genitore = nullptr);

    QPushButton* pulsante(int indice) const { return pulsanti_[indice]; }
    // The status-bar hint of a button; empty for the print buttons, which are never enabled.
    static QString suggerimento(int indice);

private:
    std::array<QPushButton*, kNumeroPulsanti> pulsanti_{};
};

} // namespace app
