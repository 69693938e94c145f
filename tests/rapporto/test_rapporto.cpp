#include "DatiProgrammazione.h"
#include "Impaginazione.h"
#include "Rapporto.h"
#include "ScritturaRapporto.h"
#include "ValoriLeggibili.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace editor;

Q_DECLARE_METATYPE(files::Esito)

namespace {

Valori programmazione() {
    DatiProgrammazione d;
    d.setTesto(Testo::txtNome, "Rossi <Mario> & figli");
    d.setTesto(Testo::txtNote, "scala B\r\nterzo piano");
    d.setTesto(Testo::txtAllarme, 2, "3A");
    d.setTesto(Testo::txtRipristino, 2, "3B");
    d.setTesto(Testo::txtAllarme, 11, "602");
    d.setSpunta(Spunta::chkS8, 7, Spuntato);
    d.seleziona(Opzione::optPulse);
    d.setIndice(Lista::cmbFormatoDati, 3);
    return d.valori();
}

QString riga(const QStringList& celle) {
    QString r = "<tr>";
    for (const QString& c : celle)
        r += "<td>" + c + "</td>";
    return r + "</tr>";
}

// A parameter's row: its name in the narrower column, its value in the wider.
QString rigaParametro(const QString& nome, const QString& valore) {
    return QStringLiteral("<tr><td width=\"60%\">%1</td><td width=\"40%\">%2</td></tr>")
        .arg(nome, valore);
}

rapporto::Scheda lavoro() {
    rapporto::Scheda s = rapporto::schedaDelFile(programmazione(), "impianto.krl");
    s.quando = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    s.tecnico = "Anna Bianchi";
    s.passi = {{"Copia di sicurezza", "riuscita"},
               {"Programmazione", "riuscita"},
               {"Verifica", "2 differenze"}};
    return s;
}

// The cells of the tables whose text runs from one page of the laid-out document onto the next.
int righeSpezzate(const QTextDocument& documento) {
    const qreal pagina = documento.pageSize().height();
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    int spezzate = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t == nullptr || QTextCursor(b).position() != t->firstPosition())
            continue;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cella = t->cellAt(r, c);
                const QRectF primo =
                    impaginazione->blockBoundingRect(documento.findBlock(cella.firstPosition()));
                const QRectF ultimo =
                    impaginazione->blockBoundingRect(documento.findBlock(cella.lastPosition()));
                if (int((primo.top() + 0.5) / pagina) != int((ultimo.bottom() - 0.5) / pagina))
                    ++spezzate;
            }
    }
    return spezzate;
}

// The headings whose next line is on a later page: a heading alone at a page's foot.
int titoliInFondo(const QTextDocument& documento) {
    const qreal pagina = documento.pageSize().height();
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    int soli = 0;
    for (QTextBlock b = documento.begin(); b.isValid() && b.next().isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 &&
            int((impaginazione->blockBoundingRect(b).top() + 0.5) / pagina) !=
                int((impaginazione->blockBoundingRect(b.next()).top() + 0.5) / pagina))
            ++soli;
    return soli;
}

// The rows left alone on a page: a table's first row at a page's foot with the others on the
// next, its last at a page's top below the others, a caption across the table at a page's foot
// above its rows, or the one row of the last page.
QStringList righeSole(const QTextDocument& documento) {
    const qreal pagina = documento.pageSize().height();
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    const auto paginaRiga = [&](const QTextTable& t, int r) {
        return int(
            (impaginazione->blockBoundingRect(documento.findBlock(t.cellAt(r, 0).firstPosition()))
                 .top() +
             0.5) /
            pagina);
    };
    QStringList sole;
    QList<int> pagineRighe;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t == nullptr || QTextCursor(b).position() != t->firstPosition())
            continue;
        const int prima = t->format().headerRowCount();
        const int ultima = t->rows() - 1;
        if (ultima < prima)
            continue;
        for (int r = prima; r <= ultima; ++r)
            pagineRighe << paginaRiga(*t, r);
        const QString nome = documento.findBlock(t->cellAt(prima, 0).firstPosition()).text();
        if (ultima - prima >= 1 && paginaRiga(*t, prima) != paginaRiga(*t, prima + 1))
            sole << "prima: " + nome;
        if (ultima - prima >= 1 && paginaRiga(*t, ultima) != paginaRiga(*t, ultima - 1))
            sole << "ultima: " + nome;
        for (int r = prima; r < ultima; ++r)
            if (t->columns() > 1 && t->cellAt(r, 0).columnSpan() == t->columns() &&
                paginaRiga(*t, r) != paginaRiga(*t, r + 1))
                sole << "didascalia in fondo: " +
                            documento.findBlock(t->cellAt(r, 0).firstPosition()).text();
    }
    if (pagineRighe.size() >= 2 && pagineRighe.last() != pagineRighe[pagineRighe.size() - 2])
        sole << "sola nell'ultima pagina";
    return sole;
}

