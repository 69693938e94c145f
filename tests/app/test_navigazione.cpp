// Moving between the pages, scrolling the tall pages, centring the tab control and the
// status-bar hints of the command buttons.

#include "BancoProva.h"
#include "SchedeParametri.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

using namespace editor;

namespace {

// One notch of the wheel down, over the middle of `w`, as the window system sends it.
void rotellaGiu(QWidget* w) {
    const QPointF centro = QRectF(w->rect()).center();
    QWheelEvent ruota(centro, w->mapToGlobal(centro), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&ruota);
    QApplication::sendEvent(w, &ruota);
}

} // namespace

class TestNavigazione : public QObject {
    Q_OBJECT
    BancoProva b;

    QTabWidget* schede() const { return b.controllo<QTabWidget>(QStringLiteral("SSTab1")); }
    QScrollBar* barra(int n) const {
        return b.controllo<QScrollBar>(QStringLiteral("VScroll%1").arg(n));
    }
    QLabel* pannello() const { return b.controllo<QLabel>(QStringLiteral("lblPanel1")); }

private slots:
    void initTestCase() { QVERIFY(b.avvia()); }
    void init() { b.f().SelezionaTab(0); }

    void cambioPagina_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("primoCampo");
        const char* const primi[] = {"txtNome",         "txtCentrale(0)", "txtNumeroChiamate",
                                     "txtNumero(0)",    "txtSMS(0)",      "txtTestPeriodico",
                                     "txtNumeroSquilli"};
        for (const char* modo : {"linguetta", "menu", "SelezionaTab"})
            for (int p = 6; p >= 0; --p)
                QTest::addRow("%s %d", modo, p)
                    << QString::fromLatin1(modo) << p << QString::fromLatin1(primi[p]);
    }
    void cambioPagina() {
        QFETCH(QString, modo);
        QFETCH(int, pagina);
        QFETCH(QString, primoCampo);
        b.f().SelezionaTab(pagina == 3 ? 2 : 3);
        b.dati().setTesto(Testo::txtNome, QStringLiteral("Rossi"));
        if (modo == QLatin1String("linguetta")) {
            QTabBar* linguette = schede()->tabBar();
            QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(pagina).center());
        } else if (modo == QLatin1String("menu")) {
            b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(pagina))->trigger();
        } else {
            b.f().SelezionaTab(pagina);
        }
        QCOMPARE(schede()->currentIndex(), pagina);
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p))->isChecked(),
                     p == pagina);
        QCOMPARE(b.f().focusWidget()->objectName(), primoCampo);
        auto* campo = qobject_cast<QLineEdit*>(b.f().focusWidget());
        QCOMPARE(campo->cursorPosition(), 0);
        QVERIFY(!campo->hasSelectedText());
    }

    void paginaScorrevoleRiapreInCima() {
        b.controllo<QAction>(QStringLiteral("mnuDati(4)"))->trigger();
        barra(3)->setValue(barra(3)->maximum());
        QVERIFY(barra(3)->maximum() > 0);
        QCOMPARE(b.controllo(QStringLiteral("Picture9"))->y(), -barra(3)->maximum());
        b.controllo<QAction>(QStringLiteral("mnuDati(1)"))->trigger();
        b.controllo<QAction>(QStringLiteral("mnuDati(4)"))->trigger();
        QCOMPARE(barra(3)->value(), 0);
        QCOMPARE(b.controllo(QStringLiteral("Picture9"))->y(), 0);
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtSMS(0)"));
        QVERIFY(b.controllo<QAction>(QStringLiteral("mnuDati(4)"))->isChecked());
    }

    // The installer scrolls page 1 with the wheel over the reporting format or page 2 over a
    // sequence list: the list keeps its value, the scrolling page scrolls. Once the list is
    // chosen, the wheel moves through its items.
    void rotellaSulleListe_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("scorrimento"); // the scroll bar of the page, 0 for none
        QTest::newRow("formato dati") << 1 << "cmbFormatoDati" << 1;
        QTest::newRow("sequenza") << 2 << "cmbSegnalazione2" << 0;
    }
    void rotellaSulleListe() {
        QFETCH(int, pagina);
        QFETCH(QString, lista);
        QFETCH(int, scorrimento);
        b.f().SelezionaTab(pagina);
        auto* l = b.controllo<QComboBox>(lista);
        const int prima = l->currentIndex();
        QVERIFY(!l->hasFocus());
        rotellaGiu(l);
        QCOMPARE(l->currentIndex(), prima);
        QVERIFY(!l->hasFocus());
        if (scorrimento)
            QVERIFY(barra(scorrimento)->value() > 0);
        l->setFocus(Qt::MouseFocusReason);
        rotellaGiu(l);
        QCOMPARE(l->currentIndex(), prima + 1);
        l->setCurrentIndex(prima);
    }

    void passiEMovimentoAlRilascio() {
        b.f().SelezionaTab(1);
        QScrollBar* s = barra(1);
        QWidget* pannello = b.controllo(QStringLiteral("Picture3"));
        QCOMPARE(s->singleStep(), finestre::pixelDaTwips(250));
        QCOMPARE(s->pageStep(), finestre::pixelDaTwips(1000));
        s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(pannello->y(), -finestre::pixelDaTwips(250));
        s->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const int dopoDuePassi = -(s->singleStep() + s->pageStep());
        QCOMPARE(pannello->y(), dopoDuePassi);

        s->setSliderDown(true); // the thumb is dragged: the panel stays
        s->setSliderPosition(s->maximum());
        QCOMPARE(pannello->y(), dopoDuePassi);
        s->setSliderDown(false);
        QCOMPARE(pannello->y(), -s->maximum());
    }

    void tabTieneInVistaIlCampo() {
        b.f().SelezionaTab(4);
        QWidget* viewport = b.controllo(QStringLiteral("Picture8"));
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(b.f().focusWidget(), Qt::Key_Tab);
        QWidget* ultimo = b.controllo(QStringLiteral("txtSMS(9)"));
        QCOMPARE(b.f().focusWidget(), ultimo);
        const QRect inVista(ultimo->mapTo(viewport, QPoint(0, 0)), ultimo->size());
        QVERIFY(viewport->rect().contains(inVista));
        QVERIFY(barra(3)->value() > 0);
    }

    // A value a program wrote into the field that last had the focus on a page is not corrected
    // by coming back to the page: the user has not entered the field.
    void tornandoAllaPaginaNessunaCorrezioneSpuria() {
        b.f().SelezionaTab(6);
        b.vaiA(QStringLiteral("txtAttesaChiamata"));
        b.f().SelezionaTab(0);
        b.dati().setTesto(Testo::txtAttesaChiamata, QStringLiteral("99"));
        b.f().SelezionaTab(6);
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtNumeroSquilli"));
        QCOMPARE(b.dati().testo(Testo::txtAttesaChiamata), QStringLiteral("99"));
    }

    void centratoSoloSeMassimizzata() {
        QWidget* area = schede()->parentWidget();
        QVERIFY(b.f().isMaximized());
        // Kept in sight on a screen narrower than the tab control.
        const QPoint centrato(std::max(0, (area->width() - schede()->width()) / 2),
                              std::max(0, (area->height() - schede()->height()) / 2));
        QCOMPARE(schede()->pos(), centrato);
        // Restored, a larger window would centre the tab control elsewhere: it stays put once
        // the area has its new size.
        b.f().showNormal();
        QCoreApplication::processEvents(); // the restore settles
        const QSize prima = b.f().size();
        b.f().resize(prima + QSize(200, 200));
        QTRY_COMPARE(b.f().size(), prima + QSize(200, 200));
        QCOMPARE(schede()->pos(), centrato);
        b.f().showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return b.f().isMaximized(); }));
    }

    // A screen smaller than the tab control: the tab control shrinks to the window, all its
    // tabs in sight, and each page scrolls where it lacks room, with one scroll bar per
    // direction; the buttons and the status bar stay inside the window.
    void finestraPiccola() {
        b.f().showNormal();
        // Restored from maximised, the window with its frame fits the screen.
        QTRY_VERIFY(b.f().screen()->availableGeometry().contains(b.f().frameGeometry()));
        const QSize piccola = b.f().minimumSizeHint().expandedTo(QSize(700, 420)) + QSize(10, 10);
        b.f().resize(piccola);
        QTRY_COMPARE(b.f().size(), piccola);
        QWidget* area = schede()->parentWidget();
        const QSize progetto = static_cast<app::SchedeParametri*>(schede())->misuraProgetto();
        QVERIFY(area->width() < progetto.width() && area->height() < progetto.height());
        QTRY_VERIFY(QRect(QPoint(0, 0), area->size()).contains(schede()->geometry()));
        QTabBar* tab = schede()->tabBar();
        for (int t = 0; t < tab->count(); ++t)
            QVERIFY2(tab->rect().contains(tab->tabRect(t)), qPrintable(tab->tabText(t)));
        // The note field's own bar is the field's, not the page's.
        const auto diUnCampo = [](const QScrollBar* s) {
            auto* campo = qobject_cast<QAbstractScrollArea*>(s->parentWidget()->parentWidget());
            return campo && !qobject_cast<QScrollArea*>(campo);
        };
        const auto visibili = [&](Qt::Orientation verso) {
            int n = 0;
            for (const QScrollBar* s : b.f().findChildren<QScrollBar*>())
                n += s->isVisible() && s->orientation() == verso && !diUnCampo(s);
            return n;
        };
        for (int p = 0; p < 7; ++p) {
            b.f().SelezionaTab(p);
            QCoreApplication::processEvents();
            QVERIFY2(visibili(Qt::Vertical) <= 1 && visibili(Qt::Horizontal) <= 1,
                     qPrintable(QString::number(p)));
        }
        // The tall page keeps its own scroll bar, as tall as its viewport, which reaches down to
        // the last field.
        b.f().SelezionaTab(1);
        QScrollBar* v = barra(1);
        QVERIFY(v->isVisible());
        QCOMPARE(v->height(), b.controllo(QStringLiteral("Picture2"))->height());
        for (const char* nome : {"Frame5", "picStatusBar"}) {
            QWidget* w = b.controllo(QLatin1String(nome));
            const QRect dove(w->mapTo(&b.f(), QPoint(0, 0)), w->size());
            QVERIFY2(b.f().rect().contains(dove), nome);
        }
        b.f().showMaximized();
        QVERIFY(QTest::qWaitFor([&] { return b.f().isMaximized(); }));
    }

    // The port panel is as wide as its text, whatever note follows the port.
    void pannelloDellaPorta() {
        const QString testo = QStringLiteral(" Porta seriale COM1 (periferica simulata)");
        b.f().mostraTestoPorta(testo);
        auto* porta = b.controllo<QLabel>(QStringLiteral("lblPanel2"));
        QTRY_VERIFY(porta->contentsRect().width() >= porta->fontMetrics().horizontalAdvance(testo));
        b.f().mostraPortaCom(1);
    }

    void suggerimentoSulPulsante() {
        QPushButton* carica = b.f().Command1(6);
        const QPointF dentro(5, 5);
        QEnterEvent entra(dentro, dentro, carica->mapToGlobal(dentro));
        QCoreApplication::sendEvent(carica, &entra);
        QCOMPARE(pannello()->text(),
                 QStringLiteral(" Carica dati di programmazione dal dispositivo"));
        QEvent esce(QEvent::Leave);
        QCoreApplication::sendEvent(carica, &esce);
        QVERIFY(pannello()->text().isEmpty());

        QCoreApplication::sendEvent(carica, &entra);
        QTest::mouseMove(carica, QPoint(carica->width() + 5, 5)); // first move outside
        QMouseEvent fuori(QEvent::MouseMove, QPointF(carica->width() + 5, 5),
                          carica->mapToGlobal(QPointF(carica->width() + 5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(carica, &fuori);
        QVERIFY(pannello()->text().isEmpty());

        QPushButton* stampa = b.f().Command1(7); // never enabled: no hint
        QCoreApplication::sendEvent(stampa, &entra);
        QVERIFY(pannello()->text().isEmpty());
    }

    void nessunSuggerimentoConIlTastoPremuto() {
        QPushButton* nuovo = b.f().Command1(2);
        QPushButton* apri = b.f().Command1(3);
        QTest::mousePress(nuovo, Qt::LeftButton);
        const QPointF dentro(5, 5);
        QEnterEvent entra(dentro, dentro, apri->mapToGlobal(dentro));
        QCoreApplication::sendEvent(apri, &entra);
        QVERIFY(pannello()->text().isEmpty());
        QTest::mouseRelease(nuovo, Qt::LeftButton, {}, QPoint(-50, -50)); // released outside
        QCoreApplication::sendEvent(apri, &entra);
        QCOMPARE(pannello()->text(), QStringLiteral(" Apre file di programmazione"));
    }
};

QTEST_MAIN(TestNavigazione)
#include "test_navigazione.moc"
