#pragma once

#include <QFrame>

#include <array>

class QPushButton;

namespace app {

// Frame5, the strip of the nine command buttons Command1(0) to Command1(8) along the top edge,
// with the captions and hints their commands declare. The window connects them and enables them
// by their commands' rules.
class BarraPulsanti : public QFrame {
    Q_OBJECT
public:
    static constexpr int kNumeroPulsanti = 9;

    explicit BarraPulsanti(QWidget* genitore = nullptr);

    QPushButton* pulsante(int indice) const { return pulsanti_[indice]; }
    // The status-bar hint of a button; empty for the print buttons, which show none.
    static QString suggerimento(int indice);

private:
    std::array<QPushButton*, kNumeroPulsanti> pulsanti_{};
};

} // namespace app
