/*
 * Runs ExportJob for each export kind on this thread's event loop and checks how it ends:
 * cancelled, unable to write, or finished with warnings for parts it could not read. finish starts
 * a job, turns the loop through a QSignalSpy until finished arrives, and then returns the job's
 * ExportResult. Helpers read per-thread nice values from /proc and getpriority to show that the
 * export's threads run below the calling thread. lastPicture pulls the back page out of each kind
 * of output with an external tool.
 */
#include "export/ExportJob.h"
#include "platform/Paths.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

using Kind = ExportJob::Kind;

class ExportJobTest : public fwtest::ExportStore
{
protected:
    // Runs the job to its end while this thread's event loop turns.
    static ExportResult finish(ExportJob &job)
    {
        // The spy connects before start() so that a finished signal emitted during start itself is
        // not missed. wait turns the event loop for up to 60 seconds.
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        EXPECT_TRUE(finished.wait(60000));
        return job.result();
    }

    static QStringList filesUnder(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

TEST_F(ExportJobTest, CancelledAtPageThreeOfTwelveLeavesNoFile)
{
    // Twelve pages plus the back page make the 13 steps that every progress report must give as
    // its total.
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Long"), QList<std::optional<double>>(12, 1.0));
    const int poolSize = QThreadPool::globalInstance()->maxThreadCount();
    for (const Kind kind : {Kind::Movie, Kind::PDF, Kind::ImageSequence}) {
        ExportJob job(*book, kind);
        QList<int> told;
        QObject::connect(&job, &ExportJob::progressChanged, [&](int done, int total) {
            told.append(done);
            EXPECT_EQ(total, 13);
            // Cancelling from the progress slot at page 3 lets at most the page already under way
            // finish, so the last report may be no higher than 4.
            if (done == 3)
                job.cancel();
        });
        const ExportResult result = finish(job);
        EXPECT_FALSE(result.succeeded);
        EXPECT_TRUE(result.path.isEmpty());
        EXPECT_EQ(result.reason, QStringLiteral("The export was cancelled."));
        // Neither the target file nor any file in the kind's working folder may remain.
        EXPECT_FALSE(QFile::exists(job.targetPath())) << qPrintable(job.targetPath());
        EXPECT_EQ(filesUnder(ExportJob::workingFolder(kind)), QStringList());
        ASSERT_FALSE(told.isEmpty());
        EXPECT_LE(told.back(), 4) << "no page is written after the one being written when cancelled";
        // The pool's thread limit must be back to its value from before the exports.
        EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), poolSize)
            << "the threads added to Qt's pool for the pages are taken away again";
    }
}

TEST_F(ExportJobTest, FailsWithAReasonAndNoPathWhenItCannotWrite)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Nowhere"), {std::nullopt});
    // A regular file where the temporary folder should be: nothing can be
    // created inside it, not even by root.
    const QString blocker = temporary() + QStringLiteral("/file");
    writeText(blocker, "a file where a folder should be");
    // With the temporary folder pointed at a regular file, no export folder beneath it can be
    // created.
    Paths::setTemporaryFolder(blocker);
    // Movie, PDF and picture exports fail at their per-kind working folders, named mp4, pdf and
    // zip. The book package fails when creating its file, so its reason carries the system's error
    // text.
    const QString folderReason = QStringLiteral("The export folder %1/org.fablewick.Fablewick/%2 could not be created.");
    const struct {
        Kind kind;
        QString reason;
    } cases[] = {
        {Kind::Movie, folderReason.arg(blocker, QStringLiteral("mp4"))},
        {Kind::PDF, folderReason.arg(blocker, QStringLiteral("pdf"))},
        {Kind::ImageSequence, folderReason.arg(blocker, QStringLiteral("zip"))},
        {Kind::BookPackage,
         QStringLiteral("The book package could not be written (cannot create a file in %1: Not a directory).").arg(blocker)},
    };
    for (const auto &c : cases) {
        ExportJob job(*book, c.kind);
        const ExportResult result = finish(job);
        EXPECT_FALSE(result.succeeded);
        EXPECT_TRUE(result.path.isEmpty());
        EXPECT_EQ(result.reason, c.reason);
    }
}

TEST_F(ExportJobTest, FinishesPastWhatCannotBeReadAndNamesThePages)
{
    // Four pages are damaged in different ways below. Page 1 loses a sticker's file, page 2 loses
    // its background's picture folder, page 3 gets an overwritten meta file, and page 4 gets a
    // recording replaced by text.
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Torn"), {1.0, std::nullopt, std::nullopt, 1.0});
    QImage sticker(40, 40, QImage::Format_ARGB32);
    sticker.fill(Qt::red);
    const auto item = book->pages()[0]->addImageWithAImage(sticker);
    ASSERT_TRUE(QFile::remove(item->resolvedImagePath()));
    book->pages()[1]->setCurrentBgImageWithImage(sticker);
    ASSERT_TRUE(QDir(book->pages()[1]->imagesFolderPath()).removeRecursively());
    writeText(book->pages()[2]->metaPath(), "not a page");
    writeText(book->pages()[3]->recordingPath(), "not a recording");

    const QStringList pictures = {
        QStringLiteral("Page 1: a picture could not be read and is left out"),
        QStringLiteral("Page 2: the background picture could not be read and is left out"),
        QStringLiteral("Page 3: the page could not be read and is shown empty"),
    };
    const struct {
        Kind kind;
        QStringList warnings;
    } cases[] = {
        {Kind::Movie, pictures + QStringList{QStringLiteral("Page 4: the narration could not be read, the page is silent")}},
        {Kind::PDF, pictures},
        {Kind::ImageSequence, pictures},
    };
    for (const auto &c : cases) {
        ExportJob job(*book, c.kind);
        const ExportResult result = finish(job);
        EXPECT_TRUE(result.succeeded) << qPrintable(result.reason);
        EXPECT_TRUE(QFile::exists(result.path));
        EXPECT_EQ(result.warnings, c.warnings);
    }
}

