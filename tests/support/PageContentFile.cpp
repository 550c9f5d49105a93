/*
 * Builds a page's persisted content from its current state, writes it to the page's file in the
 * application's saved form, and can have the page read that file again. contentOf gives a starting
 * point to edit; writePageFile touches only the file; storePageContent then reloads the page
 * object.
 */
#include "support/PageContentFile.h"

#include "platform/AtomicFile.h"
#include "store/PageFile.h"
#include "store/StoryPage.h"

#include <QDebug>

namespace fwtest {

PageContent contentOf(const StoryPage &page)
{
    PageContent content;
    content.title = page.title();
    content.lines = page.lines();
    content.images = page.images();
    content.penStyle = page.currentStyle();
    content.penWidth = page.currentWidth();
    content.bgColor = page.currentBackgroundColor();
    content.bgImage = page.currentBgImagePath();
    return content;
}

bool writePageFile(const StoryPage &page, const PageContent &content)
{
    QString error;
    // AtomicFile replaces metaPath with the serialised bytes as a whole; on failure its message is
    // logged with the path.
    if (AtomicFile::write(page.metaPath(), PageFile::bytes(content), &error))
        return true;
    qWarning() << "cannot write the page file" << page.metaPath() << error;
    return false;
}

bool storePageContent(StoryPage &page, const PageContent &content)
{
    // The && means load runs only after a successful write, so a failed write leaves the page
    // unreloaded and returns false.
    return writePageFile(page, content) && page.load();
}

} // namespace fwtest