// The pages on which some line begins; a page break pushed twice leaves a page empty.
int pagineScritte(const QTextDocument& documento) {
    QSet<int> pagine;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        pagine.insert(int((documento.documentLayout()->blockBoundingRect(b).top() + 0.5) /
                          documento.pageSize().height()));
    return int(pagine.size());
}

// The tables of `html` as Qt lays them out on pages of `altezza`, their rows split where a
// page ends.
int righeSpezzate(const QString& html, qreal altezza) {
    QTextDocument documento;
    documento.setHtml(html);
    documento.setPageSize(QSizeF(595, altezza));
    return righeSpezzate(documento);
}

} // namespace

class TestRapporto : public QObject {
    Q_OBJECT
private slots:
    // The job first (customer, unit, when, who, from where, each step with its outcome), then
    // every parameter with its name and value, page by page under its frame, escaped; the event
    // codes as one table of twelve rows; the lines to sign last.
    void contenuto() {
        const Valori v = programmazione();
        const QString html = rapporto::rapportoHtml(lavoro(), QDateTime(QDate(2026, 4, 1), {}));
        QVERIFY(html.contains(rigaParametro("Cliente", "Rossi &lt;Mario&gt; &amp; figli")));
        QVERIFY(html.contains(rigaParametro("Codice periferica", "0000")));
        QVERIFY(html.contains(rigaParametro("Data e ora del lavoro", "05/03/2026 14:07")));
        QVERIFY(!html.contains("01/04/2026"));
        QVERIFY(html.contains(rigaParametro("Tecnico", "Anna Bianchi")));
        QVERIFY(html.contains(rigaParametro("Programmazione", "File impianto.krl")));
        QVERIFY(html.contains(rigaParametro("Copia di sicurezza", "riuscita") + "\n" +
                              rigaParametro("Programmazione", "riuscita") + "\n" +
                              rigaParametro("Verifica", "2 differenze")));
        QVERIFY(html.contains(rigaParametro("Cognome e Nome", "Rossi &lt;Mario&gt; &amp; figli")));
        QVERIFY(html.contains(rigaParametro("Note", "scala B<br>terzo piano")));
        for (const Controllo& c : parametri()) {
            // The codes and the associations have their tables; the notes' line breaks are
            // checked above.
            const bool aParte =
                (c.tipo == Controllo::Tipo::Testo &&
                 (Testo(c.id) == Testo::txtAllarme || Testo(c.id) == Testo::txtRipristino ||
                  Testo(c.id) == Testo::txtNote)) ||
                (c.tipo == Controllo::Tipo::Spunta && Spunta(c.id) != Spunta::chkScarsoCredito);
            if (aParte)
                continue;
            // Under its frame's caption a parameter goes by the rest of its name, under the
            // caption of a frame within that one by what follows it; alone in its frame, by
            // its whole name.
            const QString intero = nomeNellaPagina(c);
            const QString valore = valoreInRiga(valoreLeggibile(v, c)).toHtmlEscaped();
            bool trovato = false;
            for (int parti = 0; parti < 3 && !trovato; ++parti)
                trovato = (parti == 0 || intero.count(" \u203a ") >= parti) &&
                          html.contains(rigaParametro(
                              intero.section(" \u203a ", parti).toHtmlEscaped(), valore));
            QVERIFY2(trovato, qPrintable(intero));
        }
        QVERIFY(html.contains("<tr><td colspan=\"2\"><i>Numeri chiamati</i></td></tr>\n" +
                              rigaParametro("Numero telefonico 1", "(vuoto)")));
        QVERIFY(html.contains("<th colspan=\"2\">Numeri telefonici di centrale</th>"));
        QVERIFY(html.contains(rigaParametro("Numero Centrale 1", "(vuoto)")));
        QVERIFY(html.contains("Firma del tecnico (Anna Bianchi)"));
        QVERIFY(html.contains("Firma del cliente (Rossi &lt;Mario&gt; &amp; figli)"));
        QVERIFY(html.indexOf("Firma del tecnico") > html.indexOf("Numero 8"));
        QVERIFY(html.contains("Tipo selezione linea urbana</td><td width=\"40%\">Decadica</td>"));
        QVERIFY(html.contains("Formato dati</td><td width=\"40%\">Scantronic</td>"));
        QVERIFY(html.contains(riga({"Ingresso 3", "3A", "3B"})));
        QVERIFY(html.contains(riga({"Test periodico di sopravvivenza", "602", ""})));
        QVERIFY(html.contains(riga({"Ingresso 4", "(vuoto)", "(vuoto)"})));
        // The associations as a matrix: number 8 sends SMS 8 and nothing else.
        QString numero8 = "<tr><td>Numero 8</td>";
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            numero8 += Spunta(s) == Spunta::chkS8 ? "<td align=\"center\">\u2713</td>"
                                                  : "<td align=\"center\"></td>";
        QVERIFY2(html.contains(numero8 + "</tr>"), qPrintable(numero8));
        QVERIFY(html.contains("<th>F1</th><th>F2</th>"));
        QCOMPARE(html.count("<h2>"), 8); // the steps, the customer, six pages
        QVERIFY(html.contains("<h2>Dati del cliente</h2>"));
    }

