#include "FinestraConfronto.h"

#include "Caratteri.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

constexpr int kLarghezza = 900;
constexpr int kAltezza = 480;

QString intestazione(int numero, const LatoConfronto& lato) {
    if (numero == 0)
        return QStringLiteral("Nessuna differenza tra la finestra e %1.").arg(lato.descrizione);
    if (numero == 1)
        return QStringLiteral("Un parametro differisce tra la finestra e %1.")
            .arg(lato.descrizione);
    return QStringLiteral("%1 parametri differiscono tra la finestra e %2.")
        .arg(numero)
        .arg(lato.descrizione);
}

QTreeWidget* elenco(const QList<Differenza>& differenze, const LatoConfronto& lato) {
    auto* t = new QTreeWidget;
    t->setObjectName(QStringLiteral("lstDifferenze"));
    t->setAccessibleName(QStringLiteral("Parametri diversi"));
    t->setRootIsDecorated(false);
    t->setAlternatingRowColors(true);
    t->setHeaderLabels(
        {QStringLiteral("Parametro"), QStringLiteral("Nella finestra"), lato.colonna});
    for (const Differenza& d : differenze) {
        auto* riga =
            new QTreeWidgetItem({d.nome, valoreMostrato(d.valoreA), valoreMostrato(d.valoreB)});
        // A long name is elided in its column; the whole of it shows under the pointer.
        riga->setToolTip(0, d.nome);
        t->addTopLevelItem(riga);
    }
    t->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    t->header()->setStretchLastSection(false);
    t->resizeColumnToContents(1);
    t->resizeColumnToContents(2);
    return t;
}

} // namespace

FinestraConfronto::FinestraConfronto(DatiProgrammazione& dati, const Valori& altro,
                                     QList<Differenza> differenze, const LatoConfronto& lato,
                                     Ambito ambito, QWidget* genitore)
    : DialogoModale(genitore), dati_(dati), altro_(altro), ambito_(ambito),
      differenze_(std::move(differenze)) {
    setObjectName(QStringLiteral("frmConfronto"));
    setWindowTitle(QStringLiteral("Confronto"));
    setFont(fontNormale());

    auto* v = new QVBoxLayout(this);
    auto* testo = new QLabel(intestazione(int(differenze_.size()), lato));
    testo->setObjectName(QStringLiteral("lblEsito"));
    testo->setWordWrap(true);
    v->addWidget(testo);
    QTreeWidget* lista = elenco(differenze_, lato);
    lista->setVisible(!differenze_.isEmpty());
    v->addWidget(lista, 1);

    auto* pulsanti = new QHBoxLayout;
    auto* prendi = new QPushButton(lato.pulsante);
    prendi->setObjectName(QStringLiteral("cmdPrendi"));
    prendi->setEnabled(!differenze_.isEmpty());
    prendi->setAutoDefault(false);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi->setDefault(true);
    pulsanti->addStretch();
    pulsanti->addWidget(prendi);
    pulsanti->addWidget(chiudi);
    v->addLayout(pulsanti);

    connect(prendi, &QPushButton::clicked, this, &FinestraConfronto::prendi);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    if (differenze_.isEmpty())
        resize(kLarghezza / 2, sizeHint().height());
    else
        resize(kLarghezza, kAltezza);
}

void FinestraConfronto::prendi() {
    prendiValori(dati_, altro_, ambito_);
    accept();
}

} // namespace app
