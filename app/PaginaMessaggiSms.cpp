/*
 * Builds the SMS page as a column of frames, one for each element of txtSMS, captioned by the
 * event that sends the message.
 */
#include "PaginaMessaggiSms.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

constexpr int kMessaggiIngresso = 8;

// The index is zero-based: 0 gives "ingresso 1", 7 gives "ingresso 8", 8 the low battery and 9 the
// missing line.
QString titolo(int i) {
    if (i < kMessaggiIngresso)
        return QStringLiteral("Messaggio SMS ingresso %1").arg(i + 1);
    return i == kMessaggiIngresso ? QStringLiteral("Messaggio SMS batteria scarica")
                                  : QStringLiteral("Messaggio SMS assenza linea urbana");
}

} // namespace

PaginaMessaggiSms::PaginaMessaggiSms(QWidget* genitore) : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < elementi(Testo::txtSMS); ++i) {
        QGroupBox* c = cornice(titolo(i));
        auto* dentro = new QVBoxLayout(c);
        dentro->addWidget(campo(Testo::txtSMS, i));
        v->addWidget(c);
    }
}

} // namespace app
