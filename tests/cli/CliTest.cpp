/*
 * Drives the real command-line tool as a separate process over a temporary store. It covers a
 * teacher's workflow from adding authors to moving a book between them, exports in each format,
 * one-line failures for wrong usage, help text, runs under a zero file-size limit, recovery from a
 * re-import killed midway, concurrent writers, escaping in listings and a missing output folder.
 * start and finish split launching from waiting, so several runs can overlap, and cli joins the
 * two for a single run. Every run sets FABLEWICK_TMP to the test's temporary folder and passes its
 * documents folder with --data.
 */
#include "TestPaths.h"
#include "support/TempStore.h"
#include "support/ZipFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>
#include <vector>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// LimitedToZero runs the tool through a shell that sets a file-size limit of 0 first.
enum class FileSize { Unlimited, LimitedToZero };

class CliTest : public fwtest::TempStore
{
protected:
    // Starts the tool on this test's store; with a file-size limit of 0 (as
    // `ulimit -f 0`) it runs as on a full disk.
    void start(QProcess &process, const QStringList &arguments, FileSize fileSize = FileSize::Unlimited)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_TMP"), temporary());
        process.setProcessEnvironment(environment);
        const QStringList toolArguments = QStringList{QStringLiteral("--data"), documents()} + arguments;
        // QProcess::start returns void, so returning its call just ends the function in the
        // unlimited case.
        if (fileSize == FileSize::Unlimited)
            return process.start(QStringLiteral(FABLEWICK_CLI_PATH), toolArguments);
        // The shell sets the limit and then execs the tool in its own place. The tool's path
        // arrives as $0 and its arguments as "$@", each quoted so that spaces survive.
        process.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f 0; exec \"$0\" \"$@\""),
                                                             QStringLiteral(FABLEWICK_CLI_PATH)} + toolArguments);
    }

    static CliRun finish(QProcess &process)
    {
        // A run that does not end within a minute fails the test, yet whatever output it gave is
        // still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    CliRun cli(const QStringList &arguments, FileSize fileSize = FileSize::Unlimited)
    {
        QProcess process;
        start(process, arguments, fileSize);
        return finish(process);
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file gives empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CliTest, TeacherWorkflow)
{
    ASSERT_EQ(cli({QStringLiteral("add-author"), QStringLiteral("Mia Rose")}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("add-author"), QStringLiteral("leo")}).exitCode, 0);
    const CliRun book = cli({QStringLiteral("add-book"), QStringLiteral("mia rose"), QStringLiteral("The Sea"),
                          QStringLiteral("--cover"), QStringLiteral("3")});
    ASSERT_EQ(book.exitCode, 0) << qPrintable(book.err);
    const QString bookId = book.out.trimmed();
    EXPECT_EQ(bookId.size(), 36);

    const CliRun authors = cli({QStringLiteral("authors")});
    EXPECT_EQ(authors.exitCode, 0);
    // Ordered without regard to case: by code point, "Mia Rose" (M is 77) would come before "leo"
    // (l is 108), yet leo is listed first.
    EXPECT_TRUE(authors.out.indexOf(QLatin1String("\tleo")) < authors.out.indexOf(QLatin1String("\tMia Rose")));

    // Author names match in any case, so "mia rose" and "MIA ROSE" both find the same author.
    const CliRun books = cli({QStringLiteral("books"), QStringLiteral("MIA ROSE")});
    EXPECT_EQ(books.out, bookId + QStringLiteral("\tThe Sea\t1 page(s)\tcover 3\n"));

    const CliRun exported = cli({QStringLiteral("export-package"), QStringLiteral("Mia Rose"), QStringLiteral("the sea"),
                              QStringLiteral("-o"), temporary()});
    ASSERT_EQ(exported.exitCode, 0) << qPrintable(exported.err);
    const QString package = exported.out.trimmed();
    EXPECT_EQ(QFileInfo(package).fileName(), bookId + QStringLiteral(".fablewick"));

    const CliRun imported = cli({QStringLiteral("import-package"), QStringLiteral("leo"), package});
    ASSERT_EQ(imported.exitCode, 0) << qPrintable(imported.err);
    // The whole listing line is compared, so the imported book keeps its identifier, title, page
    // count and cover.
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("leo")}).out, books.out);
}

