/*
 * Checks PickedPictureLoader against files written into a temporary folder. Each pick either comes
 * back upright at its expected size, or fails with one Failure value and a non-empty reason. The
 * helpers build the byte-level inputs: a BMP header with no pixels, a JPEG with an end marker
 * hidden in its metadata, and a large grey photo. AllocationLimit lowers the image reader's memory
 * allowance for one test so that a 48-megapixel photo has to be decoded scaled. The portrait tests
 * check a square, aspect-filled result at a given screen scale, and that a photo taken in memory
 * matches the same photo read from a file.
 */
#include "TestPaths.h"
#include "canvas/PickedPictureLoader.h"
#include "canvas/PictureHelpers.h"
#include "support/PictureFiles.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Failure = PickedPictureLoader::Failure;
using fwtest::closeColours;
using fwtest::quarterColours;

// These are compared against the averaged quarter colours with a tolerance, so lossy formats can
// still pass.
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);

// The headers of an uncompressed 24-bit BMP of the given size, without its pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    // The 54 bytes start at zero, and any field not set below stays zero.
    QByteArray header(54, '\0');
    char *bytes = header.data();
    // Each row is padded to a multiple of 4 bytes. For a width of 20000 that is (60000 + 3) / 4 *
    // 4 = 60000 bytes, times 10000 rows, plus 54.
    const qint64 fileSize = 54 + qint64(width * 3 + 3) / 4 * 4 * height;
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The size field holds only 32 bits, so larger totals are clamped to its maximum.
    qToLittleEndian<quint32>(quint32(std::min<qint64>(fileSize, 0xFFFFFFFF)), bytes + 2);
    qToLittleEndian<quint32>(54, bytes + 10);
    qToLittleEndian<quint32>(40, bytes + 14);
    qToLittleEndian<qint32>(width, bytes + 18);
    qToLittleEndian<qint32>(height, bytes + 22);
    qToLittleEndian<quint16>(1, bytes + 26);
    qToLittleEndian<quint16>(24, bytes + 28);
    return header;
}

// The JPEG with a metadata segment that holds an end-of-image marker, as an
// embedded thumbnail does.
QByteArray withEndMarkerInMetadata(QByteArray jpeg)
{
    const char segment[] = {'\xFF', '\xE1', 0, 10, 'E', 'x', 'i', 'f', 0, 0, '\xFF', '\xD9'};
    // The segment goes in at offset 2, after the first marker, so it comes before every other
    // segment of the file.
    return jpeg.insert(2, segment, sizeof segment);
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(QStringLiteral(FABLEWICK_TEST_FIXTURES_DIR "/pictures/") + name);
    // A fixture that can't be opened gives empty bytes, so its case fails on the expected values
    // rather than stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A grey 8-bit picture whose quarters are 0, 85 / 170, 255, made row by row
// (painting 48 megapixels would cost more than the test itself).
QImage greyQuarters(QSize size)
{
    // Quarters: top-left 0, top-right 85, bottom-left 170, bottom-right 255. For an odd width the
    // right half gets the extra column.
    QImage image(size, QImage::Format_Grayscale8);
    const int halfWidth = size.width() / 2;
    for (int y = 0; y < size.height(); ++y) {
        const bool bottom = y >= size.height() / 2;
        uchar *row = image.scanLine(y);
        std::memset(row, bottom ? 170 : 0, halfWidth);
        std::memset(row + halfWidth, bottom ? 255 : 85, size.width() - halfWidth);
    }
    return image;
}

// Lowers the reader's memory allowance for one test and puts it back.
class AllocationLimit
{
public:
    // The previous limit is read before the new one is set, so the destructor can put it back. The
    // limit is in megabytes.
    explicit AllocationLimit(int megabytes) : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    // Restoring the limit keeps later tests from decoding under the lowered allowance.
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }

private:
    int m_previous;
};

class PickedPictureLoaderTest : public ::testing::Test
{
protected:
    // Uses EXPECT rather than ASSERT, so the path is still returned when writing fails, and the
    // load of that path then reports the failure.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(fwtest::writeFileBytes(path, bytes)) << path.toStdString();
        return path;
    }

    // The folder and everything written into it are removed when the fixture is destroyed.
    QTemporaryDir folder;
};

void expectQuarters(const QImage &image, const QList<QColor> &expected, int tolerance, const char *name)
{
    // quarterColours is expected to give four colours, in the same quarter order as expected.
    const QList<QColor> found = quarterColours(image);
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_TRUE(closeColours(found[quarter], expected[quarter], tolerance))
            << name << " quarter " << quarter << ": " << found[quarter].name().toStdString() << " instead of "
            << expected[quarter].name().toStdString();
}

