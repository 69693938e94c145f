/*
 * Creates the controls of the pages with their object names, fonts and captions. They are returned
 * without a parent, so the caller must put them in a layout or frame that takes ownership. Small
 * pieces make up larger ones: riga() pairs a caption with a new field, righe() sets such rows in a
 * grid, and corniceTreNumeri() puts a grid in a frame.
 */
#include "Controlli.h"

#include "CampoTesto.h"
#include "Caratteri.h"
#include "NomiAccessibili.h"
#include "Rotella.h"
#include "SceltaCodice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

using namespace editor;

namespace app {

CampoTesto* campo(Testo testo, int indice) {
    return new CampoTesto(testo, indice);
}

QLabel* etichetta(const QString& testo, const QString& nome) {
    auto* l = new QLabel(testo);
    l->setFont(fontNormale());
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

namespace {
constexpr char kDipendenza[] = "dipendenza";
} // namespace

// The rule travels with the widget as a dynamic property, read back by dipendenzaDi(). The control
// is returned so that the call can wrap its creation.
QWidget* dipendeDa(QWidget* controllo, Dipendenza dipendenza) {
    controllo->setProperty(kDipendenza, static_cast<int>(dipendenza));
    return controllo;
}

std::optional<Dipendenza> dipendenzaDi(const QWidget* controllo) {
    const QVariant d = controllo->property(kDipendenza);
    // A property that was not set reads as an invalid QVariant; without this test it would convert
    // to 0, which is Dipendenza::Credito.
    if (!d.isValid())
        return std::nullopt;
    return static_cast<Dipendenza>(d.toInt());
}

QGroupBox* cornice(const QString& titolo) {
    auto* c = new QGroupBox(titolo);
    c->setFont(fontGrassetto());
    return c;
}

// livello must be an index that nome.cornici holds.
QGroupBox* cornice(const NomeUmano& nome, int livello) {
    return cornice(nome.cornici.at(livello));
}

QRadioButton* opzione(Opzione o) {
    auto* b = new QRadioButton(didascaliaOpzione(o));
    b->setObjectName(nomeControllo(o));
    b->setFont(fontNormale());
    return b;
}

QCheckBox* spunta(Spunta s, int indice) {
    auto* c = new QCheckBox(partiNome(s, indice).etichetta);
    c->setObjectName(nomeControllo(s, indice));
    c->setFont(fontNormale());
    return c;
}

QComboBox* lista(Lista l) {
    auto* c = new QComboBox;
    c->setObjectName(nomeControllo(l));
    c->setFont(fontNormale());
    c->setEditable(false);
    finestre::rotellaSoloConFuoco(c);
    // The order of the items matters: LegameDati stores an item's position, not its text. A list
    // other than cmbFormatoDati gets the entries of kVociSegnalazione.
    if (l == Lista::cmbFormatoDati)
        for (const char* voce : kVociFormatoDati)
            c->addItem(QString::fromLatin1(voce));
    else
        for (const char* voce : kVociSegnalazione)
            c->addItem(QString::fromLatin1(voce));
    return c;
}

QPushButton* pulsanteCodice(int destinazione) {
    // A destination of 3 gives cmdAllarme(3), and kBaseRipristino + 3 gives cmdRipristino(3).
    const bool ripristino = destinazione >= kBaseRipristino;
    auto* b = new QPushButton(QStringLiteral("..."));
    b->setObjectName(
        (ripristino ? QStringLiteral("cmdRipristino(") : QStringLiteral("cmdAllarme(")) +
        QString::number(ripristino ? destinazione - kBaseRipristino : destinazione) +
        QLatin1Char(')'));
    b->setFont(fontNormale());
    // Twenty buttons alike on the screen: the name says which field, event and kind it fills.
    const Controllo campo{Controllo::Tipo::Testo,
                          std::uint8_t(ripristino ? Testo::txtRipristino : Testo::txtAllarme),
                          ripristino ? destinazione - kBaseRipristino : destinazione};
    b->setAccessibleName(QStringLiteral("Scegli il codice: ") + nomeAccessibile(campo));
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("......")) + 12);
    // In a dialog, an auto-default button could be pressed by Enter while the user is typing
    // elsewhere.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* corniceScelta(Opzione prima) {
    QGroupBox* c = cornice(partiNomeScelta(scelta(prima)).cornici.last());
    // The layout gives both buttons the frame as their parent. Radio buttons are auto-exclusive
    // among siblings, so checking one clears the other, and two choices must not share a parent.
    auto* v = new QVBoxLayout(c);
    v->addWidget(opzione(prima));
    v->addWidget(opzione(altraOpzione(prima)));
    return c;
}

QGridLayout* righe(std::initializer_list<Riga> elenco) {
    auto* g = new QGridLayout;
    int r = 0;
    for (const Riga& riga : elenco) {
        QLabel* l = etichetta(riga.didascalia);
        // A mnemonic in the caption then moves the focus to the field.
        l->setBuddy(riga.campo);
        g->addWidget(l, r, 0);
        g->addWidget(riga.campo, r, 1, Qt::AlignLeft);
        if (!riga.unita.isEmpty())
            g->addWidget(etichetta(riga.unita), r, 2);
        ++r;
    }
    // Column 3 stays empty and takes the spare width, which keeps caption, field and unit together
    // at the left.
    g->setColumnStretch(3, 1);
    return g;
}

Riga riga(Testo t, int indice) {
    const NomeUmano n = partiNome(t, indice);
    return {n.etichetta, campo(t, indice), n.unita};
}

Riga riga(Lista l) {
    const NomeUmano n = partiNome(l);
    return {n.etichetta, lista(l), n.unita};
}

QGroupBox* corniceTreNumeri(Testo numeri) {
    QGroupBox* c = cornice(partiNome(numeri).cornici.last());
    // Installing the grid makes the frame the parent of the widgets in it.
    c->setLayout(righe({riga(numeri, 0), riga(numeri, 1), riga(numeri, 2)}));
    return c;
}

} // namespace app
