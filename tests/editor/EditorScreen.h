#pragma once

#include "canvas/PageCanvasWidget.h"
#include "editor/StoryCanvasViewController.h"
#include "shell/StoryAlertController.h"
#include "store/PageContent.h"
#include "store/PageFile.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/StoreScreenFixture.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

namespace fwtest {

// The editor on a real book of an author's, shown full screen.
class EditorScreen : public StoreScreenFixture
{
protected:
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        author = addAuthor(QStringLiteral("Mia"));
        ASSERT_TRUE(author && author->loadBooks());
    }

    void TearDown() override
    {
        closeEditor();
        StoreScreenFixture::TearDown();
    }

    // A new book of `count` pages, read again as the library does; each
    // case of a table gets its own.
    void makePages(int count)
    {
        closeEditor();
        book = author->addBookWithTitle(QStringLiteral("Sea %1").arg(++m_books), 3);
        ASSERT_TRUE(book);
        book->loadPages();
        while (book->pages().size() < count)
            ASSERT_TRUE(book->addPageWithTitle(QString()));
        reloadBook();
    }

    // The book read afresh from disk.
    void reloadBook()
    {
        book = reread(*book);
        ASSERT_TRUE(book);
    }

    // Writes a page file of `strokes` strokes for the page at index, before the book is read.
    void writeStrokes(int index, int strokes)
    {
        PageContent content;
        for (int i = 0; i < strokes; ++i) {
            StoryLine line(i % 29, 1 + i % 4, i % 3);
            QList<QPointF> points;
            for (int p = 0; p < 12; ++p)
                points.append(QPointF(40 + (i * 7) % 900 + p * 6, 40 + (i * 13) % 560 + p * 3));
            line.setVertexes(points);
            content.lines.append(line);
        }
        QFile file(book->pages().at(index)->metaPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(PageFile::bytes(content)), PageFile::bytes(content).size());
    }

    void closeEditor() { delete editor; }

    void openEditor(const DeviceProfile &profile = DeviceProfile::tablet())
    {
        closeEditor();
        useDevice(profile);
        editor = StoryCanvasViewController::viewControllerItself();
        showFullScreen(editor);
        editor->setBook(book);
        ASSERT_TRUE(editor->currentPage());
    }

    StoryPage &page(int index) { return *book->pages().at(index); }
    template<class T = QAbstractButton>
    T *control(const char *name)
    {
        T *found = editor->outlet<T>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void press(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Waits until the editor shows the page at index.
    bool waitForPage(int index)
    {
        return QTest::qWaitFor([&] { return index < book->pages().size() && editor->currentPage() == &page(index); },
                               3000);
    }

    QWidget *canvasViewport() { return editor->canvas()->viewport(); }
    // A stroke drawn with the mouse, in page points.
    void drawStroke(QPoint from, QPoint to, int steps = 8)
    {
        QTest::mousePress(canvasViewport(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(canvasViewport(), from + (to - from) * i / steps);
        QTest::mouseRelease(canvasViewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    std::shared_ptr<StoryUser> author;
    std::shared_ptr<StoryBook> book;
    QPointer<StoryCanvasViewController> editor;

private:
    int m_books = 0;
};

} // namespace fwtest
