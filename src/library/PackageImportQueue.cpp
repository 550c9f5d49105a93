/*
 * Imports book packages one at a time, in the order they arrived. Paths come from enqueue,
 * including ones posted under packagesDroppedNotification, and showNext opens an author picker for
 * the first waiting path over the topmost screen. The picker's destruction calls showNext again,
 * so each package waits for the picker before it.
 */
#include "library/PackageImportQueue.h"

#include "library/AuthorsViewController.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"

#include <QFileInfo>

PackageImportQueue::PackageImportQueue(StoryViewController *rootScreen, QObject *parent)
    : QObject(parent), m_rootScreen(rootScreen)
{
    // Every notification arrives here; only the dropped-packages one is acted on.
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this,
            [this](const QString &name, const QVariant &object) {
                if (name == packagesDroppedNotification)
                    enqueue(object.toStringList());
            });
}

PackageImportQueue::~PackageImportQueue() = default;

void PackageImportQueue::enqueue(const QStringList &paths)
{
    m_waiting.append(paths);
    showNext();
}

StoryViewController *PackageImportQueue::topScreen() const
{
    return m_rootScreen ? m_rootScreen->topPresentedViewController() : nullptr;
}

void PackageImportQueue::showNext()
{
    StoryViewController *over = topScreen();
    // Stops while a picker is open, when nothing waits, or when there is no screen; waiting paths
    // stay until the next enqueue or the next picker's destruction.
    if (m_picker || m_waiting.isEmpty() || !over)
        return;
    auto *picker = AuthorsViewController::viewControllerItself();
    picker->setBookAction(BookAction::Import);
    // takeFirst keeps first-in, first-out order.
    const QString package = m_waiting.takeFirst();
    qCDebug(lcLibrary) << "picking an author for" << QFileInfo(package).fileName();
    picker->setImportedBookUrl(package);
    m_picker = picker;
    // Queued, so the next picker comes once this one has left the screen.
    connect(picker, &QObject::destroyed, this, &PackageImportQueue::showNext, Qt::QueuedConnection);
    picker->presentPopupFromViewController(over);
    Q_EMIT pickerShown(picker);
}
