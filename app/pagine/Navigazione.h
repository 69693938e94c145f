#pragma once

#include <QList>
#include <QObject>

class QAction;

namespace app {

class LegameDati;
class SchedeParametri;

// Moving between the pages, by their tabs or by the items of "&Visualizza": exactly the item of
// the current page is checked; a page that scrolls opens at its top, and the focus goes into the
// page's first field with the caret at the start.
class Navigazione : public QObject {
    Q_OBJECT
public:
    Navigazione(SchedeParametri& schede, QList<QAction*> vociMenu, const LegameDati& legame,
                QObject* genitore = nullptr);

    void SelezionaTab(int pagina);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void cambioPagina(int pagina);
    void fuocoNelPrimoCampo(int pagina);

    SchedeParametri& schede_;
    QList<QAction*> voci_;
    const LegameDati& legame_;
};

} // namespace app
