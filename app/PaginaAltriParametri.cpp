/*
 * Builds the page of the remaining parameters as three columns of captioned frames. Small builder
 * functions make one frame each from the factories in Controlli.h, colonna() stacks a set of them,
 * and the constructor places the three stacks side by side in a grid. Plain two-way choices have
 * no builder of their own and come straight from corniceScelta().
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
    QGroupBox* c = cornice(QStringLiteral("Parametri trasmissione fonia"));
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe(
        {{QStringLiteral("Numero di chiamate fonia"), campo(Testo::txtNumeroChiamate)},
         {QStringLiteral("Numero di ripetizioni messaggio"), campo(Testo::txtNumeroRipetizioni)}}));
    // The caller names just the first option of the pair, here optBackup, and gives both captions
    // in the order of the buttons.
    v->addWidget(corniceScelta(QStringLiteral("Modo utilizzo cellulare"), Opzione::optBackup,
                               QStringLiteral("Backup"), QStringLiteral("Normale")));
    return c;
}

QGroupBox* sms() {
    QGroupBox* c = cornice(QStringLiteral("Parametri trasmissione SMS"));
    c->setLayout(
        righe({{QStringLiteral("Numero di invio messaggi SMS"), campo(Testo::txtNumeroSms)}}));
    return c;
}

QGroupBox* anomalie() {
    QGroupBox* c = cornice(QStringLiteral("Ritardo segnalazioni di anomalia"));
    c->setLayout(righe({{QStringLiteral("Durata assenza linea telefonica"),
                         campo(Testo::txtAssenzaLinea), QStringLiteral("min")},
                        {QStringLiteral("Durata avaria cellulare"),
                         campo(Testo::txtAvariaCellulare), QStringLiteral("min")}}));
    return c;
}

QGroupBox* bloccoChiamate() {
    QGroupBox* c = cornice(QStringLiteral("Codice di blocco ciclo chiamate"));
    auto* v = new QVBoxLayout(c);
    v->addWidget(campo(Testo::txtCodiceBlocco));
    return c;
}

QGroupBox* sequenza() {
    QGroupBox* c = cornice(QStringLiteral("Sequenza di invio delle segnalazioni"));
    c->setLayout(righe({{QStringLiteral("Prima segnalazione"), lista(Lista::cmbSegnalazione1)},
                        {QStringLiteral("Seconda segnalazione"), lista(Lista::cmbSegnalazione2)},
                        {QStringLiteral("Terza segnalazione"), lista(Lista::cmbSegnalazione3)}}));
    return c;
}

QGroupBox* credito() {
    // Here the first option is the disabled state, the reverse of the line tone choice in the
    // constructor, so the captions must stay in this order to match optScOff.
    QGroupBox* c =
        corniceScelta(QStringLiteral("Funzione \"controllo credito\""), Opzione::optScOff,
                      QStringLiteral("Disabilitata"), QStringLiteral("Abilitata"));
    // The check box goes into the layout that corniceScelta() has already installed on the frame.
    // This relies on that layout being there, since layout() returns null for a widget without
    // one.
    c->layout()->addWidget(
        spunta(Spunta::chkScarsoCredito, 0, QStringLiteral("Invia sempre messaggio credito")));
    return c;
}

// The returned layout has no parent yet, so the frames in it get theirs when the caller passes it
// to addLayout() on the page's grid. The closing stretch takes the height left over, so columns of
// different length all line up at the top.
QVBoxLayout* colonna(std::initializer_list<QWidget*> cornici) {
    auto* v = new QVBoxLayout;
    for (QWidget* w : cornici)
        v->addWidget(w);
    v->addStretch();
    return v;
}

} // namespace

PaginaAltriParametri::PaginaAltriParametri(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(this);
    g->addLayout(colonna({fonia(), sms()}), 0, 0);
    g->addLayout(
        colonna({anomalie(),
                 corniceScelta(QStringLiteral("Tipo selezione linea urbana"), Opzione::optTone,
                               QStringLiteral("Multifrequenza"), QStringLiteral("Decadica")),
                 corniceScelta(QStringLiteral("Controllo toni di linea"), Opzione::optAbilitato,
                               QStringLiteral("Abilitato"), QStringLiteral("Disabilitato"))}),
        0, 1);
    g->addLayout(colonna({bloccoChiamate(), sequenza(), credito()}), 0, 2);
}

} // namespace app
