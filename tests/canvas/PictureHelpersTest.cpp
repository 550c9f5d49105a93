/*
 * Checks the picture helpers. Picture reads the EXIF orientation of a JPEG, while pixelSize keeps
 * the stored bitmap and size reports the upright sides. PictureHelpers::rotateImage turns a
 * picture upright at scale 1, bounding its longer side to 2048 pixels, and logs a message and
 * gives a null picture for an orientation it doesn't know. PictureHelpers::scaledImage fills a
 * target size keeping the aspect ratio and cuts what overflows on both sides. Qt's own reader with
 * auto-transform is the reference for what the upright picture should look like.
 */
#include "canvas/Picture.h"
#include "canvas/PictureHelpers.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, const QColor &color)
{
    // The premultiplied format matches what QPainter draws into directly.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A picture whose four quarters differ, so any turn or mirror shows.
QImage quarters(QSize size)
{
    // Top-left red, top-right green, bottom-left blue and bottom-right white, so any turn or
    // mirror moves a colour to another corner.
    QImage image = filled(size, Qt::white);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, w, h, Qt::green);
    painter.fillRect(0, h, w, h, Qt::blue);
    return image;
}

int largestChannelDifference(const QImage &a, const QImage &b)
{
    // Both are converted to one format so that pixel() compares like values. The two pictures must
    // have the same size.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A JPEG file of the picture whose metadata carries an EXIF orientation tag.
QByteArray jpegWithOrientation(const QImage &image, quint16 exifOrientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded by Qt's JPEG writer first; the metadata segment is added to the
    // finished bytes.
    QImageWriter(&buffer, "jpeg").write(image);
    // APP1 "Exif": a big-endian TIFF header and one IFD with the orientation entry.
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                         0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                         char(exifOrientation >> 8), char(exifOrientation & 0xFF), 0, 0, 0, 0, 0, 0};
    // Offset 2 puts the segment straight after the first marker. The tag value goes in high byte
    // first, matching the big-endian header named above.
    jpeg.insert(2, exif, sizeof exif);
    return jpeg;
}

struct OrientationCase
{
    quint16 exifTag;
    PictureOrientation orientation;
};

// Tags 0 and 9 are outside the listed orientations and are expected to fall back to Up.
const OrientationCase orientationCases[] = {
    {1, PictureOrientation::Up},           {3, PictureOrientation::Down},
    {8, PictureOrientation::Left},         {6, PictureOrientation::Right},
    {2, PictureOrientation::UpMirrored},   {4, PictureOrientation::DownMirrored},
    {5, PictureOrientation::LeftMirrored}, {7, PictureOrientation::RightMirrored},
    {0, PictureOrientation::Up},           {9, PictureOrientation::Up},
};

// Every orientation tag a photo file can carry is read from its metadata, and
// the upright picture is the one any picture viewer shows for the file.
TEST(PictureHelpersTest, PhotoFilesComeOutUprightForEveryOrientationTag)
{
    QTemporaryDir folder;
    const QSize stored(64, 48);
    for (const OrientationCase &c : orientationCases) {
        const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(c.exifTag));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpegWithOrientation(quarters(stored), c.exifTag));
        file.close();

        const Picture photo = Picture::fromFile(path);
        EXPECT_EQ(photo.orientation(), c.orientation) << "tag " << c.exifTag;
        // pixelSize stays at the stored 64 by 48 for every tag; only size() reports the upright
        // sides.
        EXPECT_EQ(photo.pixelSize(), stored);

        QImageReader viewer(path);
        viewer.setAutoTransform(true);
        const QImage shown = viewer.read();
        const Picture upright = PictureHelpers::rotateImage(photo);
        EXPECT_EQ(upright.orientation(), PictureOrientation::Up);
        EXPECT_EQ(photo.size(), QSizeF(shown.size())) << "tag " << c.exifTag;
        ASSERT_EQ(upright.pixelSize(), shown.size()) << "tag " << c.exifTag;
        // Up to 2 levels per channel may differ from the reader's own upright picture.
        EXPECT_LE(largestChannelDifference(upright.bitmap(), shown), 2) << "tag " << c.exifTag;
    }
    // Reading from bytes must give the same orientation and upright size as reading from a file.
    const Picture fromData = Picture::fromData(jpegWithOrientation(quarters(stored), 6));
    EXPECT_EQ(fromData.orientation(), PictureOrientation::Right);
    EXPECT_EQ(fromData.size(), QSizeF(48, 64));
}