TEST_F(CliTest, ExportsReportProgressAndPrintThePath)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")});
    const struct {
        const char *format;
        const char *suffix;
    } cases[] = {{"movie", ".mp4"}, {"pdf", ".pdf"}, {"images", ".zip"}, {"epub", ".epub"}};
    for (const auto &c : cases) {
        const CliRun run = cli({QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                                QStringLiteral("--format"), QString::fromLatin1(c.format)});
        ASSERT_EQ(run.exitCode, 0) << c.format << qPrintable(run.err);
        const QString path = run.out.trimmed();
        EXPECT_TRUE(path.startsWith(temporary())) << qPrintable(path);
        EXPECT_TRUE(path.endsWith(QStringLiteral("Mia_Sea") + QLatin1String(c.suffix))) << qPrintable(path);
        EXPECT_GT(QFileInfo(path).size(), 0) << c.format;
        // One front page and the back page (the e-book's own documents).
        EXPECT_EQ(run.err, QStringLiteral("page 1 of 2\npage 2 of 2\n")) << c.format;
    }
}

TEST_F(CliTest, MistakesGiveOneLineAndAFailingStatus)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Sam")});
    cli({QStringLiteral("add-author"), QStringLiteral("sam")});
    // A package named ABC whose only entry lies under XYZ, with a one-byte plist.
    const QString badPackage = temporary() + QStringLiteral("/ABC.fablewick");
    {
        ZipFixture zip(badPackage);
        zip.add(QStringLiteral("XYZ/data.plist"), "x");
    }
    // Each entry fails for its own reason: an unknown author, a name that matches both "Sam" and
    // "sam", a missing argument, an unknown command, an unknown author with a cover of 11, a
    // missing photo, a bad package, an unknown device, an unknown format, empty or blank names,
    // and an unknown option.
    const QList<QStringList> mistakes = {
        {QStringLiteral("books"), QStringLiteral("nobody")},
        {QStringLiteral("books"), QStringLiteral("SAM")},
        {QStringLiteral("books")},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("add-book"), QStringLiteral("nobody"), QStringLiteral("T"), QStringLiteral("--cover"), QStringLiteral("11")},
        {QStringLiteral("add-author"), QStringLiteral("X"), QStringLiteral("--photo"), QStringLiteral("/no/such.png")},
        {QStringLiteral("import-package"), QStringLiteral("nobody"), badPackage},
        {QStringLiteral("--device"), QStringLiteral("toaster"), QStringLiteral("authors")},
        {QStringLiteral("export"), QStringLiteral("Sam"), QStringLiteral("x"), QStringLiteral("--format"), QStringLiteral("gif")},
        {QStringLiteral("add-author"), QString()},
        {QStringLiteral("add-author"), QStringLiteral(" \t ")},
        {QStringLiteral("add-book"), QStringLiteral("Sam"), QStringLiteral("  ")},
        {QStringLiteral("-x")},
    };
    for (const QStringList &arguments : mistakes) {
        const CliRun run = cli(arguments);
        EXPECT_NE(run.exitCode, 0) << qPrintable(arguments.join(u' '));
        // Exactly one line on standard error, beginning with the tool's name.
        EXPECT_EQ(run.err.count(u'\n'), 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("fablewick-cli: "))) << qPrintable(run.err);
    }
    // With an existing author, the package is refused for its contents rather than for the author.
    cli({QStringLiteral("add-author"), QStringLiteral("Leo")});
    const CliRun refused = cli({QStringLiteral("import-package"), QStringLiteral("Leo"), badPackage});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QLatin1String("does not match"))) << qPrintable(refused.err);
}

TEST_F(CliTest, EveryCommandHasHelp)
{
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CliRun help = cli({option});
        EXPECT_EQ(help.exitCode, 0) << qPrintable(option);
        for (const char *command : {"authors", "books", "add-author", "add-book", "export-package", "import-package", "export"}) {
            EXPECT_TRUE(help.out.contains(QString::fromLatin1(command))) << command;
            const CliRun commandHelp = cli({QString::fromLatin1(command), option});
            EXPECT_EQ(commandHelp.exitCode, 0) << command;
            EXPECT_TRUE(commandHelp.out.contains(QLatin1String("Usage:"))) << command;
        }
    }
}

