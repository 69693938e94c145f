/*
 * Builds the user data page as one grid of captions and fields, filled from top to bottom by a
 * local helper that appends a row per call. The two telephone fields share a row inside a plain
 * container widget, and the notes box closes the list.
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
    const auto riga = [g](const QString& didascalia, QWidget* w, QWidget* compagno = nullptr,
                          Qt::Alignment a = {}) {
        // The row number is read once, before anything is added, because adding the caption
        // already raises rowCount(). An empty grid reports one row, so the first caption lands in
        // row 1 and row 0 stays empty.
        const int r = g->rowCount();
        QLabel* l = etichetta(didascalia);
        // When w is just a container, compagno names the field inside it that the caption belongs
        // to.
        l->setBuddy(compagno ? compagno : w);
        g->addWidget(l, r, 0, a);
        g->addWidget(w, r, 1, Qt::AlignLeft | a);
    };
    CampoTesto* nome = campo(Testo::txtNome);
    riga(QStringLiteral("Cognome e Nome ...."), nome);
    riga(QStringLiteral("Titolo / Rag. Sociale"), campo(Testo::txtTitolo));
    riga(QStringLiteral("Indirizzo ..................."), campo(Testo::txtIndirizzo));
    riga(QStringLiteral("Localit\u00e0 ...................."), campo(Testo::txtLocalita));
    riga(QStringLiteral("C.A.P. ......................"), campo(Testo::txtCap));

    auto* telefoni = new QWidget;
    auto* h = new QHBoxLayout(telefoni);
    h->setContentsMargins(0, 0, 0, 0);
    CampoTesto* primo = campo(Testo::txtTelefono1);
    h->addWidget(primo);
    h->addWidget(campo(Testo::txtTelefono2));
    riga(QStringLiteral("Numeri Telefono ......"), telefoni, primo);

    riga(QStringLiteral("Numero Fax ............."), campo(Testo::txtFax));
    riga(QStringLiteral("E-mail ......................."), campo(Testo::txtEmail));

    auto* note = new CampoNote;
    // The height is six text lines plus both frame edges and 8 pixels: with a line spacing of 15
    // and a frame width of 1 that is 90 + 2 + 8 = 100. The width is read before any layout has
    // run, so it relies on campo() having sized the name field.
    note->setFixedSize(nome->width(),
                       note->fontMetrics().lineSpacing() * kRigheNote + 2 * note->frameWidth() + 8);
    riga(QStringLiteral("Note ........................"), note, nullptr, Qt::AlignTop);
    g->setColumnStretch(2, 1);
    // rowCount() is the index just past the last row, so the stretch goes to an empty row below
    // the notes.
    g->setRowStretch(g->rowCount(), 1);
}

} // namespace app
