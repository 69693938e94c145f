#pragma once

#include <QWidget>

namespace app {

// Page 6: answering calls and remote access.
class PaginaAccessoRemoto : public QWidget {
    Q_OBJECT
public:
    explicit PaginaAccessoRemoto(QWidget* genitore = nullptr);
};

} // namespace app