// The nice value of one thread of this process (Linux keeps one a thread).
int niceOf(id_t thread)
{
    // getpriority can legitimately return -1, so errno is cleared first and checked afterwards. A
    // failed lookup, such as for a thread that has already exited, reports the lowest int so it
    // never wins a maximum.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    return errno == 0 ? nice : std::numeric_limits<int>::min();
}

int highestNiceOfThisProcess()
{
    int highest = std::numeric_limits<int>::min();
    // Each entry under /proc/self/task is a thread id of this process. The maximum over them is
    // the nice value of the least favoured thread.
    for (const QString &thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        highest = std::max(highest, niceOf(id_t(thread.toInt())));
    return highest;
}

TEST_F(ExportJobTest, RunsBesideTheEventLoopBelowItsPriorityAndLeavesTheBooksPageObjectsAlone)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Open"), {std::nullopt, std::nullopt, std::nullopt});
    const StoryBook::PageList open = book->pages();
    const int windowNice = niceOf(id_t(gettid()));
    ExportJob job(*book, Kind::Movie);
    int turns = 0;
    int exportNice = windowNice;
    QTimer ticker;
    // Every 5 ms tick proves the event loop is turning. It also samples the highest nice of any
    // thread, which rises above the window's value only if some thread runs at a lower priority.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++turns;
        exportNice = std::max(exportNice, highestNiceOfThisProcess());
    });
    ticker.start(5);
    const ExportResult result = finish(job);
    EXPECT_TRUE(result.succeeded) << qPrintable(result.reason);
    EXPECT_GT(turns, 3) << "the event loop turned while the movie was written";
    // The page list must hold the same page objects as before the export.
    EXPECT_EQ(book->pages(), open);
    // A test run at the lowest priority already leaves nothing to give.
    if (windowNice < 19) {
        EXPECT_GT(exportNice, windowNice) << "the export's threads give way to the window's";
    }
    // The calling thread's own priority must be unchanged after the export.
    EXPECT_EQ(niceOf(id_t(gettid())), windowNice);
}

// The last picture of an exported file (the back page), as a viewer shows it.
QImage lastPicture(ExportJob::Kind kind, const QString &path, const QString &scratch)
{
    const QString picture = scratch + QStringLiteral("/last.png");
    QProcess tool;
    switch (kind) {
    case Kind::Movie:
        // Every keyframe (one a page) written over the same file: the last stays.
        tool.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-skip_frame", "nokey", "-i", path, "-fps_mode",
                                              "passthrough", "-update", "1", picture});
        break;
    case Kind::PDF:
        // Page 2 is the back page of a one-page book. Rendering at 18 dpi keeps the image small,
        // and -singlefile writes last.png without a page suffix.
        tool.start(QStringLiteral("pdftoppm"), {"-f", "2", "-l", "2", "-r", "18", "-png", "-singlefile", path,
                                                 scratch + QStringLiteral("/last")});
        break;
    case Kind::ImageSequence:
        // Streams the back page's JPEG to standard output and decodes it in memory.
        tool.start(QStringLiteral("unzip"), {"-p", path, "last.jpg"});
        tool.waitForFinished(60000);
        return QImage::fromData(tool.readAllStandardOutput(), "JPEG");
    // These kinds have no back page and return a null image, which the transparency test never
    // requests.
    case Kind::BookPackage:
    case Kind::Epub: // no back page
        return {};
    }
    tool.waitForFinished(60000);
    return QImage(picture);
}

TEST_F(ExportJobTest, TransparentAreasShowWhiteInEveryFormat)
{
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Bare"), {std::nullopt});
    book->setCoverColor(std::nullopt); // the back page has no backdrop: fully transparent
    for (const Kind kind : {Kind::Movie, Kind::PDF, Kind::ImageSequence}) {
        ExportJob job(*book, kind);
        const ExportResult result = finish(job);
        ASSERT_TRUE(result.succeeded) << qPrintable(result.reason);
        const QImage back = lastPicture(kind, result.path, temporary());
        ASSERT_FALSE(back.isNull()) << int(kind);
        const QColor middle = back.pixelColor(back.width() / 2, back.height() / 2);
        // Transparency shown as white means even the darkest channel at the centre reaches at
        // least 250 of 255.
        EXPECT_GE(std::min({middle.red(), middle.green(), middle.blue()}), 250) << int(kind);
    }
}

} // namespace
