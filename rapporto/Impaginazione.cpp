#include "Impaginazione.h"

#include "Rapporto.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace rapporto {

namespace {

// More rounds than a sheet has pages: each round moves a row or a heading onto a new page.
constexpr int kMassimoGiri = 200;

// The white border inside the pages' printable area, 7 mm, in the units of a document's margin
// (pixels at 96 dpi, which the layout scales to the pages' resolution). The lines of a page
// stay inside it; a heading's line that the layout lets run past its page's end stands in it,
// and so does the page's number. Narrow, so that the tables have the page's width.
constexpr qreal kBordo = 0.7 / 2.54 * 96;
struct Estensione {
    qreal alto = std::numeric_limits<qreal>::max();
    qreal basso = 0;
};

// The page a line's top (or, for its bottom, the page it ends on) falls on; a line that begins
// right at a page's top is on that page, whatever the rounding of its position.
int paginaInizio(const QTextDocument& documento, qreal alto) {
    return int((alto + 0.5) / documento.pageSize().height());
}
int paginaFine(const QTextDocument& documento, qreal basso) {
    return int((basso - 0.5) / documento.pageSize().height());
}

bool traLePagine(const QTextDocument& documento, const Estensione& e) {
    return paginaInizio(documento, e.alto) != paginaFine(documento, e.basso);
}

// From the top of a table row's first line to the bottom of its last, over all its cells.
Estensione estensioneRiga(const QTextDocument& documento, const QTextTable& tabella, int riga) {
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    Estensione e;
    for (int c = 0; c < tabella.columns(); ++c) {
        const QTextTableCell cella = tabella.cellAt(riga, c);
        if (cella.row() != riga || cella.column() != c)
            continue; // a cell that spans from another row or column
        e.alto = std::min(
            e.alto,
            impaginazione->blockBoundingRect(documento.findBlock(cella.firstPosition())).top());
        e.basso = std::max(
            e.basso,
            impaginazione->blockBoundingRect(documento.findBlock(cella.lastPosition())).bottom());
    }
    return e;
}

// The tables' rows below their headers, in the order of the document.
std::vector<Estensione> righeCorpo(const QTextDocument& documento) {
    std::vector<Estensione> r;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t == nullptr || QTextCursor(b).position() != t->firstPosition())
            continue;
        for (int riga = t->format().headerRowCount(); riga < t->rows(); ++riga)
            r.push_back(estensioneRiga(documento, *t, riga));
    }
    return r;
}

bool titolo(const QTextBlock& b) {
    return b.isValid() && b.blockFormat().headingLevel() > 0 && !QTextCursor(b).currentTable();
}

// A piece that rapportoHtml counts, as it stands on the pages.
struct Pezzo {
    bool titolo = false;
    bool solo = false;        // a heading whose next line begins on a later page
    int titoloSopra = -1;     // a table's first row: the heading right above its table
    Estensione riga;          // a row's extent
    int indice = 0;           // a row's place among its table's body rows
    int righe = 0;            // its table's body rows
    bool sottotitolo = false; // a row of one cell across the table: a caption of the rows below
};

// The pieces in the order of the document, which is rapportoHtml's.
std::vector<Pezzo> pezzi(const QTextDocument& documento) {
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    std::vector<Pezzo> r;
    int titoloSopra = -1;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t == nullptr) {
            titoloSopra = -1;
            if (!titolo(b))
                continue;
            Pezzo p;
            p.titolo = true;
            p.solo = b.next().isValid() &&
                     paginaInizio(documento, impaginazione->blockBoundingRect(b).top()) !=
                         paginaInizio(documento, impaginazione->blockBoundingRect(b.next()).top());
            titoloSopra = int(r.size());
            r.push_back(p);
            continue;
        }
        if (QTextCursor(b).position() != t->firstPosition())
            continue;
        const int testata = t->format().headerRowCount();
        for (int riga = testata; riga < t->rows(); ++riga) {
            Pezzo p;
            p.riga = estensioneRiga(documento, *t, riga);
            if (riga == testata)
                p.titoloSopra = titoloSopra;
            p.indice = riga - testata;
            p.righe = t->rows() - testata;
            p.sottotitolo = t->columns() > 1 && t->cellAt(riga, 0).columnSpan() == t->columns();
            r.push_back(p);
        }
        titoloSopra = -1;
    }
    return r;
}

