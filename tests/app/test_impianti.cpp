// "Impianti..." in the main window: the archive found as the user types, a record's programming
// taken into the editor after the save question, and the recording setting.

#include "Archivio.h"
#include "BancoProva.h"
#include "FinestraImpianti.h"
#include "Scrittura.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

QByteArray recordDi(const QString& nome, const QString& codice) {
    editor::DatiProgrammazione d;
    d.setTesto(editor::Testo::txtNome, nome);
    d.setTesto(editor::Testo::txtCodice, codice);
    d.setTesto(editor::Testo::txtNumeroSquilli, "9");
    return files::recordDa(d.valori());
}

} // namespace

class TestImpianti : public QObject {
    Q_OBJECT

    QTemporaryDir dati_;

private slots:
    void initTestCase() {
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        for (const auto& [nome, codice] :
             {std::pair{"Rossi Mario", "1111"}, {"Bianchi Nicolò", "2222"}}) {
            archivio::DatiCliente c;
            c.nome = nome;
            const std::optional<archivio::Impianto> i = a.creaImpianto(c, codice);
            archivio::Registrazione r;
            r.impianto = i->id;
            r.record = recordDi(nome, codice);
            QVERIFY(a.aggiungi(r));
        }
    }

    void cercaEApri() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList menu;
        for (QAction* a : b.f().menuBar()->actions())
            menu << a->text();
        QVERIFY(menu.contains("&Archivio"));
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QVERIFY(finestra != nullptr);
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        QCOMPARE(elenco->topLevelItemCount(), 2);
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "NICOLO");
        QCOMPARE(elenco->topLevelItemCount(), 1);
        QCOMPARE(elenco->topLevelItem(0)->text(1), "Bianchi Nicolò");
        QCOMPARE(finestra->findChild<QTreeWidget*>("lstStoria")->topLevelItemCount(), 1);

        finestra->findChild<QPushButton*>("cmdApri")->click();
        QTRY_COMPARE(b.dati().testo(editor::Testo::txtNome), "Bianchi Nicolò");
        QCOMPARE(b.dati().testo(editor::Testo::txtNumeroSquilli), "9");
        QVERIFY(b.f().fileSenzaNome());
    }
};

QTEST_MAIN(TestImpianti)
#include "test_impianti.moc"
