/*
 * Builds the digital transmission page from three frames stacked in one column: the centre
 * numbers, the transmission parameters and the grid of event codes. The event grid is driven by a
 * row index that chooses the caption, the elements of txtAllarme and txtRipristino, and the
 * destination number of the "..." button. Changing the order of the rows therefore changes which
 * stored code a caption stands for.
 */
#include "PaginaTrasmissioneDigitale.h"

#include "CampoTesto.h"
#include "Controlli.h"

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

const char* const kCentrali[] = {"Numero Centrale 1",
                                 "Numero Centrale 2   (alternativo a Centrale1)",
                                 "Numero Centrale 3   (doppio con Centrale 1)",
                                 "Numero Centrale 4   (alternativo a Centrale 3)"};

// Rows 0 to 7 are the inputs, shown as 1 to 8, and rows 8 to 11 index kAltri from 0, so row 11 is
// the periodic test. The argument must stay below kRigheCodici, or the lookup would run past the
// end of kAltri.
QString evento(int riga) {
    static const char* const kAltri[] = {"Batteria scarica", "Assenza linea telefonica",
                                         "Avaria cellulare", "Test periodico di sopravvivenza"};
    return riga < 8 ? QStringLiteral("Ingresso %1").arg(riga + 1)
                    : QString::fromLatin1(kAltri[riga - 8]);
}

QGroupBox* centrali() {
    QGroupBox* c = cornice(QStringLiteral("Numeri telefonici di centrale"));
    auto* g = new QGridLayout(c);
    for (int i = 0; i < 4; ++i) {
        QGroupBox* numero = cornice(QString::fromLatin1(kCentrali[i]));
        auto* v = new QVBoxLayout(numero);
        v->addWidget(campo(Testo::txtCentrale, i));
        // Two frames per row: centres 1 and 2 fill row 0, centres 3 and 4 row 1, so each
        // alternative number sits to the right of the one it stands in for.
        g->addWidget(numero, i / 2, i % 2);
    }
    return c;
}

QGroupBox* parametri() {
    QGroupBox* c = cornice(QStringLiteral("Parametri trasmissione digitale"));
    auto* h = new QHBoxLayout(c);
    h->addLayout(
        righe({{QStringLiteral("Codice periferica"), campo(Testo::txtCodice)},
               {QStringLiteral("Formato dati"), lista(Lista::cmbFormatoDati)},
               {QStringLiteral("Tentativi chiamate dati"), campo(Testo::txtTentativiDati)}}));
    h->addWidget(corniceScelta(QStringLiteral("Formato trasmissione dati"),
                               Opzione::optFormatoStandard,
                               QStringLiteral("Formato standard (10 pps)"),
                               QStringLiteral("Formato Quadrivel")),
                 0, Qt::AlignTop);
    // Kept as a parameter of the unit, but never offered to the user.
    QGroupBox* cellulare = corniceScelta(
        QStringLiteral("Trasmissione dati via cellulare"), Opzione::optVeloce,
        QStringLiteral("Protocollo standard (5 pps)"), QStringLiteral("Protocollo Koraline"));
    // Hiding the frame explicitly keeps it hidden when the page is shown, and the layout gives a
    // hidden widget no room. The option buttons still exist under their names, so the code that
    // looks controls up by name can find them.
    cellulare->setVisible(false);
    h->addWidget(cellulare);
    return c;
}

// A code field under its caption, with its "..." button beside it.
QWidget* codice(const QString& didascalia, Testo t, int i, int destinazione) {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    CampoTesto* f = campo(t, i);
    QLabel* l = etichetta(didascalia);
    l->setBuddy(f);
    // The caption spans the field and the button, so a long caption does not push the button away
    // from the field.
    g->addWidget(l, 0, 0, 1, 2);
    g->addWidget(f, 1, 0);
    g->addWidget(pulsanteCodice(destinazione), 1, 1);
    return w;
}

QGroupBox* codiciEvento() {
    QGroupBox* c = cornice(QStringLiteral("Codici evento"));
    auto* g = new QGridLayout(c);
    for (int r = 0; r < kRigheCodici; ++r) {
        QGroupBox* riga = cornice(evento(r));
        auto* h = new QHBoxLayout(riga);
        // The last argument tells the button which field it serves: r for the alarm and 100 + r
        // for the restore code, so row 3 uses 3 and 103. With twelve rows the two ranges cannot
        // meet.
        h->addWidget(codice(QStringLiteral("Allarme"), Testo::txtAllarme, r, r));
        // Row 11 gets no restore field, so destination 111 is never handed out here.
        if (r != kSenzaRipristino)
            h->addWidget(codice(QStringLiteral("Ripristino"), Testo::txtRipristino, r, 100 + r));
        h->addStretch();
        g->addWidget(riga, r / kColonneCodici, r % kColonneCodici);
    }
    return c;
}

} // namespace

PaginaTrasmissioneDigitale::PaginaTrasmissioneDigitale(QWidget* genitore) : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(centrali());
    v->addWidget(parametri());
    v->addWidget(codiciEvento());
}

} // namespace app
