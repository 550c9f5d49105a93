/*
 * Tests ThumbnailCache. thumbnail() answers at once with a kept image or a null one and starts
 * decoding; deliver() hands over a kept image at once or calls back later; thumbnailReady reports
 * finished decodings; decodingCount(), keptCount() and setMemoryLimit() are also checked. HeldLook
 * wraps the fitted look, counts its decodings and, when holding, blocks the decoding thread on two
 * semaphores after the file is read. This lets a test change the file, or delete a receiver, in
 * the middle of a decoding. Each test writes BMPs into a temporary folder and waits with
 * ASSERT_EVENTUALLY until no decoding is running.
 */
#include "shell/ThumbnailCache.h"
#include "support/Eventually.h"

#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// The size thumbnails are asked for; the 64x48 source is larger in both directions and has a 4:3
// aspect.
constexpr QSize kShown(32, 32);
constexpr QSize kPicture(64, 48);

// A fitted look that counts its decodings and, while holding, keeps each one
// waiting, its file already read, until the test lets it go.
struct HeldLook {
    struct State {
        // Counts every call to the look, held or not.
        std::atomic<int> decodes{0};
        std::atomic<bool> holding{false};
        // The decoding releases entered once it reaches the hold and then blocks on released until
        // the test lets it go.
        QSemaphore entered;
        QSemaphore released;
    };
    // The look's lambda copies this shared_ptr, so the state stays alive for as long as a decoding
    // holds the lambda, even after the HeldLook itself is gone.
    std::shared_ptr<State> state = std::make_shared<State>();

    ThumbnailCache::Look look() const
    {
        return {QStringLiteral("held"), [shared = state](const QString &path, QSize size) {
                    ++shared->decodes;
                    // The file is decoded before the hold, so any change made while held comes
                    // after the old pixels have already been read.
                    const QImage thumbnail = ThumbnailCache::fitted().make(path, size);
                    if (shared->holding) {
                        shared->entered.release();
                        shared->released.acquire();
                    }
                    return thumbnail;
                }};
    }
    // Waits until a decoding is held, runs change, then lets every decoding go.
    bool changeWhileHeld(const std::function<void()> &change) const
    {
        // Gives up after five seconds if no decoding reaches the hold.
        if (!state->entered.tryAcquire(1, 5000))
            return false;
        change();
        // Holding is cleared before the single release, so the held decoding goes on and any later
        // decoding passes the hold without waiting.
        state->holding = false;
        state->released.release();
        return true;
    }
};

// A BMP of one size always has the same length, so a new colour alone keeps
// the file's size.
void writePicture(const QString &path, QSize size, const QColor &colour)
{
    // A fixed RGB32 format at a given size always encodes to the same BMP length.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // ASSERT in a void helper returns only from the helper; the calling test goes on, but the
    // failure is still recorded.
    ASSERT_TRUE(picture.save(path, "BMP"));
}

void setModified(const QString &path, const QDateTime &modified)
{
    // The file is opened for writing so that setFileTime can change its modification time.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QColor centreOf(const QImage &image)
{
    // A null image gives an invalid QColor, matching the invalid colour the case table uses for
    // "null".
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

enum class Change { None, Size, ModificationTime };
enum class When { AfterReady, WhileDecoding };

struct Case {
    const char *name;
    Change change;
    When when;
    QSize askedAgain;
    QColor shownAtOnce; // what the second request answers before decoding (invalid: null)
    QColor final;
    // decodes is the HeldLook count expected at the end, and readies the number of thumbnailReady
    // signals expected for this path.
    int decodes;
    int readies;
};

class ThumbnailCacheTest : public ::testing::Test
{
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("picture.bmp")); }

    // Rewrites the picture in blue, changing only its size or only its
    // modification time as far as the cache can tell.
    void change(Change what)
    {
        // The old time and size are read before rewriting, so each change can alter exactly one of
        // the two.
        const QDateTime modified = QFileInfo(path()).lastModified();
        const qint64 size = QFileInfo(path()).size();
        if (what == Change::Size) {
            // Doubling the picture changes the file's length; putting the old time back leaves
            // size as the only difference.
            writePicture(path(), kPicture * 2, Qt::blue);
            setModified(path(), modified);
            ASSERT_NE(QFileInfo(path()).size(), size);
        } else if (what == Change::ModificationTime) {
            // Same dimensions, so the same length; only the time moves, one hour later.
            writePicture(path(), kPicture, Qt::blue);
            setModified(path(), modified.addSecs(3600));
            ASSERT_EQ(QFileInfo(path()).size(), size);
        }
    }

    // Declared before m_cache, so the folder outlives the cache, which is destroyed first.
    QTemporaryDir m_folder;
    ThumbnailCache m_cache;
};

