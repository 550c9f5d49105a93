#pragma once

#include "canvas/PageCanvasWidget.h"
#include "editor/StoryCanvasViewController.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/Preferences.h"
#include "shell/UserDefaults.h"
#include "store/PageContent.h"
#include "store/PageFile.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/ShellScreen.h"
#include "support/TempStore.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace fwtest {

// The editor on a real book of a fresh store, shown full screen in a window
// of the device's size, with preferences in a temporary folder.
class EditorScreen : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        m_previousHome = qgetenv("FABLEWICK_HOME");
        qputenv("FABLEWICK_HOME", m_home.path().toUtf8());
        UserDefaults::resetStandardUserDefaults();
        Preferences::shared().setSoundEffects(false);
        author = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        ASSERT_TRUE(author && author->loadBooks());
    }

    void TearDown() override
    {
        closeEditor();
        UserDefaults::resetStandardUserDefaults();
        qputenv("FABLEWICK_HOME", m_previousHome);
        TempStore::TearDown();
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
        const QString bookId = book->_id();
        auto reread = reopenRoot();
        ASSERT_TRUE(reread->loadUsers());
        auto user = reread->users().first();
        ASSERT_TRUE(user->loadBooks());
        for (const auto &candidate : user->books()) {
            if (candidate->_id() == bookId)
                book = candidate;
        }
        ASSERT_EQ(book->_id(), bookId);
        book->loadPages();
        m_roots.append(reread);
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

    void closeEditor()
    {
        delete editor;
        m_screen.reset();
    }

    void openEditor(const DeviceProfile &profile = DeviceProfile::tablet())
    {
        closeEditor();
        DeviceProfile::setCurrent(profile);
        m_screen = std::make_unique<QWidget>();
        m_screen->setFixedSize(profile.screenSize().toSize());
        editor = StoryCanvasViewController::viewControllerItself();
        editor->setParent(m_screen.get());
        editor->setGeometry(m_screen->rect());
        m_screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        editor->setBook(book);
        ASSERT_TRUE(editor->currentPage());
    }

    QWidget &screen() { return *m_screen; }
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

    // The alert shown in the window, if any.
    StoryAlertController *shownAlert()
    {
        for (StoryAlertController *alert : m_screen->findChildren<StoryAlertController *>()) {
            if (alert->isVisible() && !alert->isClosing())
                return alert;
        }
        return nullptr;
    }
    void pressAlertButton(StoryAlertController &alert, const QString &title)
    {
        for (StoryButton *button : alert.actionButtons()) {
            if (button->text() == title) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << title.toStdString();
    }

    std::shared_ptr<StoryUser> author;
    std::shared_ptr<StoryBook> book;
    QPointer<StoryCanvasViewController> editor;

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
    std::unique_ptr<QWidget> m_screen;
    int m_books = 0;
    QList<std::shared_ptr<StoryDataManager>> m_roots;
};

} // namespace fwtest
