/*
 * Checks the About box, app::Informazioni, in two ways. Texts, sizes and pictures are read from a
 * box that is built but never shown. Modality, pointer, position and closing need the real
 * opening, so those tests go through apriEAgisci, which queues an action, lets
 * app::mostraInformazioni block, and runs the action from inside its event loop. Results that
 * matter after closing are kept in local variables and checked once the call has returned.
 */
#include "Informazioni.h"
#include "MostraInformazioni.h"
#include "Puntatore.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// findChildren follows the object tree, not the layout, so the labels are sorted by height to
// match the expected texts from top to bottom.
QList<QLabel*> etichetteDallAlto(QWidget* finestra) {
    QList<QLabel*> etichette = finestra->findChildren<QLabel*>();
    std::sort(etichette.begin(), etichette.end(),
              [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    return etichette;
}

QPushButton* pulsanteOk(QWidget* finestra) {
    return finestra->findChild<QPushButton*>(QStringLiteral("cmdOk"));
}

// A click that goes the way of the window system, so that the modal block applies to it.
void clicDallaFinestra(QWidget* pulsante) {
    // The event goes to the native window, which exists only once the widget has been shown, and
    // its position must be in window coordinates, hence mapTo.
    QWidget* finestra = pulsante->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {},
                      pulsante->mapTo(finestra, pulsante->rect().center()));
}

// There are 1440 twips to an inch: at 96 dpi, 4185 twips become 279 pixels.
int pixel(int twips, qreal dpi) {
    return qRound(twips * dpi / 1440);
}

// Opens the About box as the menu does and runs `azione` once it is active; closes it after,
// so a failing test never hangs in exec(). Gives whether the About box was open.
bool apriEAgisci(QWidget* genitore, const std::function<void(app::Informazioni*)>& azione) {
    bool aperto = false;
    // Must be queued before the box opens, since mostraInformazioni returns only after closing.
    // That blocking also keeps the locals captured by reference alive.
    QTimer::singleShot(0, [&] {
        auto* finestra = qobject_cast<app::Informazioni*>(QApplication::activeModalWidget());
        if (!finestra)
            return;
        aperto = true;
        finestra->activateWindow();
        if (QTest::qWaitForWindowActive(finestra))
            azione(finestra);
        // The action may already have closed the box, by OK or Esc.
        if (finestra->isVisible())
            finestra->reject();
    });
    app::mostraInformazioni(genitore);
    return aperto;
}

} // namespace

class TestInformazioni : public QObject {
    Q_OBJECT
private slots:
    void testi() {
        app::Informazioni finestra;
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Informazioni"));
        const QStringList attesi{QStringLiteral("Software Programmatore 59347 ver. 2.0"),
                                 QStringLiteral("per la programmmazione di periferiche "),
                                 QStringLiteral("59347"),
                                 QStringLiteral("(Versione per Windows 9X, ME,NT, 2K, XP)")};
        const QList<QLabel*> etichette = etichetteDallAlto(&finestra);
        // Comes before the loop, so that attesi.at(i) stays within range.
        QCOMPARE(etichette.size(), attesi.size());
        for (int i = 0; i < etichette.size(); ++i) {
            QCOMPARE(etichette.at(i)->text(), attesi.at(i));
            QCOMPARE(etichette.at(i)->palette().color(QPalette::WindowText), QColor(Qt::blue));
            // Nothing of a label may be cut off by the window's edge.
            QVERIFY(etichette.at(i)->geometry().right() < finestra.width());
            // The text must also fit in its own label, not just the label in the window.
            QVERIFY(etichette.at(i)->sizeHint().width() <= etichette.at(i)->width());
        }
        QCOMPARE(pulsanteOk(&finestra)->text(), QStringLiteral("OK"));
        QCOMPARE(finestra.palette().color(QPalette::Window), QColor(192, 192, 192));
    }

