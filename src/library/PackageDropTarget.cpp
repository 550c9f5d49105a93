/*
 * Lets a screen accept dropped book packages through an event filter owned by that screen. On Show
 * it makes every enclosing graphics proxy accept drops. Drags are accepted only when they carry a
 * local .fablewick file, and a drop posts those files' paths through the NotificationCenter for
 * the import queue. Drag and drop events are always consumed here; other events pass through.
 */
#include "library/PackageDropTarget.h"

#include "library/PackageImportQueue.h"
#include "platform/NotificationCenter.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
const QString kPackageSuffix = QStringLiteral("fablewick");

// The screens live in a scaled scene: drags reach them only through the
// proxy that holds the window's screen, which must take drops as well.
void acceptDropsUpTo(QWidget *widget)
{
    // Every ancestor is checked, because the proxy may hold a widget several levels above the
    // screen.
    for (; widget; widget = widget->parentWidget()) {
        if (QGraphicsProxyWidget *proxy = widget->graphicsProxyWidget())
            proxy->setAcceptDrops(true);
    }
}
} // namespace

void PackageDropTarget::install(QWidget *screen)
{
    screen->setAcceptDrops(true);
    // The filter is parented to the screen, so it is deleted with it.
    screen->installEventFilter(new PackageDropTarget(screen));
}

QStringList PackageDropTarget::packagesIn(const QMimeData *data)
{
    QStringList packages;
    if (!data || !data->hasUrls())
        return packages;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        const QFileInfo file(url.toLocalFile());
        // Only existing local files whose suffix matches in any case are taken; "Tale.FABLEWICK"
        // is accepted, while folders and remote URLs are skipped.
        if (url.isLocalFile() && file.isFile() && file.suffix().compare(kPackageSuffix, Qt::CaseInsensitive) == 0)
            packages.append(file.absoluteFilePath());
    }
    return packages;
}

bool PackageDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        acceptDropsUpTo(qobject_cast<QWidget *>(watched));
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (packagesIn(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        // Consumed either way, so the screen's own drag handling never sees it.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList packages = packagesIn(drop->mimeData());
        if (packages.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Posted by name, so the drop target needs no pointer to the queue.
        NotificationCenter::defaultCenter().post(PackageImportQueue::packagesDroppedNotification, packages);
        return true;
    }
    default:
        return false;
    }
}
