#include "CampoTesto.h"

#include "Caratteri.h"
#include "FiltroCampo.h"

#include <QFocusEvent>

#include <algorithm>

using namespace editor;

namespace app {

namespace {
// Wide enough for the longest value, within reason for the 80-character SMS texts.
constexpr int kCaratteriVisibiliMassimi = 80;
constexpr int kCaratteriVisibiliMinimi = 3;
constexpr int kMargine = 12;
} // namespace

CampoTesto::CampoTesto(Testo testo, int indice, QWidget* genitore)
    : QLineEdit(genitore), testo_(testo), indice_(indice),
      filtro_(new FiltroCampo(definizione(testo).classe, lunghezzaMassima(testo), this)) {
    setObjectName(nomeControllo(testo, indice));
    setFont(fontCampi());
    // The filter enforces the maximum, after filtering what is pasted, not before.
    setValidator(filtro_);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& t) { filtro_->setAccettato(t); });
    const int caratteri =
        std::clamp(lunghezzaMassima(testo), kCaratteriVisibiliMinimi, kCaratteriVisibiliMassimi);
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * caratteri + kMargine);
}

void CampoTesto::mostra(const QString& testo) {
    if (text() == testo)
        return;
    filtro_->setSospeso(true);
    setText(testo);
    filtro_->setSospeso(false);
}

void CampoTesto::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // Another application or a menu taking the focus is not leaving the field.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        emit lasciato();
}

} // namespace app
