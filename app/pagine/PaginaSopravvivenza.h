#pragma once

#include <QWidget>

namespace app {

// Page 5: the periodic survival test, by data and by ringing.
class PaginaSopravvivenza : public QWidget {
    Q_OBJECT
public:
    explicit PaginaSopravvivenza(QWidget* genitore = nullptr);
};

} // namespace app