// On a full disk (here: a file-size limit of 0) listing still works and
// writes nothing; a change fails with one line naming the file.
TEST_F(CliTest, FullDiskKeepsTheStoreAndSaysWhatCouldNotBeWritten)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-author"), QStringLiteral("Leo")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")});
    const QString rootFile = dataFolder() + QStringLiteral("/data.plist");
    // The root list's bytes before, to show afterwards that the failed changes left it as it was.
    const QByteArray before = bytesOf(rootFile);

    const CliRun authors = cli({QStringLiteral("authors")}, FileSize::LimitedToZero);
    EXPECT_EQ(authors.exitCode, 0) << qPrintable(authors.err);
    // Two authors, one line each; listing needs no file written, even when no byte can be written.
    EXPECT_EQ(authors.out.count(u'\n'), 2);
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("Mia")}, FileSize::LimitedToZero).out.count(u'\n'), 1);

    const struct {
        QStringList arguments;
        const char *file;
    } changes[] = {
        {{QStringLiteral("add-author"), QStringLiteral("Ann")}, "Data/data.plist"},
        {{QStringLiteral("add-book"), QStringLiteral("Leo"), QStringLiteral("Moon")}, "data.plist"},
    };
    for (const auto &change : changes) {
        const CliRun run = cli(change.arguments, FileSize::LimitedToZero);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(change.arguments.join(u' '));
        // A failed change prints no identifier on standard output.
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        EXPECT_EQ(run.err.count(u'\n'), 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QLatin1String(change.file))) << qPrintable(run.err);
    }
    EXPECT_EQ(bytesOf(rootFile), before);
    EXPECT_EQ(cli({QStringLiteral("authors")}).out, authors.out);
    // Leo still has no book, so the failed add-book left nothing behind.
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("Leo")}).out, QString());
}

// Every file under a folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included; folders are not listed, so only files are compared.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// Over a file-size limit (`ulimit -f 0`) every command that writes a file
// fails with a message instead of dying of SIGXFSZ, and leaves no file
// behind: the store, the exports and an earlier package stay as they were.
TEST_F(CliTest, FileSizeLimitIsAMessageForEveryCommandThatWrites)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-author"), QStringLiteral("Leo")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")});
    const QString out = temporary() + QStringLiteral("/out");
    QDir().mkpath(out);
    // A package made before the limit is set, so the later failed export over the same path can
    // show that it is kept whole.
    const QString package = cli({QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                                 QStringLiteral("-o"), out}).out.trimmed();
    ASSERT_TRUE(QFileInfo(package).isFile()) << qPrintable(package);
    const auto exportAs = [](const char *format) {
        return QStringList{QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                           QStringLiteral("--format"), QString::fromLatin1(format)};
    };
    // Exports have no fixed reason, and an empty string is contained in any line, so for them only
    // the prefix and the absence of "//" are checked.
    const struct {
        QStringList arguments;
        QString reason; // a part of the failure line
    } commands[] = {
        {{QStringLiteral("add-author"), QStringLiteral("Ann")}, QStringLiteral("File too large")},
        {{QStringLiteral("add-book"), QStringLiteral("Leo"), QStringLiteral("Moon")}, QStringLiteral("File too large")},
        {{QStringLiteral("import-package"), QStringLiteral("Leo"), package}, QStringLiteral("(File too large)")},
        {exportAs("movie"), QString()},
        {exportAs("pdf"), QString()},
        {exportAs("images"), QString()},
        {{QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("Sea")},
         QStringLiteral("File too large")},
        {{QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("Sea"), QStringLiteral("-o"),
          out + QStringLiteral("/")},
         package + QStringLiteral(": File too large")},
    };
    const auto before = filesUnder(documents());
    const auto exportsBefore = filesUnder(temporary());
    for (const auto &command : commands) {
        SCOPED_TRACE(qPrintable(command.arguments.join(u' ')));
        const CliRun run = cli(command.arguments, FileSize::LimitedToZero);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        // Only the last line of standard error is the failure; earlier lines, such as export
        // progress, are allowed.
        const QString failure = run.err.trimmed().section(u'\n', -1);
        EXPECT_TRUE(failure.startsWith(QLatin1String("fablewick-cli: "))) << qPrintable(run.err);
        EXPECT_TRUE(failure.contains(command.reason)) << qPrintable(failure);
        // The last command passes -o with a trailing slash; the path it names must not have a
        // doubled slash.
        EXPECT_FALSE(failure.contains(QLatin1String("//"))) << qPrintable(failure);
        // Inside the loop only the store's file names are compared and the exports are compared
        // whole; the store's bytes are compared once at the end.
        EXPECT_EQ(filesUnder(documents()).keys(), before.keys());
        EXPECT_EQ(filesUnder(temporary()), exportsBefore);
    }
    EXPECT_EQ(filesUnder(documents()), before);
}

