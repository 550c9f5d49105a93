/*
 * Extends the screen fixture with a store in its own temporary folder. SetUp points the path
 * settings at Documents and tmp there and installs a root manager as the shared one; TearDown
 * removes both once the screen is gone. Helpers add authors and books through the root and read
 * them back through a second root on the same folder. Others show widgets and drive alerts by
 * mouse clicks, waiting for animations after each.
 */
#include "support/StoreScreenFixture.h"

#include "platform/Paths.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryViewController.h"
#include "shell/ThumbnailCache.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace fwtest {

void StoreScreenFixture::SetUp()
{
    // The base runs first, so preferences and the shown screen exist before the store is opened. A
    // failed assertion below returns before the store is installed.
    ShellScreen::SetUp();
    ASSERT_TRUE(m_folder.isValid());
    QDir().mkpath(documents());
    QDir().mkpath(temporary());
    Paths::setDocumentsFolder(documents());
    Paths::setTemporaryFolder(temporary());
    // Every root, this one and the ones from reread, reads the Data folder under documents().
    m_root = reopenRoot();
    StoryDataManager::setSharedStoryDataManager(m_root);
    ThumbnailCache::shared().clear();
}

void StoreScreenFixture::TearDown()
{
    // The presenter is a child of the screen, so it is deleted before the base resets the screen.
    // QPointer makes this do nothing if the presenter was never made or is already destroyed.
    delete m_presenter;
    ShellScreen::TearDown();
    StoryDataManager::setSharedStoryDataManager(nullptr);
    Paths::setDocumentsFolder(QString());
    Paths::setTemporaryFolder(QString());
}

QString StoreScreenFixture::documents() const
{
    return m_folder.filePath(QStringLiteral("Documents"));
}

QString StoreScreenFixture::temporary() const
{
    return m_folder.filePath(QStringLiteral("tmp"));
}

QString StoreScreenFixture::dataFolder() const
{
    return documents() + QStringLiteral("/Data");
}

std::shared_ptr<StoryDataManager> StoreScreenFixture::reopenRoot() const
{
    return std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents());
}

QImage StoreScreenFixture::photoOf(QColor color, QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(color);
    return photo;
}

std::shared_ptr<StoryUser> StoreScreenFixture::addAuthor(const QString &name, const QImage &photo)
{
    auto author = m_root->addUserWithAName(name, photo);
    EXPECT_TRUE(author) << qPrintable(name);
    return author;
}

std::shared_ptr<StoryBook> StoreScreenFixture::addBook(StoryUser &author, const QString &title, int cover)
{
    auto book = author.addBookWithTitle(title, cover);
    EXPECT_TRUE(book && book->addPageWithTitle(QString())) << qPrintable(title);
    return book;
}

std::shared_ptr<StoryUser> StoreScreenFixture::reread(const StoryUser &author)
{
    // Makes a new root on each call. When the author is found, the root is kept in m_rereadRoots
    // because the returned user needs it alive; otherwise the root is dropped.
    auto again = reopenRoot();
    again->loadUsers();
    for (const auto &user : again->users()) {
        if (user->_id() == author._id()) {
            user->loadBooks();
            m_rereadRoots.push_back(again);
            return user;
        }
    }
    return nullptr;
}

std::shared_ptr<StoryBook> StoreScreenFixture::reread(const StoryBook &book)
{
    // Goes through the author, so the book comes from a fresh root. A book without a user gives
    // null.
    const std::shared_ptr<StoryUser> author = book.user() ? reread(*book.user()) : nullptr;
    if (!author)
        return nullptr;
    for (const auto &candidate : author->books()) {
        if (candidate->_id() == book._id()) {
            candidate->loadPages();
            return candidate;
        }
    }
    return nullptr;
}

void StoreScreenFixture::showFullScreen(QWidget *widget)
{
    widget->setParent(&screen());
    widget->setGeometry(screen().rect());
    widget->show();
    // The wait is checked with EXPECT, so a transition that does not settle fails the test but the
    // caller carries on.
    EXPECT_TRUE(waitForTransitions(&screen()));
}

StoryViewController *StoreScreenFixture::presenter()
{
    if (!m_presenter) {
        // Made once per test on first use and sized to the screen; later calls return the same
        // one.
        m_presenter = new StoryViewController(&screen());
        m_presenter->setGeometry(screen().rect());
        m_presenter->show();
    }
    return m_presenter;
}

StoryAlertController *StoreScreenFixture::alert()
{
    const auto alerts = shown<StoryAlertController>();
    // The last open alert in findChildren order is the one returned.
    return alerts.isEmpty() ? nullptr : alerts.last();
}

QStringList StoreScreenFixture::titlesOf(StoryAlertController *alert)
{
    QStringList titles;
    for (StoryButton *button : alert->actionButtons())
        titles.append(button->text());
    return titles;
}

void StoreScreenFixture::answer(StoryAlertController *alert, const QString &title)
{
    ASSERT_TRUE(alert);
    for (StoryButton *button : alert->actionButtons()) {
        if (button->text() == title) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(waitForTransitions(&screen()));
            return;
        }
    }
    // Reached only when no action button has that title.
    FAIL() << "no button " << qPrintable(title);
}

void StoreScreenFixture::click(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(waitForTransitions(&screen()));
    // Processes events once more after the transitions end, so work posted by the click runs
    // before the test checks anything.
    QCoreApplication::processEvents();
}

bool StoreScreenFixture::snapshotsWanted()
{
    return !qEnvironmentVariableIsEmpty("FABLEWICK_SCREENSHOT_DIR");
}

void StoreScreenFixture::snap(const QString &name)
{
    if (!snapshotsWanted())
        return;
    // Pending events are processed first so the grab shows the latest state.
    QCoreApplication::processEvents();
    screen().grab().save(qEnvironmentVariable("FABLEWICK_SCREENSHOT_DIR") + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace fwtest
