/*
 * Builds a fixed-size box from constant tables in twips, converted to pixels once, in the
 * constructor. The constructor fixes the window's size and then hands the same scale to four
 * builders, which create the pictures, the labels, the line and the button as children that the
 * window owns. The size has to be set before the labels are made, because their font is chosen
 * from the window's actual width.
 */
#include "Informazioni.h"

#include "Disegno.h"
#include "DisegnoPeriferica.h"
#include "DisegnoStriscione.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace app {

using finestre::ScalaTwips;

namespace {

// The layout in twips, from the top of the inside of the window. The size is that of the
// inside too: the frame and the caption come on top of it, so "OK" keeps its margin below.
constexpr int kLarghezza = 4185;
// At 96 dpi a pixel is 15 twips, so the inside measures 279 by 249 pixels.
constexpr int kAltezza = 3735;

struct Posto {
    int sinistra;
    int alto;
    int larghezza;
    int altezza;
};

// Names and texts are read as Latin-1, so they have to stay plain ASCII: an accented letter saved
// as UTF-8 would show as two characters.
struct Etichetta {
    const char* nome;
    const char* testo;
    int sinistra;
    int alto;
};

constexpr std::array<Etichetta, 4> kEtichette{{
    {"Label1", "Software Programmatore 59347 ver. 2.0", 900, 420},
    {"Label2", "per la programmmazione di periferiche ", 900, 630},
    {"Label3", "59347", 900, 870},
    {"Label4", "(Versione per Windows 9X, ME,NT, 2K, XP)", 900, 1050},
}};

// Both picture frames keep nearly the proportions of their grids, 585 by 615 for 100 by 105 and
// 2535 by 735 for 345 by 100. Changing one side alone would distort the drawing.
constexpr Posto kImmaginePeriferica{90, 300, 585, 615};
constexpr Posto kStriscione{1530, 2040, 2535, 735};
constexpr Posto kPulsanteOk{1620, 3150, 1005, 375};

// The line: from 150 to 4050 twips at 1890, 2 pixels thick whatever the resolution.
constexpr int kLineaDa = 150;
constexpr int kLineaA = 4050;
constexpr int kLineaAlto = 1890;
constexpr int kSpessoreLinea = 2;

const QColor kGrigioChiaro(192, 192, 192);
const QColor kBlu(0, 0, 255);
const QColor kColoreLinea(96, 96, 96);

constexpr int kPuntiEtichette = 8;
const char* const kFamiglieEtichette[] = {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
                                          "Liberation Sans"};

QRect inPixel(const ScalaTwips& scala, const Posto& posto) {
    return scala.rettangolo(posto.sinistra, posto.alto, posto.larghezza, posto.altezza);
}

// The small sans-serif type of the labels. Where a system's substitute runs wider, it is made
// smaller until the longest label fits inside the window instead of being cut off.
QFont fontEtichette(int spazio) {
    const QStringList installate = QFontDatabase::families();
    QFont font;
    // In order of preference: the first installed family wins, and with none of them the
    // application's default font stays.
    for (const char* famiglia : kFamiglieEtichette) {
        if (installate.contains(QLatin1String(famiglia), Qt::CaseInsensitive)) {
            font = QFont(QLatin1String(famiglia));
            break;
        }
    }
    qreal punti = kPuntiEtichette;
    // Tries 8, 7.5, 7, 6.5 and 6 points, measuring all the labels each time because the widest in
    // pixels need not be the one with the most characters.
    for (;; punti -= 0.5) {
        font.setPointSizeF(punti);
        int larghezza = 0;
        for (const Etichetta& e : kEtichette)
            larghezza =
                std::max(larghezza, QFontMetrics(font).horizontalAdvance(QLatin1String(e.testo)));
        // The floor of 6 points ends the loop even when the text is still too wide.
        if (larghezza <= spazio || punti <= 6)
            return font;
    }
}

} // namespace

Informazioni::Informazioni(QWidget* parent) : DialogoModale(parent) {
    setObjectName(QStringLiteral("Informazioni"));
    setWindowTitle(QStringLiteral("Informazioni"));
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, kGrigioChiaro);
    setPalette(tavolozza);
    setAutoFillBackground(true);

    const ScalaTwips scala = ScalaTwips::delloSchermo(screen());
    setFixedSize(scala.x(kLarghezza), scala.y(kAltezza));
    creaImmagini(scala);
    creaEtichette(scala);
    creaLinea(scala);
    creaPulsante(scala);
}

void Informazioni::creaEtichette(const ScalaTwips& scala) {
    const int sinistra = scala.x(kEtichette.front().sinistra);
    // The room runs from the labels' common left edge to half the line's margin from the right
    // border: at 96 dpi, 279 - 60 - 5 = 214 pixels. It takes the first label's left edge for all,
    // so a label placed further right could be cut off.
    const QFont font = fontEtichette(width() - sinistra - scala.x(kLineaDa) / 2);
    for (const Etichetta& e : kEtichette) {
        auto* etichetta = new QLabel(QLatin1String(e.testo), this);
        etichetta->setObjectName(QLatin1String(e.nome));
        etichetta->setFont(font);
        QPalette tavolozza = etichetta->palette();
        tavolozza.setColor(QPalette::WindowText, kBlu);
        etichetta->setPalette(tavolozza);
        etichetta->move(scala.x(e.sinistra), scala.y(e.alto));
        // The size hint depends on the font, so this has to follow setFont.
        etichetta->resize(etichetta->sizeHint());
    }
}

void Informazioni::creaLinea(const ScalaTwips& scala) {
    auto* linea = new QWidget(this);
    linea->setObjectName(QStringLiteral("Line1"));
    QPalette tavolozza = linea->palette();
    tavolozza.setColor(QPalette::Window, kColoreLinea);
    linea->setPalette(tavolozza);
    // Without this the child would not fill itself with its own colour and the line would not
    // show.
    linea->setAutoFillBackground(true);
    // Centred on its height: at 96 dpi 1890 twips are pixel 126, so the line covers rows 125 and
    // 126. The width is the difference of the two converted ends, so that rounding cannot shift
    // the right one.
    linea->setGeometry(scala.x(kLineaDa), scala.y(kLineaAlto) - kSpessoreLinea / 2,
                       scala.x(kLineaA) - scala.x(kLineaDa), kSpessoreLinea);
}

void Informazioni::creaImmagini(const ScalaTwips& scala) {
    auto* periferica = new Disegno(&disegnaPeriferica, kGrigliaPeriferica, this);
    periferica->setObjectName(QStringLiteral("Image1"));
    periferica->setGeometry(inPixel(scala, kImmaginePeriferica));
    auto* striscione = new Disegno(&disegnaStriscione, kGrigliaStriscione, this);
    striscione->setObjectName(QStringLiteral("Image2"));
    striscione->setGeometry(inPixel(scala, kStriscione));
}

void Informazioni::creaPulsante(const ScalaTwips& scala) {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setGeometry(inPixel(scala, kPulsanteOk));
    // As the default button, it also answers to Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Informazioni::accept);
}

} // namespace app
