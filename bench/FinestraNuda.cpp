#include "FinestraNuda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

namespace bench {

namespace {

// A part of a compound control, made by that control itself.
bool parteInterna(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

constexpr int kPagine = 7;

} // namespace

ConteggioControlli contaControlli(const QWidget& finestra) {
    ConteggioControlli c;
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        if (parteInterna(w))
            continue;
        if (qobject_cast<const QLineEdit*>(w))
            ++c.campi;
        else if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            ++c.testi;
        else if (qobject_cast<const QCheckBox*>(w))
            ++c.spunte;
        else if (qobject_cast<const QRadioButton*>(w))
            ++c.opzioni;
        else if (qobject_cast<const QComboBox*>(w))
            ++c.liste;
        else if (qobject_cast<const QPushButton*>(w))
            ++c.pulsanti;
        else if (qobject_cast<const QLabel*>(w))
            ++c.etichette;
        else if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QFrame*>(w))
            ++c.cornici;
    }
    return c;
}

FinestraNuda::FinestraNuda(const ConteggioControlli& c) {
    auto* schede = new QTabWidget(this);
    setCentralWidget(schede);
    QWidget* pagine[kPagine];
    for (int p = 0; p < kPagine; ++p) {
        pagine[p] = new QWidget;
        schede->addTab(pagine[p], QStringLiteral("Pagina %1").arg(p));
    }
    // Controls in rows of six, dealt out over the pages in turn.
    int n = 0;
    const auto metti = [&](QWidget* w) {
        const int pagina = n % kPagine;
        const int posto = n / kPagine;
        w->setParent(pagine[pagina]);
        w->setGeometry(10 + (posto % 6) * 130, 10 + (posto / 6) * 28, 120, 24);
        ++n;
    };
    const auto molti = [&](int quanti, const std::function<QWidget*()>& crea) {
        for (int i = 0; i < quanti; ++i)
            metti(crea());
    };
    molti(c.campi, [] { return new QLineEdit(QStringLiteral("0000")); });
    molti(c.testi, [] { return new QPlainTextEdit; });
    molti(c.spunte, [] { return new QCheckBox(QStringLiteral("SMS 1")); });
    molti(c.opzioni, [] { return new QRadioButton(QStringLiteral("Abilitato")); });
    molti(c.liste, [] {
        auto* l = new QComboBox;
        l->addItems({QStringLiteral("Trasmissione dati"), QStringLiteral("Trasmissione SMS"),
                     QStringLiteral("Trasmissione fonia")});
        return l;
    });
    molti(c.pulsanti, [] { return new QPushButton(QStringLiteral("Programma")); });
    molti(c.etichette, [] { return new QLabel(QStringLiteral("Numero telefonico")); });
    molti(c.cornici, [] { return new QGroupBox(QStringLiteral("Numero 1")); });
}

} // namespace bench
