#pragma once

#include "DatiProgrammazione.h"

#include <QWidget>

namespace app {

// Page 1 (the inner panel of its scrolling viewport): the numbers of the receiving centres, the
// digital transmission parameters and the event codes, whose "..." buttons open the code
// picker on the parameter set.
class PaginaTrasmissioneDigitale : public QWidget {
    Q_OBJECT
public:
    explicit PaginaTrasmissioneDigitale(editor::DatiProgrammazione& dati,
                                        QWidget* genitore = nullptr);
};

} // namespace app
