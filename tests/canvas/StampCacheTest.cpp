/*
 * Checks StampCache, which turns one texture into brush stamps for a width and a palette colour.
 * Each stamp's side comes from the width and the current DeviceProfile, it is tinted while keeping
 * the texture's alpha, and it is made once per profile and shared between threads. The fixture
 * builds the cache from a 120 x 120 texture with known pixels. Because DeviceProfile::setCurrent
 * is global, TearDown puts the tablet profile back after every test. The last test checks the
 * stamp the application itself gets through BrushPalette.
 */
#include "canvas/BrushPalette.h"
#include "canvas/StampCache.h"
#include "platform/DeviceProfile.h"
#include "store/StoryPage.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr int opaqueAlpha = 255;
// 40 % of 255 is 102.
constexpr int halfAlpha = 102;

// 120 x 120 pixels: a transparent 20-pixel rim around an opaque grey left
// half and a 40 % grey right half, so stamps of 60 points at scale 2 map it 1:1.
QImage fixtureTexture()
{
    QImage texture(120, 120, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    // Source mode writes the half-transparent grey as given instead of blending it onto the
    // transparent background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(20, 20, 40, 80, QColor(90, 90, 90, opaqueAlpha));
    painter.fillRect(60, 20, 40, 80, QColor(90, 90, 90, halfAlpha));
    return texture;
}

class StampCacheTest : public ::testing::Test
{
protected:
    // The current profile is shared by every test, so restoring the tablet keeps later tests from
    // inheriting a phone.
    void TearDown() override { DeviceProfile::setCurrent(DeviceProfile::tablet()); }
    StampCache cache{fixtureTexture()};
};

TEST_F(StampCacheTest, StampSideFollowsWidthAndDevice)
{
    struct Case
    {
        DeviceProfile profile;
        int width;
        int sidePoints;
    };
    const DeviceProfile smallOldPhone(DeviceProfile::Idiom::Phone, QSizeF(480, 320), 2);
    // Phone sides are the tablet side times contentScaleRatio, truncated rather than rounded: 28.9
    // gives 28 and 3.2 gives 3.
    const Case cases[] = {
        {DeviceProfile::tablet(), 1, 8},       {DeviceProfile::tablet(), 4, 60},
        {DeviceProfile::phoneSmall(), 4, 28}, // 60 x 320 / 664 = 28.9
        {DeviceProfile::phone(), 4, 33},      // 60 x 375 / 664 = 33.9
        {smallOldPhone, 4, 24},               // 60 x (480 - 76) / 1004 = 24.1
        {smallOldPhone, 1, 3},                // 8 x 0.402 = 3.2
    };
    for (const Case &c : cases) {
        DeviceProfile::setCurrent(c.profile);
        const QImage stamp = cache.stamp(c.width, 1);
        EXPECT_EQ(stamp.deviceIndependentSize(), QSizeF(c.sidePoints, c.sidePoints))
            << c.profile.screenWidth() << " width " << c.width;
        // Each of these profiles makes stamps at two pixels per point.
        EXPECT_EQ(stamp.size(), QSize(c.sidePoints, c.sidePoints) * 2);
    }
    DeviceProfile::setCurrent(smallOldPhone);
    // The ratio behind smallOldPhone's sides: screen width less 76, over 1004.
    EXPECT_FLOAT_EQ(StoryPage::contentScaleRatio(), float((480.0 - 76.0) / 1004.0));
}

TEST_F(StampCacheTest, TintedStampKeepsTheTextureAlphaAndTakesTheColour)
{
    // Width 4 on the tablet is 60 points at two pixels per point, 120 pixels, so stamp pixels
    // match texture pixels one to one.
    const QImage stamp = cache.stamp(4, 27).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(stamp.size(), QSize(120, 120));

    // Both points lie in the texture's transparent 20-pixel rim, which tinting must leave
    // transparent.
    EXPECT_EQ(qAlpha(stamp.pixel(5, 60)), 0);
    EXPECT_EQ(qAlpha(stamp.pixel(115, 115)), 0);
    // The opaque half takes palette colour 27 fully; the faint half keeps alpha 102 and that
    // colour within a tolerance of 2.
    EXPECT_EQ(stamp.pixel(40, 60), qRgba(248, 143, 160, opaqueAlpha));
    const QColor faint = stamp.pixelColor(80, 60);
    EXPECT_EQ(faint.alpha(), halfAlpha);
    EXPECT_NEAR(faint.red(), 248, 2);
    EXPECT_NEAR(faint.green(), 143, 2);
    EXPECT_NEAR(faint.blue(), 160, 2);
}

// Tinting with the transparent colour in source-atop mode changes nothing.
TEST_F(StampCacheTest, ColoursOutsideThePaletteLeaveTheTextureUntinted)
{
    // -1 is below the palette and 29 and 1000 are past its end, so each falls back to the plain
    // grey texture.
    for (int color : {-1, 29, 1000}) {
        const QImage stamp = cache.stamp(4, color).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(stamp.size(), QSize(120, 120));
        EXPECT_EQ(stamp.pixel(40, 60), qRgba(90, 90, 90, opaqueAlpha)) << "colour " << color;
        EXPECT_EQ(qAlpha(stamp.pixel(5, 60)), 0) << "colour " << color;
    }
    // Widths 0 and 5 lie outside 1 to 4 and give a null image rather than a stamp.
    EXPECT_TRUE(cache.stamp(0, 1).isNull());
    EXPECT_TRUE(cache.stamp(5, 1).isNull());
}

TEST_F(StampCacheTest, StampsAreMadeOncePerDeviceProfile)
{
    const QImage first = cache.stamp(3, 7);
    // An equal cacheKey means the cached image itself came back, not a new one with the same
    // pixels.
    EXPECT_EQ(cache.stamp(3, 7).cacheKey(), first.cacheKey());
    EXPECT_NE(cache.stamp(3, 8).cacheKey(), first.cacheKey());

    DeviceProfile::setCurrent(DeviceProfile::phoneSmall());
    // A new profile gets a new stamp: width 3 is 24 points on the tablet, times about 0.48 on the
    // small phone, truncated to 11.
    const QImage onPhone = cache.stamp(3, 7);
    EXPECT_NE(onPhone.cacheKey(), first.cacheKey());
    EXPECT_EQ(onPhone.deviceIndependentSize(), QSizeF(11, 11)); // 24 x 0.4819
}

// Export workers draw pages at once: each stamp is still made once, and
// every thread gets that one.
TEST_F(StampCacheTest, ThreadsAskingAtOnceShareEachStamp)
{
    constexpr int threads = 4;
    // Each thread records keys in the same width and colour order, so equal lists mean every
    // thread got the same image for each pair.
    std::vector<std::vector<qint64>> keys(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Each thread writes only its own vector, so the vectors need no lock; they are read only
        // after every thread is joined.
        workers.emplace_back([this, &seen = keys[size_t(t)]] {
            for (int width = 1; width <= 4; ++width) {
                for (int color = 0; color < BrushPalette::colorCount; ++color)
                    seen.push_back(cache.stamp(width, color).cacheKey());
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    for (int t = 1; t < threads; ++t)
        EXPECT_EQ(keys[size_t(t)], keys[0]) << "thread " << t;
}

TEST_F(StampCacheTest, ApplicationStampIsTheTintedPencilTexture)
{
    // TearDown has restored the tablet, so width 4 is 60 points; colour 16 should tint covered
    // pixels with red near 41 and blue near 185.
    const QImage stamp = BrushPalette::getPencilImageForWidth(4, 16);
    ASSERT_EQ(stamp.deviceIndependentSize(), QSizeF(60, 60));
    EXPECT_EQ(BrushPalette::getPencilImageForWidth(4, 16).cacheKey(), stamp.cacheKey());
    const QImage pixels = stamp.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor color = pixels.pixelColor(x, y);
            // Pixels under half alpha are left out because their colour is dominated by the
            // texture's soft edge.
            if (color.alpha() < 128)
                continue;
            ++covered;
            EXPECT_NEAR(color.red(), 41, 2);
            EXPECT_NEAR(color.blue(), 185, 2);
        }
    }
    EXPECT_GT(covered, 0);
    EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
}

} // namespace
