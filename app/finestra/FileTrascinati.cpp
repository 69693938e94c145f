/*
 * Installs itself as an event filter on the whole application and picks out the drag events aimed
 * at widgets of one window. A drag with one acceptable file is taken before the widget under the
 * pointer sees it, and its path leaves by the queued signal lasciato().
 */
#include "FileTrascinati.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

#include <optional>

namespace app {

namespace {

// The one local ".krl" file a drag carries, with its folder; nothing for anything else.
std::optional<QString> fileTrascinato(const QMimeData* dati) {
    if (!dati || !dati->hasUrls() || dati->urls().size() != 1 || !dati->urls()[0].isLocalFile())
        return std::nullopt;
    // urls() holds exactly one local entry here, so index 0 exists.
    const QString percorso = dati->urls()[0].toLocalFile();
    if (!percorso.endsWith(QLatin1String(".krl"), Qt::CaseInsensitive))
        return std::nullopt;
    return QFileInfo(percorso).absoluteFilePath();
}

} // namespace

FileTrascinati::FileTrascinati(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

FileTrascinati::~FileTrascinati() {
    qApp->removeEventFilter(this);
}

bool FileTrascinati::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop)
        return false;
    const auto* w = qobject_cast<QWidget*>(oggetto);
    // An application filter also gets events of other windows and of objects that are no widgets.
    if (!w || w->window() != &finestra_ || !finestra_.isEnabled())
        return false;
    // Enter and move events derive from QDropEvent, so one cast serves all three types.
    auto* trascinamento = static_cast<QDropEvent*>(evento);
    const std::optional<QString> percorso = fileTrascinato(trascinamento->mimeData());
    if (!percorso)
        return false;
    trascinamento->acceptProposedAction();
    if (tipo == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, p = *percorso] { emit lasciato(p); }, Qt::QueuedConnection);
    return true;
}

} // namespace app
