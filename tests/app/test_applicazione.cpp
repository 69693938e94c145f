// The windowed program's set-up: Qt's own texts come out in Italian, and every window has the
// program's icon.

#include "Applicazione.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Qt puts the shortcut after a tab in these menu texts; it is cut off, so "&Copia\tCtrl+C" becomes
// "&Copia". Separators are left out.
QStringList testi(const QList<QAction*>& azioni) {
    QStringList t;
    for (const QAction* a : azioni)
        if (!a->isSeparator())
            t << a->text().section(QLatin1Char('\t'), 0, 0);
    return t;
}

QStringList testiPulsanti(const QWidget& w) {
    QStringList t;
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        t << b->text();
    return t;
}

} // namespace

// The application is prepared once in initTestCase(); the other tests rely on the translations,
// font and icon it leaves in place.
class TestApplicazione : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Called before the check for the file, while its result is only tested where Qt's Italian
        // texts are installed. A skip in initTestCase() skips the whole class.
        const bool trovate = app::preparaApplicazione();
        if (!QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                 .exists(QStringLiteral("qtbase_it.qm")))
            QSKIP("Qt's Italian translations (qtbase_it.qm) are not installed");
        QVERIFY(trovate);
    }

    void menuDeiCampiInItaliano() {
        QLineEdit campo;
        // The caller owns this menu. Declared after the field, it is destroyed before it.
        const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        // The "&" markers are part of the comparison, so a changed access key fails too.
        const QStringList attesi{"Ann&ulla", "&Rifai",  "&Taglia",        "&Copia",
                                 "&Incolla", "Elimina", "Seleziona tutto"};
        QCOMPARE(testi(menu->actions()), attesi);
    }

    void dialoghiDeiFileInItaliano() {
        QFileDialog dialogo;
        // A native dialog has no Qt labels or buttons to find, and its texts would come from the
        // system.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        const auto etichetta = [&](const char* nome) {
            return dialogo.findChild<QLabel*>(QLatin1String(nome))->text();
        };
        QCOMPARE(etichetta("lookInLabel"), QStringLiteral("Cerca in:"));
        QCOMPARE(etichetta("fileNameLabel"), QStringLiteral("&Nome del file:"));
        QCOMPARE(etichetta("fileTypeLabel"), QStringLiteral("File di tipo:"));
        QVERIFY(testiPulsanti(dialogo).contains(QStringLiteral("&Apri")));
        QVERIFY(testiPulsanti(dialogo).contains(QStringLiteral("Annulla")));
        // The mode changes the accept button from "&Apri" to "&Salva", so the buttons are read
        // again afterwards.
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        QVERIFY(testiPulsanti(dialogo).contains(QStringLiteral("&Salva")));
        // The questions the dialog asks itself.
        QCOMPARE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
                 QStringLiteral("%1 esiste gi\u00e0.\nVuoi sostituirlo?"));
        QVERIFY(QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was "
                                "given.")
                    .contains(QStringLiteral("File non trovato.")));
    }

    // The window's texts in a proportional face, even where the system answers "sans-serif"
    // with a monospaced one (the test runs a second time with only the Liberation fonts).
    void fontProporzionale() {
        QWidget finestra;
        QLabel etichetta(QStringLiteral("Trasmissione digitale"), &finestra);
        // QFontInfo describes the font really matched on this system, where QFont would only
        // repeat what was requested.
        QVERIFY2(!QFontInfo(etichetta.font()).fixedPitch(),
                 qPrintable(QFontInfo(etichetta.font()).family()));
        QVERIFY(!QFontInfo(QApplication::font()).fixedPitch());
    }

    void iconaSuOgniFinestra() {
        const QIcon icona = QApplication::windowIcon();
        QVERIFY(!icona.isNull());
        for (const int lato : {16, 32, 48})
            QVERIFY(icona.availableSizes().contains(QSize(lato, lato)));
        QMessageBox box;
        QDialog dialogo;
        // Equal cache keys mean the same icon data: neither window was given an icon, so both must
        // fall back on the application's.
        QCOMPARE(box.windowIcon().cacheKey(), icona.cacheKey());
        QCOMPARE(dialogo.windowIcon().cacheKey(), icona.cacheKey());
    }
};

QTEST_MAIN(TestApplicazione)
#include "test_applicazione.moc"
