#pragma once

#include <QObject>

class QWidget;

namespace app {

// A ".krl" file dragged over any part of the window is the window's, not the field's under the
// pointer (a field would take its name as text). It is handed on once the drop has ended: a
// message box inside the drop would keep the file manager waiting for the drag to finish.
// Anything else, and anything over a disabled window, goes where it went.
class FileTrascinati : public QObject {
    Q_OBJECT
public:
    explicit FileTrascinati(QWidget& finestra);
    ~FileTrascinati() override;

signals:
    // After the drop, from the event loop: the file with its folder.
    void lasciato(const QString& percorso);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& finestra_;
};

} // namespace app
