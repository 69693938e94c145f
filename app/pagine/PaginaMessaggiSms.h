#pragma once

#include <QWidget>

namespace app {

// Page 4 (the inner panel of its scrolling viewport): the ten SMS texts.
class PaginaMessaggiSms : public QWidget {
    Q_OBJECT
public:
    explicit PaginaMessaggiSms(QWidget* genitore = nullptr);
};

} // namespace app
