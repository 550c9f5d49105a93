#include "canvas/DevicePixels.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Half-transparent noise, so that a pixel copied one off or blended twice
// shows.
QImage noise(QSize pixels, qreal pixelsPerPoint)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = int(random.bounded(256));
            picture.setPixel(x, y, qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                                      int(random.bounded(256)), alpha)));
        }
    }
    picture.setDevicePixelRatio(pixelsPerPoint);
    return picture;
}

QImage grey(QSize pixels, qreal pixelsPerPoint)
{
    QImage target(pixels, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(90, 120, 150));
    target.setDevicePixelRatio(pixelsPerPoint);
    return target;
}

struct Case {
    const char *name;
    qreal pixelsPerPoint; // of the picture and of the target alike
    QTransform placement; // of the painter's coordinates on the target
    QRectF area;          // drawn, in the painter's coordinates (whole points, as views are exposed)
    bool copied;          // pixel for pixel, or left to the caller
};

// Drawn one for one, the part is exactly what the painter's own smooth
// drawing of the same part gives, clipped alike; a picture that does not
// fall on device pixels is left alone.
TEST(DevicePixelsTest, CopiesExactlyWhatSmoothDrawingGivesWhereThePixelsAlign)
{
    const Case cases[] = {
        {"one pixel per point", 1, QTransform(), QRectF(10, 12, 40, 30), true},
        {"two pixels per point", 2, QTransform(), QRectF(10, 12, 40, 30), true},
        {"moved by whole device pixels", 2, QTransform::fromTranslate(3.5, 7), QRectF(0, 0, 60, 50), true},
        {"an area past the picture's edge", 2, QTransform::fromTranslate(20, 10), QRectF(40, 30, 100, 100), true},
        {"moved by a fraction of a device pixel", 2, QTransform::fromTranslate(0.25, 0), QRectF(0, 0, 60, 50), false},
        {"enlarged", 2, QTransform::fromScale(1.5, 1.5), QRectF(0, 0, 60, 50), false},
        {"turned", 2, QTransform().rotate(10), QRectF(0, 0, 60, 50), false},
    };
    for (const Case &c : cases) {
        const QImage picture = noise((QSizeF(80, 60) * c.pixelsPerPoint).toSize(), c.pixelsPerPoint);
        const QSize targetPixels = (QSizeF(120, 90) * c.pixelsPerPoint).toSize();
        const QRect clip(5, 6, 70, 45);
        const auto paint = [&](const auto &draw) {
            QImage target = grey(targetPixels, c.pixelsPerPoint);
            QPainter painter(&target);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setClipRect(clip);
            painter.setTransform(c.placement);
            draw(painter);
            painter.end();
            return target;
        };
        bool copied = false;
        const QImage direct = paint([&](QPainter &painter) { copied = DevicePixels::drawPart(painter, c.area, picture); });
        EXPECT_EQ(copied, c.copied) << c.name;
        if (!copied) {
            EXPECT_EQ(direct, grey(targetPixels, c.pixelsPerPoint)) << c.name;
            continue;
        }
        const QImage smooth = paint([&](QPainter &painter) {
            const QRectF inside = c.area & QRectF(QPointF(0, 0), picture.deviceIndependentSize());
            painter.drawImage(inside, picture, QRectF(inside.topLeft() * c.pixelsPerPoint,
                                                      inside.size() * c.pixelsPerPoint));
        });
        EXPECT_EQ(direct, smooth) << c.name;
        EXPECT_NE(direct, grey(targetPixels, c.pixelsPerPoint)) << c.name;
    }
}

// The blit lands on the device pixel it is given, whatever scale and offset
// the painter has, and blends over what is there.
TEST(DevicePixelsTest, BlitsOntoTheDevicePixelItIsGiven)
{
    QImage target = grey(QSize(40, 40), 2);
    QImage spot(3, 2, QImage::Format_ARGB32_Premultiplied);
    spot.fill(qPremultiply(qRgba(255, 0, 0, 128)));
    {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(1.25, 3);
        painter.rotate(30);
        DevicePixels::blit(painter, QPoint(7, 9), spot);
    }
    const QRgb blended = target.pixel(7, 9);
    EXPECT_GT(qRed(blended), 150);
    EXPECT_EQ(qBlue(blended), 75);
    EXPECT_EQ(target.pixel(9, 10), blended);
    EXPECT_EQ(target.pixel(6, 9), target.pixel(0, 0));
    EXPECT_EQ(target.pixel(10, 9), target.pixel(0, 0));
    EXPECT_EQ(target.pixel(7, 11), target.pixel(0, 0));
    EXPECT_EQ(DevicePixels::covered(QPainter(&target), QRectF(1.2, 1.5, 2, 2)), QRect(2, 3, 5, 4));
}

} // namespace