// What goes to the next page with row `i`: the heading right above its table with its first row.
int conTitolo(const std::vector<Pezzo>& tutti, int i) {
    return tutti[i].titoloSopra >= 0 ? tutti[i].titoloSopra : i;
}

// A piece to begin the next page; `togli`, when there is one, no longer needs to: the piece
// that now begins that page goes over with the rows before it.
struct Spostamento {
    int pezzo = -1;
    int togli = -1;
};

// Row `i` goes over with `prima`, the last row before it on the page above: `prima` begins
// the next page, and `i` no longer need, should it already.
std::optional<Spostamento> insieme(const std::vector<Pezzo>& tutti, int prima, int i,
                                   const QSet<int>& spostati) {
    const int pezzo = conTitolo(tutti, prima);
    if (spostati.contains(pezzo))
        return std::nullopt;
    const int togli = conTitolo(tutti, i);
    return Spostamento{pezzo, spostati.contains(togli) ? togli : -1};
}

// A row left alone on a page by its table: its first (or a caption of the rows below it) at a
// page's foot, the others on the next page, or its last at the top of a page below the others. What
// must begin the next page instead: the first row itself, or the row before the last, so that two
// go over together.
std::optional<Spostamento> rigaSola(const QTextDocument& documento, const std::vector<Pezzo>& tutti,
                                    int i, const QSet<int>& spostati) {
    const Pezzo& p = tutti[i];
    if (p.titolo || p.righe < 2)
        return std::nullopt;
    const int pagina = paginaInizio(documento, p.riga.alto);
    // A first row, or a caption, at a page's foot above the rows that follow it.
    if ((p.indice == 0 || p.sottotitolo) && p.indice + 1 < p.righe &&
        paginaInizio(documento, tutti[i + 1].riga.alto) != pagina &&
        !spostati.contains(conTitolo(tutti, i)))
        return Spostamento{conTitolo(tutti, i)};
    if (p.indice == p.righe - 1 && paginaInizio(documento, tutti[i - 1].riga.alto) != pagina)
        return insieme(tutti, i - 1, i, spostati);
    return std::nullopt;
}

// The last page holding a single row below what came before: the last row before it goes over
// too.
std::optional<Spostamento> ultimaPaginaSola(const QTextDocument& documento,
                                            const std::vector<Pezzo>& tutti,
                                            const QSet<int>& spostati) {
    std::vector<int> righe;
    for (int i = 0; i < int(tutti.size()); ++i)
        if (!tutti[i].titolo)
            righe.push_back(i);
    if (righe.size() < 2)
        return std::nullopt;
    const int ultima = righe.back();
    const int prima = righe[righe.size() - 2];
    if (paginaInizio(documento, tutti[ultima].riga.alto) ==
        paginaInizio(documento, tutti[prima].riga.alto))
        return std::nullopt;
    return insieme(tutti, prima, ultima, spostati);
}

