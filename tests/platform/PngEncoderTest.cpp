/*
 * Checks that PngEncoder's quick encoder yields files whose decoded pixels equal those of the same
 * image saved through Qt's own PNG writer. Both files are decoded by Qt and converted to
 * straight-alpha ARGB32 before the comparison, so the two writers may store different PNG pixel
 * formats and still agree. The cases cover premultiplied, straight and opaque input, antialiased
 * text and a single pixel.
 */
#include "platform/PngEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

QImage decoded(const QByteArray &file)
{
    return QImage::fromData(file, "PNG").convertToFormat(QImage::Format_ARGB32);
}

QByteArray writtenByQt(const QImage &image)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return file;
}

// Text on a clear ground, soft edges and all.
QImage textPicture()
{
    // Antialiasing gives the letters partly transparent edge pixels, not only fully clear or fully
    // opaque ones.
    QImage image(300, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(60);
    painter.setFont(font);
    painter.setPen(QColor(230, 40, 40));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Élise"));
    return image;
}

QImage gradient(QImage::Format format)
{
    // Each channel varies with position. Alpha is (3x + y) mod 256, which runs from 0 to 236 over
    // the 64x48 image, so many partial transparency levels are covered.
    QImage image(64, 48, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256, (x * 3 + y) % 256));
    }
    return image;
}

// Whatever the picture, the quick file shows the pixels Qt's own file shows.
TEST(PngEncoderTest, DecodesToThePixelsQtsWriterKeeps)
{
    const struct {
        const char *what;
        QImage image;
    } cases[] = {
        {"text on a clear ground", textPicture()},
        {"premultiplied, every alpha", gradient(QImage::Format_ARGB32_Premultiplied)},
        {"straight alpha", gradient(QImage::Format_ARGB32)},
        {"opaque", gradient(QImage::Format_RGB32)},
        {"one pixel", gradient(QImage::Format_ARGB32).copy(3, 3, 1, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray quick = PngEncoder::encodeQuickly(c.image);
        ASSERT_FALSE(quick.isEmpty());
        EXPECT_EQ(decoded(quick), decoded(writtenByQt(c.image)));
        EXPECT_EQ(decoded(quick).size(), c.image.size());
    }
    // A null image gives no bytes rather than a file.
    EXPECT_TRUE(PngEncoder::encodeQuickly(QImage()).isEmpty());
}

} // namespace