TEST_F(PickedPictureLoaderTest, PicksComeUprightOrWithOnePlainReason)
{
    const QImage stored = fwtest::quarterPicture(QSize(64, 48));
    const QByteArray jpeg = fwtest::encodedPicture(stored, "jpeg", 95);
    // Large enough that the cut falls inside the compressed pixels, past the header.
    const QByteArray largerJpeg = fwtest::encodedPicture(fwtest::quarterPicture(QSize(640, 480)), "jpeg", 95);
    const QByteArray bmp = fwtest::encodedPicture(stored, "bmp");
    const QList<QColor> upright{red, green, blue, white};

    struct Case
    {
        const char *fileName;
        QByteArray bytes;
        Failure failure;
        QSize size;
        QList<QColor> quarters;
    };
    // Tags 6 and 8 swap the sides, so 64 by 48 comes back as 48 by 64. A JPEG named .gif must
    // load, which shows the content decides the format, not the name. Bytes after a complete JPEG
    // are ignored. The end marker in the metadata must not make a cut file look whole. The huge
    // BMP claims 200 million pixels with no pixel data and must fail as TooLarge, not as Damaged.
    const Case cases[] = {
        {"plain.png", fwtest::encodedPicture(stored, "png"), Failure::None, {64, 48}, upright},
        {"up.jpg", fwtest::jpegWithOrientation(stored, 1), Failure::None, {64, 48}, upright},
        {"down.jpg", fwtest::jpegWithOrientation(stored, 3), Failure::None, {64, 48}, {white, blue, green, red}},
        {"right.jpg", fwtest::jpegWithOrientation(stored, 6), Failure::None, {48, 64}, {blue, red, white, green}},
        {"left.jpg", fwtest::jpegWithOrientation(stored, 8), Failure::None, {48, 64}, {green, white, red, blue}},
        {"mirrored.jpg", fwtest::jpegWithOrientation(stored, 2), Failure::None, {64, 48}, {green, red, white, blue}},
        {"lossless.webp", fwtest::encodedPicture(stored, "webp", 100), Failure::None, {64, 48}, upright},
        {"plain.bmp", bmp, Failure::None, {64, 48}, upright},
        {"first-frame-red.gif", fixtureBytes(QStringLiteral("red-then-blue.gif")), Failure::None, {8, 6},
         {red, red, red, red}},
        {"jpeg-named.gif", jpeg, Failure::None, {64, 48}, upright},
        {"words.png", "These are words, not pixels.\n", Failure::NotAPicture, {}, {}},
        {"empty.jpg", {}, Failure::NotAPicture, {}, {}},
        {"vector.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", Failure::NotAPicture,
         {}, {}},
        {"half.jpg", largerJpeg.left(largerJpeg.size() / 2), Failure::Damaged, {}, {}},
        {"thumbnail-then-cut.jpg", withEndMarkerInMetadata(largerJpeg.left(largerJpeg.size() / 2)), Failure::Damaged,
         {}, {}},
        {"trailing-video.jpg", jpeg + QByteArray(200, '\xD9'), Failure::None, {64, 48}, upright},
        {"cut.bmp", bmp.left(bmp.size() - 64 * 3), Failure::Damaged, {}, {}},
        {"huge.bmp", bmpHeaderOnly(20000, 10000), Failure::TooLarge, {}, {}},
    };
    for (const Case &c : cases) {
        const PickedPictureLoader::Result result = PickedPictureLoader::loadForPage(write(c.fileName, c.bytes));
        EXPECT_EQ(result.failure, c.failure) << c.fileName << ": " << result.reason().toStdString();
        // Sizes are compared only for valid results; every failing case expects an empty QSize.
        EXPECT_EQ(result.isValid() ? result.image.size() : QSize(), c.size) << c.fileName;
        // The reason is empty exactly when there is no failure.
        EXPECT_EQ(result.reason().isEmpty(), c.failure == Failure::None) << c.fileName;
        if (!c.quarters.isEmpty() && result.isValid())
            expectQuarters(result.image, c.quarters, 40, c.fileName);
    }
    // A missing file and a folder both count as Unreadable.
    EXPECT_EQ(PickedPictureLoader::loadForPage(folder.filePath(QStringLiteral("gone.png"))).failure,
              Failure::Unreadable);
    EXPECT_EQ(PickedPictureLoader::loadForPage(folder.path()).failure, Failure::Unreadable);
}

TEST_F(PickedPictureLoaderTest, ReasonsAreSentencesOfTheirOwn)
{
    QStringList reasons;
    for (const Failure failure : {Failure::Unreadable, Failure::NotAPicture, Failure::Damaged, Failure::TooLarge})
        reasons.append(PickedPictureLoader::reasonText(failure));
    // removeDuplicates returns how many it dropped, so 0 means the four reasons all differ.
    EXPECT_EQ(reasons.removeDuplicates(), 0);
    // Exactly one reason names the 100-megapixel figure.
    EXPECT_TRUE(reasons.filter(QStringLiteral("100 megapixels")).size() == 1);
    EXPECT_TRUE(PickedPictureLoader::reasonText(Failure::None).isEmpty());
}

