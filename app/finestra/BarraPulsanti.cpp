#include "BarraPulsanti.h"

#include "Twips.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace app {

namespace {

struct DefPulsante {
    const char* didascalia;
    const char* suggerimento; // nullptr: the button is disabled and never enabled
};

// By index of Command1.
constexpr DefPulsante kPulsanti[BarraPulsanti::kNumeroPulsanti] = {
    {"Uscita", " Esce dal programma"},
    {"Programma", " Programma dispositivo"},
    {"Nuovo", " Nuovo file di programmazione"},
    {"Apri...", " Apre file di programmazione"},
    {"Salva", " Salva file di programmazione"},
    {"Salva come...", " Salva file di programmazione con nome"},
    {"Carica", " Carica dati di programmazione dal dispositivo"},
    {"Stampa", nullptr},
    {"Anteprima Stampa", nullptr},
};

// From left to right on the window.
constexpr int kOrdine[BarraPulsanti::kNumeroPulsanti] = {2, 3, 4, 5, 8, 7, 1, 6, 0};

constexpr int kAltezzaPulsante = 495; // twips
constexpr int kMarginePulsante = 12;  // pixels around a caption at the least

} // namespace

BarraPulsanti::BarraPulsanti(QWidget* genitore) : QFrame(genitore) {
    setObjectName(QStringLiteral("Frame5"));
    setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < kNumeroPulsanti; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kPulsanti[i].didascalia));
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        b->setMinimumHeight(finestre::pixelDaTwips(kAltezzaPulsante));
        // On a narrow screen the buttons give up their spare width, down to their caption, so
        // that the last ones are not cut off.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + kMarginePulsante);
        b->setEnabled(kPulsanti[i].suggerimento != nullptr);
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
    const char* s = kPulsanti[indice].suggerimento;
    return s ? QString::fromLatin1(s) : QString();
}

} // namespace app