TEST_F(ThumbnailCacheTest, KeepsAThumbnailUntilItsFileChanges)
{
    const QColor none;
    const Case cases[] = {
        {"hit", Change::None, When::AfterReady, kShown, Qt::red, Qt::red, 1, 1},
        {"miss: another size", Change::None, When::AfterReady, kShown / 2, none, Qt::red, 2, 2},
        {"stale by size", Change::Size, When::AfterReady, kShown, Qt::red, Qt::blue, 2, 2},
        {"stale by modification time", Change::ModificationTime, When::AfterReady, kShown, Qt::red, Qt::blue, 2, 2},
        // The old pixels were read; the one ready signal carries the new ones.
        {"size changed while decoding", Change::Size, When::WhileDecoding, kShown, none, Qt::blue, 2, 1},
        {"time changed while decoding", Change::ModificationTime, When::WhileDecoding, kShown, none, Qt::blue, 2, 1},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each row starts from an empty cache and a red file dated an hour ago, so the one-hour
        // time change lands at the present rather than in the future.
        m_cache.clear();
        writePicture(path(), kPicture, Qt::red);
        setModified(path(), QDateTime::currentDateTime().addSecs(-3600));
        const HeldLook held;
        int readies = 0;
        // Counts only readies for this path; the connection is dropped at the end of the row so
        // rows do not add up.
        const QMetaObject::Connection heard = QObject::connect(
            &m_cache, &ThumbnailCache::thumbnailReady,
            [&](const QString &readyPath) { readies += readyPath == path() ? 1 : 0; });

        // Holding is set before the first request so that request's own decoding is the one held.
        held.state->holding = test.when == When::WhileDecoding;
        // Nothing is kept yet, so the first request answers null and starts a decoding.
        EXPECT_TRUE(m_cache.thumbnail(path(), kShown, held.look()).isNull()) << "nothing kept yet";
        if (test.when == When::WhileDecoding) {
            ASSERT_TRUE(held.changeWhileHeld([&] { change(test.change); }));
        }
        ASSERT_EVENTUALLY(m_cache.decodingCount() == 0);
        // In AfterReady rows the red thumbnail is kept before the file changes; asking again
        // returns the kept image at once, stale or not, or null for another size, and a new
        // decoding starts.
        if (test.when == When::AfterReady) {
            change(test.change);
            EXPECT_EQ(centreOf(m_cache.thumbnail(path(), test.askedAgain, held.look())), test.shownAtOnce);
            ASSERT_EVENTUALLY(m_cache.decodingCount() == 0);
        }

        QObject receiver;
        QColor handedOver;
        // Every decoding has finished, so a fresh thumbnail is kept and the callback runs inside
        // deliver().
        m_cache.deliver(path(), test.askedAgain, held.look(), &receiver,
                        [&](const QImage &thumbnail) { handedOver = centreOf(thumbnail); });
        EXPECT_EQ(handedOver, test.final) << "a fresh thumbnail is kept and handed over at once";
        // For "size changed while decoding": the held decoding read red, the change made it stale,
        // and one more decoding gives 2 decodes but only 1 ready, carrying blue.
        EXPECT_EQ(held.state->decodes, test.decodes);
        EXPECT_EQ(readies, test.readies);
        QObject::disconnect(heard);
    }
}

TEST_F(ThumbnailCacheTest, DeliversOnlyToReceiversStillThere)
{
    writePicture(path(), kPicture, Qt::red);
    const HeldLook held;
    held.state->holding = true;
    auto *gone = new QObject;
    QObject staying;
    bool deliveredToGone = false;
    QColor deliveredToStaying;
    // Two receivers ask for the same path and size while the decoding is held; both are served by
    // one decoding.
    m_cache.deliver(path(), kShown, held.look(), gone, [&](const QImage &) { deliveredToGone = true; });
    m_cache.deliver(path(), kShown, held.look(), &staying,
                    [&](const QImage &thumbnail) { deliveredToStaying = centreOf(thumbnail); });
    // The first receiver is deleted while the decoding is held, before any result exists, so its
    // callback must never run.
    ASSERT_TRUE(held.changeWhileHeld([&] { delete gone; }));
    ASSERT_EVENTUALLY(deliveredToStaying.isValid());
    EXPECT_EQ(deliveredToStaying, QColor(Qt::red));
    EXPECT_FALSE(deliveredToGone);
    EXPECT_EQ(held.state->decodes, 1) << "one decoding serves every receiver";

    // A kept thumbnail is handed over at once.
    QColor atOnce;
    m_cache.deliver(path(), kShown, held.look(), &staying,
                    [&](const QImage &thumbnail) { atOnce = centreOf(thumbnail); });
    EXPECT_EQ(atOnce, QColor(Qt::red));
}

TEST_F(ThumbnailCacheTest, KeepsNoMorePixelsThanItsLimit)
{
    constexpr int kFiles = 6;
    // Fitting 64x48 into 32x32 keeps the 4:3 aspect, giving 32x24; at 4 bytes a pixel that is 3072
    // bytes.
    const qint64 oneThumbnail = QImage(kShown.width(), kShown.height() * 3 / 4, QImage::Format_RGB32).sizeInBytes();
    // A limit of two and a half thumbnails, 7680 bytes, leaves room for two kept thumbnails but
    // not a third.
    m_cache.setMemoryLimit(oneThumbnail * 2 + oneThumbnail / 2);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        paths.append(m_folder.filePath(QStringLiteral("picture%1.bmp").arg(i)));
        writePicture(paths.last(), kPicture, Qt::green);
        // Each file is asked for and fully decoded before the next, so files are used in order and
        // the earliest ones are evicted first.
        m_cache.thumbnail(paths.last(), kShown, ThumbnailCache::fitted());
        ASSERT_EVENTUALLY(m_cache.decodingCount() == 0);
    }
    EXPECT_EQ(m_cache.keptCount(), 2);
    EXPECT_FALSE(m_cache.thumbnail(paths.last(), kShown, ThumbnailCache::fitted()).isNull()) << "the newest is kept";
    EXPECT_TRUE(m_cache.thumbnail(paths.first(), kShown, ThumbnailCache::fitted()).isNull()) << "the oldest went";
}

} // namespace
