/*
 * Lays out a page in three columns of framed groups, side by side in one grid row. Local functions
 * build the frames that hold text fields or lists, while plain option groups come straight from
 * corniceScelta, which is given one option of the group. colonna stacks the frames it is handed
 * from top to bottom.
 */
#include "PaginaAltriParametri.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

QGroupBox* fonia() {
    QGroupBox* c = cornice(partiNome(Testo::txtNumeroChiamate), 0);
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe({riga(Testo::txtNumeroChiamate), riga(Testo::txtNumeroRipetizioni)}));
    v->addWidget(corniceScelta(Opzione::optBackup));
    return c;
}

QGroupBox* sms() {
    QGroupBox* c = cornice(partiNome(Testo::txtNumeroSms), 0);
    c->setLayout(righe({riga(Testo::txtNumeroSms)}));
    return c;
}

QGroupBox* anomalie() {
    QGroupBox* c = cornice(partiNome(Testo::txtAssenzaLinea), 0);
    c->setLayout(righe({riga(Testo::txtAssenzaLinea), riga(Testo::txtAvariaCellulare)}));
    return c;
}

QGroupBox* bloccoChiamate() {
    QGroupBox* c = cornice(partiNome(Testo::txtCodiceBlocco), 0);
    auto* v = new QVBoxLayout(c);
    v->addWidget(campo(Testo::txtCodiceBlocco));
    return c;
}

QGroupBox* sequenza() {
    QGroupBox* c = cornice(partiNome(Lista::cmbSegnalazione1), 0);
    c->setLayout(righe({riga(Lista::cmbSegnalazione1), riga(Lista::cmbSegnalazione2),
                        riga(Lista::cmbSegnalazione3)}));
    return c;
}

QGroupBox* credito() {
    QGroupBox* c = corniceScelta(Opzione::optScOff);
    // The check box joins the option group's own layout, so corniceScelta must return a frame
    // whose layout is already set.
    c->layout()->addWidget(dipendeDa(spunta(Spunta::chkScarsoCredito), Dipendenza::Credito));
    return c;
}

// The layout is created without a parent and does not own the frames: they become children of the
// page when addLayout attaches the column to the page's grid.
QVBoxLayout* colonna(std::initializer_list<QWidget*> cornici) {
    auto* v = new QVBoxLayout;
    for (QWidget* w : cornici)
        v->addWidget(w);
    // The stretch takes the spare height, so a column shorter than its neighbours keeps its frames
    // at the top.
    v->addStretch();
    return v;
}

} // namespace

PaginaAltriParametri::PaginaAltriParametri(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(this);
    g->addLayout(colonna({fonia(), sms()}), 0, 0);
    g->addLayout(colonna({anomalie(), corniceScelta(Opzione::optTone),
                          corniceScelta(Opzione::optAbilitato)}),
                 0, 1);
    g->addLayout(colonna({bloccoChiamate(), sequenza(), credito()}), 0, 2);
}

} // namespace app
