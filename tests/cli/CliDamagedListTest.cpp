#include "TestPaths.h"
#include "support/DamagedLists.h"
#include "support/TempStore.h"

#include <QProcess>
#include <QSet>

namespace {

using namespace fwtest;

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QStringList errorLines;
};

// The real tool on a sample store whose list was damaged beforehand.
class CliDamagedListTest : public DamagedSampleStore
{
protected:
    ToolRun cli(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(FABLEWICK_CLI_PATH), QStringList{QStringLiteral("--data"), documents()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        const auto lines = [](const QByteArray &bytes) {
            return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        return {process.exitCode(), lines(process.readAllStandardOutput()), lines(process.readAllStandardError())};
    }

    // The first field of every line printed.
    static QSet<QString> listedIds(const ToolRun &run)
    {
        QSet<QString> ids;
        for (const QString &line : run.lines)
            ids.insert(line.section(QLatin1Char('\t'), 0, 0));
        return ids;
    }

    void expectListed(const ToolRun &authors, const ToolRun &books, const QStringList &addedAuthors,
                      const QStringList &addedBooks)
    {
        EXPECT_EQ(listedIds(authors), QSet<QString>(sample.authorIds.begin(), sample.authorIds.end())
                                          + QSet<QString>(addedAuthors.begin(), addedAuthors.end()));
        EXPECT_EQ(listedIds(books), QSet<QString>(sample.miaBooks.keyBegin(), sample.miaBooks.keyEnd())
                                        + QSet<QString>(addedBooks.begin(), addedBooks.end()));
        const QString bookLine = sample.bookId + QStringLiteral("\tA Cat\t3 page(s)\tcover 3");
        EXPECT_TRUE(books.lines.contains(bookLine)) << qPrintable(books.lines.join(QLatin1Char('\n')));
    }

};

// Listing reads without the store's lock, beside a window that may be open:
// it shows everything found and writes nothing. The first command that
// changes the store mends the list, says so once, and keeps the damaged file.
TEST_P(CliDamagedListTest, ListingShowsEverythingAndTheFirstChangeMendsTheListOnce)
{
    // The author is named by identifier: a damaged root list may have lost her name.
    const ToolRun authors = cli({QStringLiteral("authors")});
    const ToolRun books = cli({QStringLiteral("books"), sample.miaId});
    EXPECT_EQ(authors.exitCode, 0);
    EXPECT_EQ(books.exitCode, 0);
    const QStringList toldWhileReading = authors.errorLines + books.errorLines;
    ASSERT_FALSE(toldWhileReading.isEmpty());
    for (const QString &line : toldWhileReading)
        EXPECT_TRUE(line.contains(QLatin1String("could not be read whole"))) << qPrintable(line);
    expectListed(authors, books, {}, {});
    EXPECT_TRUE(asideFilesOf(listPath).isEmpty()) << "a reader writes nothing";
    EXPECT_EQ(fileBytes(listPath), damaged);

    const ToolRun author = cli({QStringLiteral("add-author"), QStringLiteral("Ann")});
    const ToolRun book = cli({QStringLiteral("add-book"), sample.miaId, QStringLiteral("New")});
    ASSERT_EQ(author.exitCode, 0);
    ASSERT_EQ(book.exitCode, 0);
    const QStringList told = author.errorLines + book.errorLines;
    ASSERT_EQ(told.size(), 1) << qPrintable(told.join(QLatin1Char('\n')));
    EXPECT_TRUE(told[0].contains(QLatin1String("was damaged"))) << qPrintable(told[0]);
    const QStringList asides = asideFilesOf(listPath);
    ASSERT_EQ(asides.size(), 1);
    EXPECT_TRUE(told[0].contains(asides[0])) << qPrintable(told[0]);
    EXPECT_EQ(fileBytes(asides[0]), damaged);

    const ToolRun authorsAfter = cli({QStringLiteral("authors")});
    const ToolRun booksAfter = cli({QStringLiteral("books"), sample.miaId});
    EXPECT_TRUE((authorsAfter.errorLines + booksAfter.errorLines).isEmpty()) << "mended once";
    expectListed(authorsAfter, booksAfter, author.lines, book.lines);
    EXPECT_EQ(asideFilesOf(listPath), asides);
}

// The store's own tests go through every damage; the tool is run on a few,
// to keep the number of processes small.
INSTANTIATE_TEST_SUITE_P(EveryList, CliDamagedListTest,
                         ::testing::ValuesIn(damageCases({"CutInTheMiddle", "ANumberAmongTheEntries",
                                                          "LargeStringInsteadOfTheList", "Empty"})),
                         caseTestName);

class CliAddingFirstTest : public CliDamagedListTest
{
};

// Adding as the first thing after the damage mends the list the same way.
TEST_P(CliAddingFirstTest, AddingFirstMendsTheListToo)
{
    const ToolRun book = cli({QStringLiteral("add-book"), sample.miaId, QStringLiteral("New")});
    ASSERT_EQ(book.exitCode, 0);
    EXPECT_EQ(book.errorLines.size(), 1);
    expectListed(cli({QStringLiteral("authors")}), cli({QStringLiteral("books"), sample.miaId}), {}, book.lines);
    ASSERT_EQ(asideFilesOf(listPath).size(), 1);
    EXPECT_EQ(fileBytes(asideFilesOf(listPath)[0]), damaged);
}

INSTANTIATE_TEST_SUITE_P(EveryList, CliAddingFirstTest, ::testing::ValuesIn(damageCases({"CutAtAQuarter"})),
                         caseTestName);

} // namespace
