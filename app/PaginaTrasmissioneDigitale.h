#pragma once

#include <QWidget>

namespace app {

// Page 1 (the inner panel of its scrolling viewport): the numbers of the receiving centres, the
// digital transmission parameters and the event codes.
class PaginaTrasmissioneDigitale : public QWidget {
    Q_OBJECT
public:
    explicit PaginaTrasmissioneDigitale(QWidget* genitore = nullptr);
};

} // namespace app
