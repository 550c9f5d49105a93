/*
 * Runs the tool's export on a store built through the tool itself and checks what it writes to
 * standard error. A page whose narration cannot be read should give progress lines plus one
 * warning. A temporary folder that cannot be used should give a single line prefixed with the
 * tool's name. Each run receives FABLEWICK_TMP from the caller, so one run can point it at a
 * regular file.
 */
#include "TestPaths.h"
#include "support/TempStore.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace {

// fablewick-cli export, run as a teacher runs it, with the temporary folder
// given by FABLEWICK_TMP.
class CliExportTest : public fwtest::TempStore
{
protected:
    struct Run {
        int exitCode = -1;
        QString out;
        QStringList errLines;
    };

    Run cli(const QStringList &arguments, const QString &temporaryFolder)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_TMP"), temporaryFolder);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(FABLEWICK_CLI_PATH), QStringList{QStringLiteral("--data"), documents()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
    }

    // The only page of the only book.
    QString pageFolder() const
    {
        // A page's data.plist lies exactly four separators below the data folder; the first such
        // file found is taken.
        QDirIterator pages(dataFolder(), {QStringLiteral("data.plist")}, QDir::Files, QDirIterator::Subdirectories);
        while (pages.hasNext()) {
            const QString file = pages.next();
            if (file.count(u'/') - dataFolder().count(u'/') == 4) // author/book/page/data.plist
                return QFileInfo(file).path();
        }
        return {};
    }
};

TEST_F(CliExportTest, TellsWhatWasLeftOutAndWhyAnExportFailedInItsOwnWords)
{
    cli({QStringLiteral("add-author"), QStringLiteral("Mia")}, temporary());
    cli({QStringLiteral("add-book"), QStringLiteral("Mia"), QStringLiteral("Sea")}, temporary());
    ASSERT_FALSE(pageFolder().isEmpty());
    // Bytes that are not audio are put under the page's recording name, so the export has to drop
    // the narration and warn.
    writeText(pageFolder() + QStringLiteral("/recording.m4a"), "not a recording");

    const Run exported = cli({QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("Sea")}, temporary());
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.errLines, QStringList({"page 1 of 2", "page 2 of 2",
                                              "Page 1: the narration could not be read, the page is silent"}))
        << "progress and the warning, nothing from the encoders";

    // A regular file given as the temporary folder makes creating the export folder beneath it
    // fail.
    const QString blocker = temporary() + QStringLiteral("/file");
    writeText(blocker, "a file where a folder should be");
    const Run failed = cli({QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("Sea"),
                            QStringLiteral("--format"), QStringLiteral("pdf")}, blocker);
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(failed.out.isEmpty());
    // The line names the full folder path the tool tried to create under the given temporary
    // folder.
    EXPECT_EQ(failed.errLines, QStringList({QStringLiteral("fablewick-cli: The export folder %1/org.fablewick.Fablewick/pdf "
                                                           "could not be created.").arg(blocker)}));
}

} // namespace
