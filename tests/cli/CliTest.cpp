#include "support/TempStore.h"
#include "support/ZipFixture.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliTest : public fwtest::TempStore
{
protected:
    CliRun cli(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_TMP"), temporary());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(FABLEWICK_CLI_PATH), QStringList{QStringLiteral("--data"), documents()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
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
    EXPECT_TRUE(authors.out.indexOf(QLatin1String("\tleo")) < authors.out.indexOf(QLatin1String("\tMia Rose")));

    const CliRun books = cli({QStringLiteral("books"), QStringLiteral("MIA ROSE")});
    EXPECT_EQ(books.out, bookId + QStringLiteral("\tThe Sea\t1 page(s)\tcover 3\n"));

    const CliRun exported = cli({QStringLiteral("export-package"), QStringLiteral("Mia Rose"), QStringLiteral("the sea"),
                              QStringLiteral("-o"), temporary()});
    ASSERT_EQ(exported.exitCode, 0) << qPrintable(exported.err);
    const QString package = exported.out.trimmed();
    EXPECT_EQ(QFileInfo(package).fileName(), bookId + QStringLiteral(".fablewick"));

    const CliRun imported = cli({QStringLiteral("import-package"), QStringLiteral("leo"), package});
    ASSERT_EQ(imported.exitCode, 0) << qPrintable(imported.err);
    EXPECT_EQ(cli({QStringLiteral("books"), QStringLiteral("leo")}).out, books.out);
}

TEST_F(CliTest, ExportsReportProgressAndPrintThePath)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")});
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")});
    const struct {
        const char *format;
        const char *suffix;
    } cases[] = {{"movie", ".mp4"}, {"pdf", ".pdf"}, {"images", ".zip"}};
    for (const auto &c : cases) {
        const CliRun run = cli({QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                                QStringLiteral("--format"), QString::fromLatin1(c.format)});
        ASSERT_EQ(run.exitCode, 0) << c.format << qPrintable(run.err);
        const QString path = run.out.trimmed();
        EXPECT_TRUE(path.startsWith(temporary())) << qPrintable(path);
        EXPECT_TRUE(path.endsWith(QStringLiteral("Mia_Sea") + QLatin1String(c.suffix))) << qPrintable(path);
        EXPECT_GT(QFileInfo(path).size(), 0) << c.format;
        // One front page and the back page.
        EXPECT_EQ(run.err, QStringLiteral("page 1 of 2\npage 2 of 2\n")) << c.format;
    }
}

TEST_F(CliTest, MistakesGiveOneLineAndAFailingStatus)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Sam")});
    cli({QStringLiteral("add-author"), QStringLiteral("sam")});
    const QString badPackage = temporary() + QStringLiteral("/ABC.fablewick");
    {
        ZipFixture zip(badPackage);
        zip.add(QStringLiteral("XYZ/data.plist"), "x");
    }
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
    };
    for (const QStringList &arguments : mistakes) {
        const CliRun run = cli(arguments);
        EXPECT_NE(run.exitCode, 0) << qPrintable(arguments.join(u' '));
        EXPECT_EQ(run.err.count(u'\n'), 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("fablewick-cli: "))) << qPrintable(run.err);
    }
    cli({QStringLiteral("add-author"), QStringLiteral("Leo")});
    const CliRun refused = cli({QStringLiteral("import-package"), QStringLiteral("Leo"), badPackage});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QLatin1String("does not match"))) << qPrintable(refused.err);
}

TEST_F(CliTest, EveryCommandHasHelp)
{
    const CliRun help = cli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *command : {"authors", "books", "add-author", "add-book", "export-package", "import-package", "export"}) {
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(command))) << command;
        const CliRun commandHelp = cli({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(commandHelp.exitCode, 0) << command;
        EXPECT_TRUE(commandHelp.out.contains(QLatin1String("Usage:"))) << command;
    }
}

} // namespace
