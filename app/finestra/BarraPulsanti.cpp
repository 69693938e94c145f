#include "BarraPulsanti.h"

#include "Comando.h"
#include "Twips.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace app {

namespace {

// From left to right on the window.
constexpr int kOrdine[BarraPulsanti::kNumeroPulsanti] = {2, 3, 4, 5, 8, 7, 1, 6, 0};

constexpr int kAltezzaPulsante = 495; // twips
constexpr int kMarginePulsante = 12;  // pixels around a caption at the least

} // namespace

BarraPulsanti::BarraPulsanti(QWidget* genitore) : QFrame(genitore) {
    setObjectName(QStringLiteral("Frame5"));
    setFrameShape(QFrame::StyledPanel);
    for (const Comando& c : elencoComandi()) {
        if (c.pulsante < 0)
            continue;
        const int i = c.pulsante;
        auto* b = new QPushButton(QString::fromUtf8(c.didascalia));
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        b->setMinimumHeight(finestre::pixelDaTwips(kAltezzaPulsante));
        // On a narrow screen the buttons give up their spare width, down to their caption, so
        // that the last ones are not cut off.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + kMarginePulsante);
        // The status bar shows the hint too; the tooltip is where the eye is.
        b->setToolTip(suggerimento(i).trimmed());
        pulsanti_[i] = b;
    }
    auto* h = new QHBoxLayout(this);
    for (int i : kOrdine)
        h->addWidget(pulsanti_[i]);
    h->addStretch();
}

QString BarraPulsanti::suggerimento(int indice) {
    for (const Comando& c : elencoComandi())
        if (c.pulsante == indice && c.suggerimento)
            return QString::fromUtf8(c.suggerimento);
    return {};
}

} // namespace app
