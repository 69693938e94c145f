/*
 * Checks the lookup from a control name to its parameter and back. A table pairs names with
 * whether trovaControllo should find them, and the test rebuilds each found name with
 * nomeControllo, so the two functions are held to the same spelling.
 */
#include "Parametri.h"

#include <QTest>

using namespace editor;

class TestParametri : public QObject {
    Q_OBJECT
private slots:
    void nomiEIndici_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("esiste");
        QTest::newRow("array") << "txtNumero(3)" << true;
        QTest::newRow("last of array") << "txtNumero(7)" << true;
        QTest::newRow("past array") << "txtNumero(8)" << false;
        // An array needs its index and a single control must not have one: txtNumero and
        // txtCodice(0) are both refused.
        QTest::newRow("array without index") << "txtNumero" << false;
        QTest::newRow("single") << "txtCodice" << true;
        QTest::newRow("single with index") << "txtCodice(0)" << false;
        QTest::newRow("restore codes stop at 10") << "txtRipristino(11)" << false;
        QTest::newRow("alarm codes reach 11") << "txtAllarme(11)" << true;
        QTest::newRow("option") << "optTone" << true;
        QTest::newRow("flag array") << "chkSL(7)" << true;
        QTest::newRow("credit flag") << "chkScarsoCredito" << true;
        QTest::newRow("list") << "cmbSegnalazione3" << true;
        QTest::newRow("unknown") << "txtNulla" << false;
        QTest::newRow("bad bracket") << "txtNumero(3" << false;
        QTest::newRow("negative") << "txtNumero(-1)" << false;
    }
    void nomiEIndici() {
        QFETCH(QString, nome);
        QFETCH(bool, esiste);
        const auto c = trovaControllo(nome);
        QCOMPARE(c.has_value(), esiste);
        // A refused name has no result to dereference, so it ends at the has_value() check.
        if (c)
            QCOMPARE(nomeControllo(*c), nome);
    }
};

QTEST_APPLESS_MAIN(TestParametri)
#include "test_parametri.moc"
