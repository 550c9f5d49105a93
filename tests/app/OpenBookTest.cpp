/*
 * Starts the program on a temporary store with --open-book and checks that it opens the named book
 * in the editor, refuses unknown names in a single line, and restores a book folder left aside by
 * an interrupted re-import. SetUp gives author Mia the book "The Sea" with at least two pages. run
 * adds --data on the store's documents folder and --exit-after-first-frame before the test's own
 * arguments and uses the offscreen platform with a home of its own. When the editor quits it saves
 * the shown page's thumbnail, and the tests use that to tell which page was shown.
 */
#include "TestPaths.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/TempStore.h"
#include "support/TutorialSeen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using fwtest::TempStore;

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The application started on the store's documents folder.
class OpenBookTest : public TempStore
{
protected:
    void SetUp() override
    {
        TempStore::SetUp();
        auto mia = root().addUserWithAName(QStringLiteral("Mia"), QImage());
        // loadBooks must succeed before addBookWithTitle, which writes the author's list.
        ASSERT_TRUE(mia && mia->loadBooks());
        book = mia->addBookWithTitle(QStringLiteral("The Sea"), 3);
        ASSERT_TRUE(book);
        // The pages are read, then added until there are two, so the test can check that the
        // second page got no thumbnail.
        book->loadPages();
        while (book->pages().size() < 2)
            ASSERT_TRUE(book->addPageWithTitle(QString()));
    }

    ProgramRun run(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        EXPECT_TRUE(fwtest::markTutorialSeen(m_home.path()));
        environment.insert(QStringLiteral("FABLEWICK_HOME"), m_home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(FABLEWICK_APP_PATH),
                      QStringList{QStringLiteral("--data"), documents(), QStringLiteral("--exit-after-first-frame")}
                          + arguments);
        ProgramRun result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // An abnormal exit becomes -1, so a crash can never pass as exit code 0 or 1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    std::shared_ptr<StoryBook> book;

private:
    QTemporaryDir m_home;
};

TEST_F(OpenBookTest, StartsInTheEditorOnTheNamedBook)
{
    // The exact names, the names in lower case, and the author with the book's identifier instead
    // of its title must all lead to the same book.
    const QStringList namings[] = {
        {QStringLiteral("Mia"), QStringLiteral("The Sea")},
        {QStringLiteral("mia"), QStringLiteral("the sea")},
        {QStringLiteral("Mia"), book->_id()},
    };
    for (const QStringList &naming : namings) {
        SCOPED_TRACE(naming.join(QLatin1Char('/')).toStdString());
        // The thumbnail is removed before each run, so finding it afterwards shows that this run
        // saved it.
        const QString thumbnail = book->pages().first()->coverImagePath();
        QFile::remove(thumbnail);
        const ProgramRun result = run(QStringList{QStringLiteral("--open-book")} + naming);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QLatin1String("first frame")));
        EXPECT_TRUE(QFile::exists(thumbnail)) << "the editor showed the book's first page and saved it on quitting";
        EXPECT_FALSE(QFile::exists(book->pages().at(1)->coverImagePath())) << "only the first page was shown";
    }
}

TEST_F(OpenBookTest, AnUnknownOrMissingNameIsOneClearLineAndExit1)
{
    // An unknown author, an unknown book, and an author with no book after it; each must exit with
    // 1 and print no first frame.
    const std::pair<QStringList, const char *> cases[] = {
        {{QStringLiteral("--open-book"), QStringLiteral("Zed"), QStringLiteral("The Sea")}, "no author named \"Zed\""},
        {{QStringLiteral("--open-book"), QStringLiteral("Mia"), QStringLiteral("Sky")}, "no book named \"Sky\""},
        {{QStringLiteral("--open-book"), QStringLiteral("Mia")}, "--open-book needs an author and a book"},
    };
    for (const auto &[arguments, message] : cases) {
        SCOPED_TRACE(message);
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith(QLatin1String("fablewick: "))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String(message))) << result.err.toStdString();
        // Trimming drops the final newline, so any newline that is left means more than one line.
        EXPECT_EQ(result.err.trimmed().count(QLatin1Char('\n')), 0) << "one line";
        EXPECT_FALSE(result.out.contains(QLatin1String("first frame")));
    }
}

// A re-import killed between the renames of its swap leaves the book's
// folder aside; the window puts it back before it reads the store, so the
// book opens whole.
TEST_F(OpenBookTest, InterruptedReimportIsUndoneBeforeTheStoreIsRead)
{
    // Renaming the book's folder to the aside path that the sweeper uses stands in for an
    // interrupted swap; after the run the book's meta file must be back and the aside folder gone.
    const QString aside = StoreSweeper::replacedFolder(book->superPath(), book->_id());
    ASSERT_TRUE(QDir().rename(book->basePath(), aside));
    const ProgramRun result = run({QStringLiteral("--open-book"), QStringLiteral("Mia"), QStringLiteral("The Sea")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(book->metaPath()));
    EXPECT_FALSE(QFile::exists(aside));
}

} // namespace
