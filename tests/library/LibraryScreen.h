#pragma once

#include "library/StoryBookButton.h"
#include "library/StoryLibraryViewController.h"
#include "platform/Paths.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/TileGridView.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/Eventually.h"
#include "support/ShellScreen.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <memory>

namespace fwtest {

// The library screens on a real store in a temporary folder: a root screen
// in the test's window presents the library of an author, as the authors'
// home does. Grabs go to $FABLEWICK_SCREENSHOT_DIR when it is set.
class LibraryScreen : public ShellScreen
{
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        ASSERT_TRUE(m_store.isValid());
        QDir().mkpath(documents());
        QDir().mkpath(m_store.filePath(QStringLiteral("tmp")));
        Paths::setDocumentsFolder(documents());
        Paths::setTemporaryFolder(m_store.filePath(QStringLiteral("tmp")));
        StoryDataManager::setSharedStoryDataManager(freshRoot());
    }

    void TearDown() override
    {
        delete m_home;
        StoryDataManager::setSharedStoryDataManager(nullptr);
        Paths::setDocumentsFolder(QString());
        Paths::setTemporaryFolder(QString());
        ShellScreen::TearDown();
    }

    QString documents() const { return m_store.filePath(QStringLiteral("Documents")); }
    static StoryDataManager &root() { return *StoryDataManager::sharedStoryDataManager(); }
    // A root object read from disk afresh, as after a restart.
    std::shared_ptr<StoryDataManager> freshRoot() const
    {
        return std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents());
    }

    std::shared_ptr<StoryUser> makeAuthor(const QString &name)
    {
        auto author = root().addUserWithAName(name, QImage());
        EXPECT_TRUE(author) << qPrintable(name);
        return author;
    }

    // Books as the library makes them: listed first, with one empty page.
    static std::shared_ptr<StoryBook> addBook(StoryUser &author, const QString &title, int cover)
    {
        auto book = author.addBookWithTitle(title, cover);
        EXPECT_TRUE(book && book->addPageWithTitle(QString()));
        return book;
    }

    // The author read from disk afresh.
    std::shared_ptr<StoryUser> reread(const StoryUser &author) const
    {
        auto again = freshRoot();
        again->loadUsers();
        for (const auto &user : again->users()) {
            if (user->_id() == author._id()) {
                user->loadBooks();
                m_keptRoots.push_back(again);
                return user;
            }
        }
        return nullptr;
    }

    // The screen that presents the library (the authors' home in the program).
    StoryViewController *home()
    {
        if (!m_home) {
            m_home = new StoryViewController(&screen());
            m_home->setGeometry(screen().rect());
            m_home->show();
        }
        return m_home;
    }

    StoryLibraryViewController *openLibrary(const std::shared_ptr<StoryUser> &author)
    {
        auto *library = StoryLibraryViewController::viewControllerItself();
        library->setUser(author);
        home()->presentViewController(library);
        EXPECT_TRUE(waitForTransitions(&screen()));
        return library;
    }

    // Panels of a type on screen that are not closing.
    template <class T>
    QList<T *> shown() const
    {
        QList<T *> open;
        const QList<T *> all = const_cast<LibraryScreen *>(this)->screen().template findChildren<T *>();
        for (T *panel : all) {
            if (!panel->isClosing() && panel->isVisible())
                open.append(panel);
        }
        return open;
    }

    StoryAlertController *alert()
    {
        const auto alerts = shown<StoryAlertController>();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    static QStringList titlesOf(StoryAlertController *alert)
    {
        QStringList titles;
        for (StoryButton *button : alert->actionButtons())
            titles.append(button->text());
        return titles;
    }

    void press(StoryAlertController *alert, const QString &title)
    {
        ASSERT_TRUE(alert);
        for (StoryButton *button : alert->actionButtons()) {
            if (button->text() == title) {
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_TRUE(waitForTransitions(&screen()));
                return;
            }
        }
        FAIL() << "no button " << qPrintable(title);
    }

    void click(QAbstractButton *button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitForTransitions(&screen()));
        QCoreApplication::processEvents();
    }

    static StoryBookButton *tile(StoryLibraryViewController *library, int index)
    {
        TileGridView *grid = library->collectionView();
        if (!grid)
            return nullptr;
        grid->scrollToCell(index);
        return qobject_cast<StoryBookButton *>(grid->tileAt(index));
    }

    void snap(const QString &name)
    {
        const QByteArray folder = qgetenv("FABLEWICK_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QCoreApplication::processEvents();
        screen().grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private:
    QTemporaryDir m_store;
    QPointer<StoryViewController> m_home;
    mutable std::vector<std::shared_ptr<StoryDataManager>> m_keptRoots;
};

} // namespace fwtest