    void misure() {
        app::Informazioni finestra;
        const qreal dpiX = finestra.screen()->logicalDotsPerInchX();
        const qreal dpiY = finestra.screen()->logicalDotsPerInchY();
        // Equal minimum and maximum sizes mean the user cannot resize the box.
        QCOMPARE(finestra.minimumSize(), finestra.maximumSize());
        QCOMPARE(finestra.size(), QSize(pixel(4185, dpiX), pixel(3735, dpiY)));
        QCOMPARE(pulsanteOk(&finestra)->geometry(),
                 QRect(pixel(1620, dpiX), pixel(3150, dpiY), pixel(1005, dpiX), pixel(375, dpiY)));
        const QWidget* linea = finestra.findChild<QWidget*>(QStringLiteral("Line1"));
        QVERIFY(linea);
        QCOMPARE(linea->height(), 2);
        QCOMPARE(linea->x(), pixel(150, dpiX));
        // The right end is converted from its own twips; adding a separately rounded width could
        // be one pixel off.
        QCOMPARE(linea->x() + linea->width(), pixel(4050, dpiX));
        QVERIFY(!(finestra.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // Both pictures show a drawing, not the bare grey of the window.
    void immagini() {
        app::Informazioni finestra;
        for (const char* nome : {"Image1", "Image2"}) {
            QWidget* immagine = finestra.findChild<QWidget*>(QLatin1String(nome));
            QVERIFY(immagine);
            const QImage resa = immagine->grab().toImage();
            int diversi = 0;
            for (int y = 0; y < resa.height(); ++y)
                for (int x = 0; x < resa.width(); ++x)
                    diversi += resa.pixelColor(x, y) != QColor(192, 192, 192);
            // More than half of the pixels must differ from the window grey, so a frame or a few
            // stray dots would not pass.
            QVERIFY2(diversi > resa.width() * resa.height() / 2, nome);
        }
    }

    // While the About box is open the main window takes no input; the pointer is the arrow
    // then, and no hourglass is left once the box has closed.
    void modale() {
        QWidget principale;
        auto* comando = new QPushButton(QStringLiteral("Programma"), &principale);
        int premuto = 0;
        connect(comando, &QPushButton::clicked, [&] { ++premuto; });
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        // Both start false, so the checks after closing fail if the action did not get to set
        // them.
        bool freccia = false;
        bool centrata = false;
        QVERIFY(apriEAgisci(&principale, [&](app::Informazioni* finestra) {
            QCOMPARE(finestra->windowModality(), Qt::ApplicationModal);
            freccia = finestre::formaPuntatore() == Qt::ArrowCursor;
            const QRect schermo = finestra->screen()->availableGeometry();
            const QRect cornice = finestra->frameGeometry();
            // Centring uses the frame, title bar included, and whole-number division: a 279 pixel
            // frame on a 1920 pixel screen starts 820 pixels from its left edge.
            centrata = cornice.left() == schermo.left() + (schermo.width() - cornice.width()) / 2 &&
                       cornice.top() == schermo.top() + (schermo.height() - cornice.height()) / 2;
            // Tried while the box is still open; the OK click that follows goes straight to the
            // button and closes it.
            clicDallaFinestra(comando);
            QTest::mouseClick(pulsanteOk(finestra), Qt::LeftButton);
            QVERIFY(!finestra->isVisible());
        }));
        QCOMPARE(premuto, 0);
        QVERIFY(freccia);
        QVERIFY(centrata);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The same click must now count, which shows that the 0 above came from the modal block
        // and not from a click that missed.
        clicDallaFinestra(comando);
        QCOMPARE(premuto, 1);
    }

    void escChiude() {
        // Without a parent window the box must open and close just the same.
        QVERIFY(apriEAgisci(nullptr, [](app::Informazioni* finestra) {
            QTest::keyClick(finestra, Qt::Key_Escape);
            QVERIFY(!finestra->isVisible());
        }));
    }
};

QTEST_MAIN(TestInformazioni)
#include "test_informazioni.moc"