    // On the PDF's pages no table row runs onto the next page and no heading stands alone at a
    // page's foot, whatever the fonts: on pages of any height a row that would is moved to the
    // next page, under its table's header, unless no page could hold it, and no page is left
    // empty. Qt alone splits rows (which shows the count sees a split).
    void righeIntereSullePagine() {
        DatiProgrammazione d;
        QString note;
        for (int r = 0; r < 30; ++r)
            note += QStringLiteral("riga %1 delle note\r\n").arg(r);
        d.setTesto(Testo::txtNote, note.left(300));
        for (int i = 0; i < kNumeroSms; ++i)
            d.setTesto(Testo::txtSMS, i, QString(80, QChar(u'a' + i)));
        const rapporto::Scheda scheda = rapporto::schedaDelFile(d.valori(), "lungo.krl");
        const QString html = rapporto::rapportoHtml(scheda, QDateTime());
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter pagine(&buffer);
        int spezzateDaQt = 0;
        // From A4 down to pages a few rows high (the margins and the border take 44 mm), so
        // that some page ends cross rows.
        for (const qreal millimetri : {297.0, 275.0, 255.0, 235.0, 215.0, 195.0}) {
            pagine.setPageSize(QPageSize(QSizeF(210, millimetri), QPageSize::Millimeter));
            pagine.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            const std::unique_ptr<QTextDocument> documento =
                rapporto::rapportoImpaginato(scheda, QDateTime(), pagine);
            QVERIFY(documento->pageCount() > 1);
            QVERIFY2(rapporto::righeTraLePagine(*documento) == 0,
                     qPrintable(QString::number(millimetri)));
            QCOMPARE(righeSpezzate(*documento), 0);
            QCOMPARE(titoliInFondo(*documento), 0);
            QVERIFY2(righeSole(*documento).isEmpty(),
                     qPrintable(QString::number(millimetri) + righeSole(*documento).join(", ")));
            QCOMPARE(pagineScritte(*documento), documento->pageCount());
            spezzateDaQt += righeSpezzate(html, documento->pageSize().height() * 595 /
                                                    documento->pageSize().width());
        }
        QVERIFY(spezzateDaQt > 0);
        // The notes' row is taller than these pages: it alone is left split.
        pagine.setPageSize(QPageSize(QSizeF(210, 100), QPageSize::Millimeter));
        const std::unique_ptr<QTextDocument> basse =
            rapporto::rapportoImpaginato(scheda, QDateTime(), pagine);
        QCOMPARE(rapporto::righeTraLePagine(*basse), 1);
    }

    // Without a job the sheet is dated when it is made, names no steps and no technician.
    void senzaLavoro() {
        const QString html =
            rapporto::rapportoHtml(rapporto::schedaDelFile(valoriIniziali(), QString()),
                                   QDateTime(QDate(2026, 4, 1), QTime(9, 30)));
        QVERIFY(html.contains(rigaParametro("Programmazione", "(senza nome)")));
        QVERIFY(html.contains(rigaParametro("Data", "01/04/2026 09:30")));
        QVERIFY(html.contains(rigaParametro("Tecnico", "(vuoto)")));
        QVERIFY(!html.contains("Operazioni sulla periferica"));
        QVERIFY(html.contains("Firma del tecnico<"));
    }

    void formatoDallEstensione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio");
        QTest::newRow("pdf") << "r.pdf" << QByteArray("%PDF-");
        QTest::newRow("PDF") << "r.PDF" << QByteArray("%PDF-");
        QTest::newRow("html") << "r.html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("htm") << "r.htm" << QByteArray("<!DOCTYPE html>");
    }
    void formatoDallEstensione() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(nome);
        QCOMPARE(rapporto::scriviRapporto(lavoro(), QDateTime::currentDateTime(), percorso),
                 files::Esito::Ok);
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(inizio));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{nome});
    }

    void destinazioneNonScrivibile_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<files::Esito>("esito");
        QTest::newRow("missing folder") << "manca/r.pdf" << files::Esito::CartellaInesistente;
        QTest::newRow("a folder") << "cartella.html" << files::Esito::NonUnFile;
        QTest::newRow("unknown extension") << "r.txt" << files::Esito::ImpossibileAprire;
        // As a name of bytes that are no UTF-8 arrives: never written under another name.
        QTest::newRow("name with U+FFFD") << "r\uFFFD.html" << files::Esito::NomeNonValido;
    }
    void destinazioneNonScrivibile() {
        QFETCH(QString, nome);
        QFETCH(files::Esito, esito);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("cartella.html"));
        QCOMPARE(
            rapporto::scriviRapporto(lavoro(), QDateTime::currentDateTime(), dir.filePath(nome)),
            esito);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"cartella.html"});
    }
};

QTEST_MAIN(TestRapporto)
#include "test_rapporto.moc"
