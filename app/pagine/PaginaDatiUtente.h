#pragma once

#include <QWidget>

namespace app {

// Page 0, the customer's data: saved in the programming files, never sent to the unit.
class PaginaDatiUtente : public QWidget {
    Q_OBJECT
public:
    explicit PaginaDatiUtente(QWidget* genitore = nullptr);
};

} // namespace app
