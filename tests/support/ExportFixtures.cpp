/*
 * Helpers shared by the export tests: a synthetic narration file, a way to run an outside tool and
 * check its exit, a store helper that builds a book page by page, and where a tablet page lands in
 * an exported frame.
 */
#include "support/ExportFixtures.h"

#include "export/NarrationFileWriter.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace fwtest {

bool writeToneRecording(const QString &path, double seconds, double frequency)
{
    constexpr int rate = NarrationFileWriter::sampleRate;
    // The tone has round(seconds × rate) samples of a sine at half of full 16-bit scale (16384 of
    // 32767). Writing stops at the first step that fails.
    std::vector<qint16> samples(size_t(std::llround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(16384 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate)));
    NarrationFileWriter writer;
    return writer.open(path) && writer.write(samples.data(), qsizetype(samples.size())) && writer.finish();
}

std::shared_ptr<StoryBook> ExportStore::makeBook(const QString &authorName, const QString &title,
                                                 const QList<std::optional<double>> &narrations, int cover)
{
    // Each call adds a new author and makes it the fixture's author, so books from several calls
    // belong to different authors.
    author = root().addUserWithAName(authorName, QImage());
    auto book = author->addBookWithTitle(title, cover);
    for (qsizetype i = 0; i < narrations.size(); ++i) {
        auto page = book->addPageWithTitle(QStringLiteral("Page %1").arg(i + 1));
        if (narrations[i]) {
            EXPECT_TRUE(writeToneRecording(page->recordingPath(), *narrations[i]));
        }
    }
    return book;
}

QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to a minute; the output is returned even when the exit code fails the test.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << " " << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

QRectF tabletPageInFrame(QSize frame)
{
    constexpr QSizeF tabletPage(1024, 678);
    // About 1.448 pixels per point: a 1024 x 678 page is drawn about 1483 x 982, so in a 1920 x
    // 1080 frame it starts near (218.6, 49.1).
    const qreal pixelsPerPoint = 1080.0 / 1356.0 * 2 / 1.1;
    const QSizeF drawn = tabletPage * pixelsPerPoint;
    return {QPointF((frame.width() - drawn.width()) / 2, (frame.height() - drawn.height()) / 2), drawn};
}

} // namespace fwtest
