/*
 * Checks two drawing helpers: BitmapContext, whose live instances form a stack with the newest one
 * returned by current(), and StretchableImage, which fills any rectangle with a picture while
 * keeping its margin caps at their point size. The bitmap tests set the tablet DeviceProfile so
 * that a scale of 0 means the screen's scale. A context must be taken or destroyed before
 * current() falls back to the one below it.
 */
#include "canvas/BitmapContext.h"
#include "canvas/StretchableImage.h"
#include "platform/DeviceProfile.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(GraphicsOperationsTest, BitmapsNestAndTheInnermostIsCurrent)
{
    // This holds only if no earlier test left a context alive.
    EXPECT_EQ(BitmapContext::current(), nullptr);
    BitmapContext outer(QSizeF(10, 10));
    EXPECT_EQ(BitmapContext::current(), &outer);
    {
        BitmapContext inner(QSizeF(4, 4));
        EXPECT_EQ(BitmapContext::current(), &inner);
        // Taking the image pops the context, even though the object lives on until the end of its
        // block.
        inner.takeImage();
        EXPECT_EQ(BitmapContext::current(), &outer);
    }
    {
        // A context destroyed without takeImage also leaves the stack.
        BitmapContext dropped(QSizeF(4, 4));
    }
    EXPECT_EQ(BitmapContext::current(), &outer);
    outer.takeImage();
    EXPECT_EQ(BitmapContext::current(), nullptr);
}

TEST(GraphicsOperationsTest, BitmapsStartTransparentAtTheirScale)
{
    struct Case
    {
        QSizeF points;
        qreal scale;
        QSize pixels;
        qreal ratio;
    };
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    // 2048 / 3 gives 682.67 points, which comes out as 683 pixels. A width reached through the
    // 4000 by 3000 ratio still gives exactly 1536 pixels.
    const Case cases[] = {
        {{10, 5}, 1, {10, 5}, 1},
        {{10, 5}, 0, {20, 10}, 2}, // the screen's scale
        {{2048.0 / 3, 2048}, 1, {683, 2048}, 1},
        {{2048 / (4000.0 / 3000.0), 2048}, 1, {1536, 2048}, 1},
    };
    for (const Case &c : cases) {
        BitmapContext bitmap(c.points, c.scale);
        const QImage image = bitmap.takeImage();
        EXPECT_EQ(image.size(), c.pixels);
        EXPECT_EQ(image.devicePixelRatio(), c.ratio);
        // The corner must be fully transparent, with alpha 0, not opaque black.
        EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    }
}

TEST(GraphicsOperationsTest, DrawingIsInPointsAtTheBitmapScale)
{
    BitmapContext bitmap(QSizeF(10, 10), 3);
    bitmap.painter().fillRect(QRectF(5, 0, 5, 10), Qt::blue);
    const QImage image = bitmap.takeImage();
    // At scale 3 the rectangle that starts at 5 points starts at pixel 15, so column 14 stays
    // transparent and column 15 is blue.
    EXPECT_EQ(image.pixel(14, 15), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 255));
}

// 30 x 30 pixels at scale 1: red 10-pixel corners, green edges, blue middle.
QImage ninePatch()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    QPainter painter(&image);
    for (const QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)})
        painter.fillRect(QRect(corner, QSize(10, 10)), Qt::red);
    painter.fillRect(10, 10, 10, 10, Qt::blue);
    return image;
}

TEST(GraphicsOperationsTest, StretchableImageKeepsItsCaps)
{
    // With 10-point caps on a 100 by 40 target, the corners cover x 0-10 and 90-100 and y 0-10 and
    // 30-40. So (94, 5) lies in a corner, (50, 5) on the stretched top edge, and (12, 12) to (87,
    // 27) in the stretched middle.
    const StretchableImage frame(ninePatch(), QMarginsF(10, 10, 10, 10));
    QImage target(100, 40, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        frame.draw(painter, QRectF(0, 0, 100, 40));
    }
    struct Probe
    {
        QPoint at;
        QRgb color;
    };
    const Probe probes[] = {
        {{5, 5}, qRgb(255, 0, 0)},  {{94, 5}, qRgb(255, 0, 0)},  {{5, 34}, qRgb(255, 0, 0)},
        {{94, 34}, qRgb(255, 0, 0)}, {{50, 5}, qRgb(0, 255, 0)},  {{5, 20}, qRgb(0, 255, 0)},
        {{50, 20}, qRgb(0, 0, 255)}, {{12, 12}, qRgb(0, 0, 255)}, {{87, 27}, qRgb(0, 0, 255)},
    };
    for (const Probe &probe : probes)
        EXPECT_EQ(target.pixel(probe.at), probe.color) << probe.at.x() << "," << probe.at.y();
}

TEST(GraphicsOperationsTest, StretchableImageCapsShrinkInASmallTarget)
{
    QImage scaled = ninePatch();
    scaled.setDevicePixelRatio(2); // caps of 5 points
    // The image is 15 by 15 points. The target is 8 wide, too narrow for two 5-point caps, so the
    // caps shrink and (6, 38) still lands in the bottom-right corner.
    const StretchableImage frame(scaled, QMarginsF(5, 5, 5, 5));
    QImage target(8, 40, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        frame.draw(painter, QRectF(0, 0, 8, 40));
    }
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(6, 38), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 20), qRgb(0, 255, 0));
}

} // namespace