// The first piece that must begin the next page and does not yet: a row that runs from one
// page onto the next although a page could hold it, a heading that stands at the foot of a
// page while what it heads begins on the next, or a row left alone on a page.
// A table's first row goes with the heading right above it, lest the heading and the header
// row be left at the foot of the page.
std::optional<Spostamento> primoDaSpostare(const QTextDocument& documento,
                                           const QSet<int>& spostati) {
    const qreal bordo = documento.documentLayout()->blockBoundingRect(documento.begin()).left();
    const qreal altezzaUtile = documento.pageSize().height() - 2 * bordo;
    const std::vector<Pezzo> tutti = pezzi(documento);
    for (int i = 0; i < int(tutti.size()); ++i) {
        const Pezzo& p = tutti[i];
        if (p.titolo) {
            if (p.solo && !spostati.contains(i))
                return Spostamento{i};
            continue;
        }
        // A split row's extent takes in the borders of the page ends it crosses.
        const int fini = paginaFine(documento, p.riga.basso) - paginaInizio(documento, p.riga.alto);
        const int daSpostare = conTitolo(tutti, i);
        if (fini > 0 && p.riga.basso - p.riga.alto - fini * 2 * bordo < altezzaUtile &&
            !spostati.contains(daSpostare))
            return Spostamento{daSpostare};
        if (const std::optional<Spostamento> sola = rigaSola(documento, tutti, i, spostati))
            return sola;
    }
    return ultimaPaginaSola(documento, tutti, spostati);
}

std::unique_ptr<QTextDocument> impagina(const QString& html, QPagedPaintDevice& pagine) {
    auto documento = std::make_unique<QTextDocument>();
    documento->documentLayout()->setPaintDevice(&pagine);
    documento->setDocumentMargin(kBordo);
    documento->setHtml(html);
    documento->setPageSize(QSizeF(pagine.width(), pagine.height()));
    return documento;
}

} // namespace

int righeTraLePagine(const QTextDocument& documento) {
    const std::vector<Estensione> righe = righeCorpo(documento);
    return int(std::count_if(righe.begin(), righe.end(),
                             [&](const Estensione& e) { return traLePagine(documento, e); }));
}

std::unique_ptr<QTextDocument> rapportoImpaginato(const Scheda& scheda, const QDateTime& data,
                                                  QPagedPaintDevice& pagine) {
    QSet<int> nuovaPagina;
    QSet<int> tolti; // a page's beginning is taken back once at most, so that the rounds end
    std::unique_ptr<QTextDocument> documento = impagina(rapportoHtml(scheda, data), pagine);
    // One at a time, the first: moving it moves everything after it.
    for (int giro = 0; giro < kMassimoGiri; ++giro) {
        const std::optional<Spostamento> spostamento = primoDaSpostare(*documento, nuovaPagina);
        if (!spostamento)
            break;
        nuovaPagina.insert(spostamento->pezzo);
        if (spostamento->togli >= 0 && !tolti.contains(spostamento->togli)) {
            nuovaPagina.remove(spostamento->togli);
            tolti.insert(spostamento->togli);
        }
        documento = impagina(rapportoHtml(scheda, data, nuovaPagina), pagine);
    }
    return documento;
}

void stampa(const QTextDocument& documento, QPagedPaintDevice& pagine) {
    QPainter pittore(&pagine);
    const QSizeF pagina = documento.pageSize();
    // The border as the layout made it, in the pages' units: where the first line begins.
    const qreal bordo = documento.documentLayout()->blockBoundingRect(documento.begin()).left();
    pittore.setFont(documento.defaultFont());
    // The number stands in the border below the page's text, flush with its right edge.
    const qreal piede = pagina.height() - bordo + pittore.fontMetrics().ascent() +
                        5.0 * pagine.logicalDpiY() / 72.0;
    for (int p = 0; p < documento.pageCount(); ++p) {
        if (p > 0)
            pagine.newPage();
        const QRectF vista(0, p * pagina.height(), pagina.width(), pagina.height());
        pittore.save();
        pittore.translate(0, -vista.top());
        pittore.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = vista;
        contesto.palette.setColor(QPalette::Text, Qt::black);
        documento.documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        const QString numero = QString::number(p + 1);
        pittore.drawText(
            QPointF(pagina.width() - bordo - pittore.fontMetrics().horizontalAdvance(numero),
                    piede),
            numero);
    }
}

} // namespace rapporto