// A 48-megapixel camera photo, held sideways as cameras store portrait shots.
// The reader may not hold its full 48 MB here, so it must decode it scaled.
TEST_F(PickedPictureLoaderTest, LargePhotoIsDecodedScaledToThePhotoBound)
{
    // Stored as 8000 by 6000 and tagged 6, the photo is 6000 by 8000 when upright. Bounded to 2048
    // on its longer side, that gives 1536 by 2048.
    const QString path = write(QStringLiteral("camera.jpg"),
                               fwtest::jpegWithOrientation(greyQuarters(QSize(8000, 6000)), 6));
    // 32 MB is below the 48 MB that 8000 × 6000 one-byte pixels would take.
    const AllocationLimit limit(32);

    const PickedPictureLoader::Result page = PickedPictureLoader::loadForPage(path);

    ASSERT_TRUE(page.isValid()) << page.reason().toStdString();
    EXPECT_EQ(page.image.size(), QSize(1536, 2048));
    EXPECT_EQ(page.image.devicePixelRatio(), 1.0);
    // Turning a quarter clockwise moves the stored bottom-left 170 to the top-left, top-left 0 to
    // the top-right, bottom-right 255 to the bottom-left and top-right 85 to the bottom-right.
    expectQuarters(page.image, {QColor(170, 170, 170), QColor(0, 0, 0), QColor(255, 255, 255), QColor(85, 85, 85)},
                   12, "camera.jpg");
    // Ties the expected 2048 to the constant the loader bounds photos with.
    EXPECT_EQ(PictureHelpers::maximumPhotoSide, 2048);
}

TEST_F(PickedPictureLoaderTest, PortraitIsSquareAndAspectFilledAtTheScreenScale)
{
    struct Case
    {
        const char *fileName;
        QByteArray bytes;
        qreal scale;
        QList<QColor> quarters;
    };
    const Case cases[] = {
        {"sideways.jpg", fwtest::jpegWithOrientation(fwtest::quarterPicture(QSize(1600, 1200)), 6), 2,
         {blue, red, white, green}},
        {"wide-small.png", fwtest::encodedPicture(fwtest::quarterPicture(QSize(100, 50)), "png"), 1,
         {red, green, blue, white}},
    };
    for (const Case &c : cases) {
        const PickedPictureLoader::Result portrait = PickedPictureLoader::loadPortrait(write(c.fileName, c.bytes), c.scale);
        ASSERT_TRUE(portrait.isValid()) << c.fileName;
        EXPECT_EQ(portrait.image.deviceIndependentSize(), QSizeF(316, 316)) << c.fileName;
        // A 316-point square holds 632 pixels at scale 2 and 316 at scale 1. The 100 by 50 picture
        // is enlarged to fill it.
        EXPECT_EQ(portrait.image.size(), QSize(316, 316) * c.scale) << c.fileName;
        expectQuarters(portrait.image, c.quarters, 40, c.fileName);
    }
    // A tall picture keeps its middle: bands on its top and bottom sixths are cut off, not squeezed in.
    QImage tall(700, 2100, QImage::Format_RGB32);
    tall.fill(Qt::white);
    QPainter painter(&tall);
    painter.fillRect(0, 0, 700, 350, Qt::red);
    painter.fillRect(0, 1750, 700, 350, Qt::red);
    painter.end();
    // Scaled by 632 / 700, the 2100 rows become 1896 and 632 are cut from each end. That keeps
    // source rows 700 to 1400, clear of the red bands at 0-350 and 1750-2100.
    const QImage middle =
        PickedPictureLoader::loadPortrait(write(QStringLiteral("tall.png"), fwtest::encodedPicture(tall, "png")), 2).image;
    ASSERT_EQ(middle.size(), QSize(632, 632));
    for (const QPoint point : {QPoint(316, 0), QPoint(316, 631), QPoint(0, 316)})
        EXPECT_EQ(middle.pixelColor(point), white) << point.x() << "," << point.y();
}

TEST_F(PickedPictureLoaderTest, PortraitFromATakenPhotoMatchesTheOneFromAFile)
{
    const QImage taken = fwtest::quarterPicture(QSize(640, 480));
    const QImage fromCamera = PickedPictureLoader::portraitFromPicture(Picture(taken), 2);
    const PickedPictureLoader::Result fromFile =
        PickedPictureLoader::loadPortrait(write(QStringLiteral("taken.png"), fwtest::encodedPicture(taken, "png")), 2);
    ASSERT_TRUE(fromFile.isValid());
    EXPECT_EQ(fromCamera.size(), QSize(632, 632));
    EXPECT_EQ(fromCamera.devicePixelRatio(), 2.0);
    // Converting both to one format makes the pixel comparison independent of how each was stored.
    EXPECT_EQ(fromCamera.convertToFormat(QImage::Format_ARGB32), fromFile.image.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
