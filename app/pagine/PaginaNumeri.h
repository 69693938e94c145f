#pragma once

#include <QWidget>

namespace app {

// Page 3 (the inner panel of its scrolling viewport): the eight voice and SMS numbers, each
// with the messages associated with it.
class PaginaNumeri : public QWidget {
    Q_OBJECT
public:
    explicit PaginaNumeri(QWidget* genitore = nullptr);
};

} // namespace app
