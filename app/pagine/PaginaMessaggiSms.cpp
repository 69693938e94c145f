/*
 * Stacks one framed text field for each element of the txtSMS array; the same index picks the
 * frame's caption and the field, so the two stay matched.
 */
#include "PaginaMessaggiSms.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace editor;

namespace app {

PaginaMessaggiSms::PaginaMessaggiSms(QWidget* genitore) : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < elementi(Testo::txtSMS); ++i) {
        QGroupBox* c = cornice(partiNome(Testo::txtSMS, i), 0);
        auto* dentro = new QVBoxLayout(c);
        dentro->addWidget(campo(Testo::txtSMS, i));
        v->addWidget(c);
    }
}

} // namespace app
