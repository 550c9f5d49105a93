#include "LibraryScreen.h"

#include "library/AuthorsViewController.h"
#include "library/StoryBookCell.h"
#include "support/FileLimits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using fwtest::LibraryScreen;

namespace {

// Copies and moves the store refuses or cannot finish, through the picker.
class AuthorPickerFailureTest : public LibraryScreen
{
protected:
    void SetUp() override
    {
        LibraryScreen::SetUp();
        anna = addAuthor(QStringLiteral("Anna"));
        ben = addAuthor(QStringLiteral("Ben"));
        book = addBook(*anna, QStringLiteral("Sea"), 2);
    }

    // "Move" or "Copy" of Anna's book to Ben, answered yes.
    void copyOrMoveToBen(const QString &action)
    {
        StoryLibraryViewController *library = openLibrary(anna);
        click(library->editButton());
        click(tile(library, 0));
        answerAlert(action);
        auto pickers = shown<AuthorsViewController>();
        ASSERT_EQ(pickers.size(), 1);
        for (StoryBookCell *cell : pickers.first()->cells()) {
            if (cell->name() == QStringLiteral("Ben")) {
                click(cell);
                break;
            }
        }
        answerAlert(action);
    }

    // Every file under the folder with a digest of its bytes, a line each.
    static std::string filesUnder(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // The author's own list is written when the picker reads it; the
            // tests check the lists themselves.
            if (file.fileName() == folder + QStringLiteral("/data.plist"))
                continue;
            file.open(QIODevice::ReadOnly);
            files.append(file.fileName().mid(folder.size()) + QLatin1Char(' ')
                         + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()));
        }
        files.sort();
        return files.join(u'\n').toStdString();
    }

    std::shared_ptr<StoryUser> anna;
    std::shared_ptr<StoryUser> ben;
    std::shared_ptr<StoryBook> book;
};

TEST_F(AuthorPickerFailureTest, AMoveOntoAFolderOfTheSameNameIsRefusedWithAnAlertAndChangesNothing)
{
    const QString inTheWay = ben->basePath() + QLatin1Char('/') + book->_id();
    ASSERT_TRUE(QDir().mkpath(inTheWay));
    {
        QFile file(inTheWay + QStringLiteral("/keep.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone else's");
    }
    const auto annaBefore = filesUnder(anna->basePath());
    const auto benBefore = filesUnder(ben->basePath());

    copyOrMoveToBen(QStringLiteral("Move"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Couldn't move the book"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("already"))) << qPrintable(alert()->message());
    answerAlert(QStringLiteral("OK"));
    EXPECT_EQ(alert(), nullptr) << "one alert";
    EXPECT_EQ(filesUnder(anna->basePath()), annaBefore);
    EXPECT_EQ(filesUnder(ben->basePath()), benBefore);
    EXPECT_EQ(reread(*anna)->books().size(), 1);
    EXPECT_TRUE(reread(*ben)->books().isEmpty());
}

// Ben's folder lives on a small file system of its own: a move cannot be a
// rename there, and the copy runs out of room half-way.
TEST_F(AuthorPickerFailureTest, ACopyOrMoveThatRunsOutOfRoomLeavesTheSourceWholeAndNothingHalfCopied)
{
    const fwtest::ScopedTmpfs disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString benFolder = ben->basePath();
    for (const QString &name : QDir(benFolder).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(benFolder + QLatin1Char('/') + name, disk.path() + QLatin1Char('/') + name));
    ASSERT_TRUE(QDir(benFolder).removeRecursively());
    ASSERT_TRUE(QFile::link(disk.path(), benFolder));
    // A picture larger than the whole of Ben's file system.
    book->loadPages();
    QFile picture(book->pages().first()->imagesFolderPath() + QStringLiteral("/big.png"));
    QDir().mkpath(QFileInfo(picture).path());
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray(1024 * 1024, 'p'));
    picture.close();
    const auto annaBefore = filesUnder(anna->basePath());
    const auto benBefore = filesUnder(disk.path());

    for (const QString &action : {QStringLiteral("Copy"), QStringLiteral("Move")}) {
        SCOPED_TRACE(action.toStdString());
        copyOrMoveToBen(action);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), QStringLiteral("Couldn't %1 the book").arg(action.toLower()));
        answerAlert(QStringLiteral("OK"));
        EXPECT_EQ(filesUnder(anna->basePath()), annaBefore) << "the source is whole";
        EXPECT_EQ(filesUnder(disk.path()), benBefore) << "nothing half-copied is left";
        EXPECT_EQ(reread(*anna)->books().size(), 1);
        EXPECT_TRUE(reread(*ben)->books().isEmpty());
        // The picker stays for another choice; back to the home for the next round.
        ASSERT_EQ(shown<AuthorsViewController>().size(), 1);
        click(shown<AuthorsViewController>().first()->outlet<StoryButton>(QStringLiteral("doneButton")));
        presenter()->presentedViewController()->dismissViewController();
        ASSERT_TRUE(waitForTransitions(&screen()));
    }
}

} // namespace
