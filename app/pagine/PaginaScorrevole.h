#pragma once

#include <QWidget>

class QScrollBar;

namespace app {

// A page taller than the tab control: a viewport of the designed size shows part of an inner
// panel, which a vertical scroll bar at the viewport's right edge moves up and down. The panel
// moves when the thumb is released, not while it is dragged; arrow and track clicks move it at
// once. On a screen too small for the design the viewport is smaller, its scroll bar with it,
// and a horizontal bar below it appears where the panel is wider than the viewport.
class PaginaScorrevole : public QWidget {
    Q_OBJECT
public:
    // Sizes in twips, as the window is designed. The panel is as tall as its contents need,
    // and never shorter than `altezzaPannello`.
    struct Misure {
        const char* viewport;
        const char* pannello;
        const char* barra;
        int larghezzaViewport;
        int altezzaViewport;
        int altezzaPannello;
        int massimoProgetto; // the design maximum of the scroll bar
    };

    PaginaScorrevole(const Misure& misure, QWidget* contenuto, QWidget* genitore = nullptr);

    QScrollBar* barra() const { return barra_; }
    QScrollBar* barraOrizzontale() const { return orizzontale_; }
    QWidget* pannello() const { return pannello_; }

    // Measures the panel's width for the contents. Called once the page is in its tab control: the
    // contents are measured where they will be shown, and only once.
    void adattaLarghezza();
    // Sets the scroll range: the taller of the design maximum and the contents, less the
    // viewport's height.
    void impostaScorrimento();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void mostraConFuoco(QWidget* conFuoco);
    void posizionaPannello();

    Misure misure_;
    QWidget* viewport_;
    QWidget* pannello_;
    QScrollBar* barra_;
    QScrollBar* orizzontale_;
    int larghezzaPannello_ = 0;
};

} // namespace app
