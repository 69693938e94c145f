#pragma once

#include "DialogoModale.h"
#include "Domande.h"

#include <optional>

class QTreeWidget;

namespace app {

// A choice from a list as the window asks it: the question above, the rows below with the
// given one chosen, the accepting button (also a double click or Enter on a row) and the
// declining one (also Esc or closing the window).
class DialogoScelta : public finestre::DialogoModale {
    Q_OBJECT
public:
    explicit DialogoScelta(const editor::Scelta& scelta, QWidget* genitore = nullptr);

    // The row taken once the dialog has been accepted.
    std::optional<int> voceScelta() const;

private:
    QTreeWidget* elenco_;
};

} // namespace app
