/*
 * Gathers the recovery reports from the root, from an author and from each of that author's books,
 * and turns them into one plain message per screen shown in an alert. tellAboutAuthors reads the
 * root's list, and tellAboutBooks reads the author's list and every book's list. Each report
 * passes through newlyMended, which lets a given path and kept copy through only once per run,
 * using a static set. present then defers the alert through the event loop and drops it if the
 * widget it should appear over was destroyed in the meantime.
 */
#include "library/RecoveredListAlert.h"

#include "shell/StoryAlertController.h"
#include "store/RecoveredList.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

namespace {
// Each mended list is told about once per run, even when its file could not
// be written again and every reading mends it anew.
bool toldBefore(const QString &path, const RecoveredList &list)
{
    // Function-local static, so the record of what was told lasts for the whole process and is
    // shared by the authors' check and the books' check alike.
    static QSet<QString> told;
    // Path and kept copy form one key. The same damaged copy is told about once, but a list mended
    // again into a different copy is told about again. A list with no kept copy is told about once
    // per path.
    const QString key = path + QLatin1Char('\n') + list.keptAs;
    if (told.contains(key))
        return true;
    told.insert(key);
    return false;
}

bool newlyMended(const QString &path, const RecoveredList &list)
{
    // Only a list that tests true is looked up. Because && short-circuits, a list that tests false
    // is never recorded, so a later mend of the same path can still be told.
    return list && !toldBefore(path, list);
}
} // namespace

void RecoveredListAlert::tellAboutAuthors(QWidget *over, const StoryDataManager &root)
{
    const RecoveredList &list = root.recoveredList();
    if (!newlyMended(root.metaPath(), list))
        return;
    // An empty keptAs means no damaged copy was kept, and the message then reads as the list
    // having been missing rather than damaged.
    QStringList message{list.keptAs.isEmpty() ? tr("The list of authors was missing.")
                                              : tr("The list of authors was damaged and could not be read completely."),
                        tr("Authors found again on this device: %1.").arg(list.found)};
    if (list.renamed > 0) {
        message << tr("An author whose name was lost is called “Author” with a number; "
                      "a grown-up can rename it with Edit.");
    }
    if (!list.keptAs.isEmpty())
        message << tr("A copy of the damaged list was kept.");
    // The sentences are joined with spaces into one paragraph for a single alert.
    present(over, message.join(QLatin1Char(' ')));
}

void RecoveredListAlert::tellAboutBooks(QWidget *over, const StoryUser &author)
{
    QStringList message;
    bool copyKept = false;
    const RecoveredList &list = author.recoveredList();
    // The author's own list of books and each book's list of pages are checked separately, but all
    // of them feed one message.
    if (newlyMended(author.metaPath(), list)) {
        message << (list.keptAs.isEmpty() ? tr("The list of %1's books was missing.").arg(author.name())
                                          : tr("The list of %1's books was damaged and could not be read completely.")
                                                .arg(author.name()))
                << tr("Books found again on this device: %1.").arg(list.found);
        copyKept = !list.keptAs.isEmpty();
    }
    // Counts the books told about for the first time. Each passing check also records the book, so
    // it is not counted again on a later call.
    int books = 0;
    for (const auto &book : author.books()) {
        if (newlyMended(book->metaPath(), book->recoveredList())) {
            ++books;
            // One sentence about the kept copy covers every list, so the flag only has to turn
            // true once.
            copyKept = copyKept || !book->recoveredList().keptAs.isEmpty();
        }
    }
    if (books > 0) {
        message << tr("Books whose list of pages was damaged and whose pages were found again on this device: %1.")
                       .arg(books);
    }
    if (copyKept)
        message << tr("A copy of the damaged list was kept.");
    // When nothing was mended anew the message stays empty and no alert is shown.
    if (!message.isEmpty())
        present(over, message.join(QLatin1Char(' ')));
}

// Shown once the screen that asked is on display; nothing if it went away.
void RecoveredListAlert::present(QWidget *over, const QString &message)
{
    // The queued call runs from the event loop after the current call returns. The QPointer turns
    // null if the screen is deleted before then.
    QMetaObject::invokeMethod(
        over,
        [screen = QPointer<QWidget>(over), message] {
            if (!screen)
                return;
            auto *alert = StoryAlertController::alertControllerWithTitle(tr("A damaged list was found"), message,
                                                                         StoryAlertController::Style::Alert);
            alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
            alert->presentFrom(screen);
        },
        Qt::QueuedConnection);
}
