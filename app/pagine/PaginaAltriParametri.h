#pragma once

#include <QWidget>

namespace app {

// Page 2: voice, SMS and general parameters.
class PaginaAltriParametri : public QWidget {
    Q_OBJECT
public:
    explicit PaginaAltriParametri(QWidget* genitore = nullptr);
};

} // namespace app
