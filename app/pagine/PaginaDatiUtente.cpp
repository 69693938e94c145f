/*
 * Lays out a form of captions and fields through a local lambda that appends one grid row per
 * call, so the order of the calls is the order on the page. The notes box takes its width from the
 * name field, which must exist first.
 */
#include "PaginaDatiUtente.h"

#include "CampoNote.h"
#include "CampoTesto.h"
#include "Controlli.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace editor;

namespace app {

namespace {
constexpr int kRigheNote = 6;
} // namespace

PaginaDatiUtente::PaginaDatiUtente(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Picture5"));
    auto* g = new QGridLayout(this);
    const auto riga = [g](Testo t, QWidget* w, QWidget* compagno = nullptr, Qt::Alignment a = {}) {
        // An empty QGridLayout already counts one row, so the first field goes to row 1 and the
        // next to row 2.
        const int r = g->rowCount();
        QLabel* l = etichetta(partiNome(t).etichetta);
        l->setBuddy(compagno ? compagno : w);
        g->addWidget(l, r, 0, a);
        g->addWidget(w, r, 1, Qt::AlignLeft | a);
    };
    CampoTesto* nome = campo(Testo::txtNome);
    riga(Testo::txtNome, nome);
    for (Testo t : {Testo::txtTitolo, Testo::txtIndirizzo, Testo::txtLocalita, Testo::txtCap})
        riga(t, campo(t));

    auto* telefoni = new QWidget;
    auto* h = new QHBoxLayout(telefoni);
    h->setContentsMargins(0, 0, 0, 0);
    CampoTesto* primo = campo(Testo::txtTelefono1);
    h->addWidget(primo);
    h->addWidget(campo(Testo::txtTelefono2));
    // The container takes no focus itself, so the caption's buddy is the first of the two fields.
    riga(Testo::txtTelefono1, telefoni, primo);

    riga(Testo::txtFax, campo(Testo::txtFax));
    riga(Testo::txtEmail, campo(Testo::txtEmail));

    auto* note = new CampoNote;
    // With a line spacing of 16 and a frame of 1 pixel the height is 16 * 6 + 2 + 8 = 106.
    note->setFixedSize(nome->width(),
                       note->fontMetrics().lineSpacing() * kRigheNote + 2 * note->frameWidth() + 8);
    riga(Testo::txtNote, note, nullptr, Qt::AlignTop);
    g->setColumnStretch(2, 1);
    g->setRowStretch(g->rowCount(), 1);
}

} // namespace app
