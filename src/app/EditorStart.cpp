/*
 * Finds the book named on the command line through StoreLookup, loading the author's books and
 * then the book's pages, and builds the page editor on it. A book with no pages first gets one
 * untitled page, so the editor has a page to show; if adding that page fails, the store's write
 * error is returned instead.
 */
#include "app/EditorStart.h"

#include "cli/StoreLookup.h"
#include "editor/StoryCanvasViewController.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QCoreApplication>

std::shared_ptr<StoryBook> EditorStart::findBook(StoryDataManager &root, const QString &author, const QString &book,
                                                 QString &error)
{
    const StoreLookup lookup(root);
    const std::shared_ptr<StoryUser> user = lookup.author(author, error);
    if (!user)
        return nullptr;
    if (!user->loadBooks()) {
        error = user->writeError();
        return nullptr;
    }
    std::shared_ptr<StoryBook> found = lookup.book(*user, book, error);
    if (!found)
        return nullptr;
    found->loadPages();
    if (found->pages().isEmpty() && !found->addPageWithTitle(QString())) {
        error = found->writeError();
        return nullptr;
    }
    return found;
}

StoryViewController *EditorStart::editorFor(const std::shared_ptr<StoryBook> &book)
{
    StoryCanvasViewController *editor = StoryCanvasViewController::viewControllerItself();
    editor->setBook(book);
    // The connection is queued, so quit runs after the didLeave handling has finished rather than
    // inside it.
    QObject::connect(editor, &StoryCanvasViewController::didLeave, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // Closing the window is leaving too: the page's thumbnail is brought up to date.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, editor, &StoryCanvasViewController::saveCurrentPage);
    return editor;
}