TEST(PictureHelpersTest, UprightPhotosAreBoundedTo2048PixelsWithoutRounding)
{
    struct Case
    {
        QSize stored;
        PictureOrientation orientation;
        QSizeF size;
        QSize pixels;
    };
    // 4000 by 3000 scales by 2048 / 4000 = 0.512 to 2048 by 1536. 3000 by 2049 tagged LeftMirrored
    // stands as 2049 by 3000 and becomes 2048 × 2049 / 3000 = 1398.78 points, or 1399 pixels. 2048
    // by 1000 and 300 by 200 are already within bounds and keep their size apart from the turn.
    const Case cases[] = {
        {{4000, 3000}, PictureOrientation::Up, {2048, 1536}, {2048, 1536}},
        {{1000, 3000}, PictureOrientation::Up, {2048.0 / 3, 2048}, {683, 2048}},
        {{4000, 3000}, PictureOrientation::Right, {1536, 2048}, {1536, 2048}},
        {{3000, 2049}, PictureOrientation::LeftMirrored, {2048 * 2049.0 / 3000, 2048}, {1399, 2048}},
        {{2048, 1000}, PictureOrientation::Down, {2048, 1000}, {2048, 1000}},
        {{300, 200}, PictureOrientation::Left, {200, 300}, {200, 300}},
    };
    for (const Case &c : cases) {
        const Picture upright = PictureHelpers::rotateImage(Picture(filled(c.stored, Qt::gray), c.orientation));
        // size() keeps the exact fractional width, while pixelSize() is the rounded count.
        EXPECT_DOUBLE_EQ(upright.size().width(), c.size.width()) << c.stored.width() << "x" << c.stored.height();
        EXPECT_DOUBLE_EQ(upright.size().height(), c.size.height()) << c.stored.width() << "x" << c.stored.height();
        EXPECT_EQ(upright.pixelSize(), c.pixels);
        // The upright picture is always at scale 1, whatever size it ends up.
        EXPECT_EQ(upright.scale(), 1.0);
    }
}

// A portrait photo as a camera stores it: a landscape bitmap tagged "right".
TEST(PictureHelpersTest, PhotoTaggedRightIsTurnedAQuarterClockwise)
{
    QImage stored = filled(QSize(4000, 3000), Qt::white);
    // The red square sits at the stored top-left. It ends 204.8 pixels wide after the 0.512
    // scaling, so probes 20 pixels in fall inside it.
    QPainter(&stored).fillRect(0, 0, 400, 400, Qt::red);

    const QImage upright = PictureHelpers::rotateImage(Picture(stored, PictureOrientation::Right)).bitmap();

    ASSERT_EQ(upright.size(), QSize(1536, 2048));
    // A quarter turn clockwise carries the stored top-left to the upright top-right.
    EXPECT_EQ(upright.pixel(1536 - 20, 20), qRgb(255, 0, 0));
    for (const QPoint corner : {QPoint(20, 20), QPoint(20, 2048 - 20), QPoint(1536 - 20, 2048 - 20)})
        EXPECT_EQ(upright.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
}

TEST(PictureHelpersTest, UnknownOrientationIsReportedAndGivesNoPicture)
{
    // static, because the handler below is a lambda without captures and must convert to a plain
    // function pointer.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    // The cast builds a value the test expects rotateImage not to know as an orientation.
    const Picture odd(filled(QSize(10, 10), Qt::red), static_cast<PictureOrientation>(8));
    const Picture result = PictureHelpers::rotateImage(odd);
    // The previous handler is put back before the checks, so later log output goes where it did
    // before.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Invalid image orientation")});
}

TEST(PictureHelpersTest, ScaledImageFillsTheTargetAndCutsTheOverflow)
{
    // 200 x 100 with a black column at x = 60 and a red border column at each side.
    QImage wide = filled(QSize(200, 100), Qt::green);
    {
        QPainter painter(&wide);
        painter.fillRect(60, 0, 1, 100, Qt::black);
        painter.fillRect(0, 0, 10, 100, Qt::red);
        painter.fillRect(190, 0, 10, 100, Qt::red);
    }

    // The height fits at scale 1, so the 200-wide picture overflows by 100 and is drawn at x =
    // -50. The black column at 60 lands on 10, and both red borders are cut off.
    const QImage square = PictureHelpers::scaledImage(Picture(wide), QSizeF(100, 100));

    ASSERT_EQ(square.size(), QSize(100, 100));
    EXPECT_EQ(square.devicePixelRatio(), 1.0);
    EXPECT_EQ(square.pixel(10, 50), qRgb(0, 0, 0)); // drawn at x = -50
    for (const QPoint point : {QPoint(0, 0), QPoint(99, 99), QPoint(0, 99), QPoint(50, 50)})
        EXPECT_EQ(square.pixel(point), qRgb(0, 255, 0)) << point.x() << "," << point.y();

    // 50 by 100 is doubled to 100 by 200 and drawn at y = -50. Pixel (25, 1) reads source (12.5,
    // 25.5) in the red quarter, and (75, 98) reads (37.5, 74) in the white one.
    const QImage tall = PictureHelpers::scaledImage(Picture(quarters(QSize(50, 100))), QSizeF(100, 100));
    EXPECT_EQ(tall.pixel(25, 1), qRgb(255, 0, 0));
    EXPECT_EQ(tall.pixel(75, 98), qRgb(255, 255, 255));
}

} // namespace