// A re-import killed between the two renames that swap the book's folder
// leaves the book's name free; the next run that takes the store puts the
// previous folder back, and the book is listed whole.
TEST_F(CliTest, KilledReimportIsUndoneByTheNextRun)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea"), QStringLiteral("--cover"),
         QStringLiteral("5")});
    const CliRun books = cli({QStringLiteral("books"), QStringLiteral("Mia")});
    const QString package = cli({QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("Sea")}).out.trimmed();

    // start copies the system environment at the moment it is called, so only this run inherits
    // the variable, which is removed right after.
    qputenv("FABLEWICK_CRASH_AT", "import-swap");
    QProcess killed;
    start(killed, {QStringLiteral("import-package"), QStringLiteral("Mia"), package});
    ASSERT_TRUE(killed.waitForFinished(60000));
    qunsetenv("FABLEWICK_CRASH_AT");
    // The tool must have crashed rather than exited, so the half-done swap is left on disk.
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << killed.readAllStandardError().constData();

    EXPECT_EQ(cli({QStringLiteral("add-author"), QStringLiteral("Leo")}).exitCode, 0);
    // After a changing command, the listing equals the one taken before the re-import, cover 5
    // included.
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("Mia")}).out, books.out);
    // No hidden swap folders remain anywhere under the data folder.
    QDirIterator leftovers(dataFolder(), {QStringLiteral(".replaced-*"), QStringLiteral(".import-*")},
                           QDir::Dirs | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(leftovers.hasNext());
}

// Writers take turns: runs side by side lose nothing, and a listing beside
// a change never writes an older list back. Five rounds run at a time, each
// an add-book and an add-author, with one listing beside them.
TEST_F(CliTest, ParallelRunsLoseNothing)
{
    // Mia exists first, so every add-book has an author to add to.
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    // Fifty rounds in waves of five: ten waves, each starting ten writers and one listing at once.
    constexpr int kRounds = 50;
    constexpr int kRoundsAtATime = 5;
    int booksAdded = 0;
    int authorsAdded = 0;
    for (int wave = 0; wave < kRounds; wave += kRoundsAtATime) {
        // Held in unique_ptr so each QProcess keeps one address while its vector grows.
        std::vector<std::unique_ptr<QProcess>> books, authors;
        QProcess listing;
        for (int round = wave; round < wave + kRoundsAtATime; ++round) {
            start(*books.emplace_back(std::make_unique<QProcess>()),
                  {QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Book %1").arg(round)});
            start(*authors.emplace_back(std::make_unique<QProcess>()),
                  {QStringLiteral("add-author"), QStringLiteral("Author %1").arg(round)});
        }
        start(listing, {QStringLiteral("books"), QStringLiteral("Mia")});
        // The listing is waited for first, while the writers may still be running beside it.
        EXPECT_EQ(finish(listing).exitCode, 0);
        for (auto *runs : {&books, &authors}) {
            for (const auto &process : *runs) {
                const CliRun run = finish(*process);
                // A run may fail only with a single line; any failure lowers a count, which then
                // falls short of kRounds below.
                EXPECT_TRUE(run.exitCode == 0 || run.err.count(u'\n') == 1) << qPrintable(run.err);
                (runs == &books ? booksAdded : authorsAdded) += run.exitCode == 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(booksAdded, kRounds);
    EXPECT_EQ(authorsAdded, kRounds);
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("Mia")}).out.count(u'\n'), booksAdded);
    // One line per author added, plus Mia herself.
    EXPECT_EQ(cli({QStringLiteral("authors")}).out.count(u'\n'), authorsAdded + 1);
}

TEST_F(CliTest, ListingsShowTabsAndLineBreaksEscaped)
{
    // The printed identifier is passed as the author to add-book, so identifiers are accepted
    // where names are.
    const QString authorId = cli({QStringLiteral("add-author"), QStringLiteral("Mia\tRose\nSmith\\")}).out.trimmed();
    const QString bookId = cli({QStringLiteral("add-book"), authorId, QStringLiteral("Sea\nSide")}).out.trimmed();
    // Tab, newline and backslash print as \t, \n and \\, so each author stays on one tab-separated
    // line.
    EXPECT_EQ(cli({QStringLiteral("authors")}).out, authorId + QStringLiteral("\tMia\\tRose\\nSmith\\\\\n"));
    EXPECT_EQ(cli({QStringLiteral("books"), authorId}).out, bookId + QStringLiteral("\tSea\\nSide\t1 page(s)\tcover 1\n"));
}

TEST_F(CliTest, PackageIntoAMissingFolderSaysTheFolderIsMissing)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")});
    for (const QString &missing : {temporary() + QStringLiteral("/nowhere"), temporary() + QStringLiteral("/nowhere/")}) {
        const CliRun run = cli({QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                                QStringLiteral("-o"), missing});
        EXPECT_EQ(run.exitCode, 1);
        // With or without a trailing slash, the message names the folder without it.
        EXPECT_EQ(run.err, QStringLiteral("fablewick-cli: the folder %1 does not exist\n").arg(temporary() + QStringLiteral("/nowhere")));
    }
}

} // namespace
