/*
 * Stacks the receiving numbers, the transmission parameters and the event codes in one column.
 * Fields are looked up by identifier and array index; the parameter set is only passed on to the
 * code buttons, whose click handlers keep a reference to it, so it must outlive the page. Each
 * button carries a destination number that tells the picker which code it serves: alarms use the
 * event's index, restores the same index shifted by kBaseRipristino.
 */
#include "PaginaTrasmissioneDigitale.h"

#include "ApriCodiciEvento.h"
#include "CampoTesto.h"
#include "Controlli.h"
#include "SceltaCodice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

constexpr int kRigheCodici = 12;
constexpr int kColonneCodici = 3;
constexpr int kSenzaRipristino = 11; // the periodic test has an alarm code only

QGroupBox* centrali() {
    QGroupBox* c = cornice(partiNome(Testo::txtCentrale), 0);
    auto* g = new QGridLayout(c);
    for (int i = 0; i < elementi(Testo::txtCentrale); ++i) {
        QGroupBox* numero = cornice(partiNome(Testo::txtCentrale, i), 1);
        auto* v = new QVBoxLayout(numero);
        v->addWidget(campo(Testo::txtCentrale, i));
        // Two to a row: element 3 goes to row 1, column 1.
        g->addWidget(numero, i / 2, i % 2);
    }
    return c;
}

QGroupBox* parametri() {
    QGroupBox* c = cornice(partiNome(Testo::txtCodice), 0);
    auto* h = new QHBoxLayout(c);
    h->addLayout(righe(
        {riga(Testo::txtCodice), riga(Lista::cmbFormatoDati), riga(Testo::txtTentativiDati)}));
    h->addWidget(corniceScelta(Opzione::optFormatoStandard), 0, Qt::AlignTop);
    // Kept as a parameter of the unit, but never offered to the user.
    QGroupBox* cellulare = corniceScelta(Opzione::optVeloce);
    // Only hidden: its option buttons remain children of the page, where a search such as
    // nominaControlli's still finds them.
    cellulare->setVisible(false);
    h->addWidget(cellulare);
    return c;
}

// A code field under its caption, with its "..." button beside it that opens the picker.
QWidget* codice(DatiProgrammazione& dati, Testo t, int i, int destinazione) {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    CampoTesto* f = campo(t, i);
    QLabel* l = etichetta(partiNome(t, i).etichetta);
    l->setBuddy(f);
    g->addWidget(l, 0, 0, 1, 2);
    g->addWidget(f, 1, 0);
    QPushButton* b = pulsanteCodice(destinazione);
    // window() is called at the click, since here the button is not yet in its window. With the
    // button as context, the connection ends when it is destroyed.
    QObject::connect(b, &QPushButton::clicked, b, [b, &dati, destinazione] {
        apriCodiciEvento(b->window(), dati, destinazione);
    });
    g->addWidget(b, 1, 1);
    return w;
}

QGroupBox* codiciEvento(DatiProgrammazione& dati) {
    QGroupBox* c = cornice(partiNome(Testo::txtAllarme), 0);
    auto* g = new QGridLayout(c);
    for (int r = 0; r < kRigheCodici; ++r) {
        QGroupBox* evento = cornice(partiNome(Testo::txtAllarme, r), 1);
        auto* h = new QHBoxLayout(evento);
        h->addWidget(codice(dati, Testo::txtAllarme, r, r));
        // Event 4 gets destinations 4 and kBaseRipristino + 4; event 11 gets only its alarm field.
        if (r != kSenzaRipristino)
            h->addWidget(codice(dati, Testo::txtRipristino, r, kBaseRipristino + r));
        h->addStretch();
        // Event 7 goes to row 2, column 1.
        g->addWidget(evento, r / kColonneCodici, r % kColonneCodici);
    }
    return c;
}

} // namespace

PaginaTrasmissioneDigitale::PaginaTrasmissioneDigitale(DatiProgrammazione& dati, QWidget* genitore)
    : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(centrali());
    v->addWidget(parametri());
    v->addWidget(codiciEvento(dati));
}

} // namespace app
