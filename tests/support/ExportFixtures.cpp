#include "support/ExportFixtures.h"

#include "export/NarrationFileWriter.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace fwtest {

bool writeToneRecording(const QString &path, double seconds, double frequency)
{
    constexpr int rate = NarrationFileWriter::sampleRate;
    std::vector<qint16> samples(size_t(std::llround(seconds * rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(16384 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate)));
    NarrationFileWriter writer;
    return writer.open(path) && writer.write(samples.data(), qsizetype(samples.size())) && writer.finish();
}

std::shared_ptr<StoryBook> ExportStore::makeBook(const QString &authorName, const QString &title,
                                                 const QList<std::optional<double>> &narrations, int cover)
{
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

} // namespace fwtest
