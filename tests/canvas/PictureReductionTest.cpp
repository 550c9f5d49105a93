#include "canvas/PictureReduction.h"
#include "support/PictureFiles.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Noise over colour gradients, partly transparent: every channel differs from
// pixel to pixel.
QImage noisyPicture(QSize size)
{
    QRandomGenerator random(7);
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(random.bounded(60));
            picture.setPixel(x, y, qRgba((x * 3 + noise) % 256, (y * 2 + noise) % 256, (x + y + noise) % 256,
                                         155 + noise + (x % 2) * 40));
        }
    }
    return picture;
}

// The largest difference of any channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Reduced by half or more on each side, where it averages the covered area
// alone, the reduction read a band of rows at a time gives what an average
// of the whole picture at once gives, from every stored form.
TEST(PictureReduction, ReadsEveryFormAndAveragesTheCoveredAreaAsAWholeReductionDoes)
{
    const QImage noisy = noisyPicture(QSize(301, 203));
    const struct {
        QImage::Format format;
        QSize size;
    } cases[] = {
        {QImage::Format_ARGB32, {150, 101}},
        {QImage::Format_ARGB32_Premultiplied, {37, 90}},
        {QImage::Format_RGB32, {100, 20}},
        {QImage::Format_RGB888, {13, 7}},
        {QImage::Format_Indexed8, {140, 60}},
        {QImage::Format_Grayscale8, {1, 1}},
    };
    for (const auto &[format, size] : cases) {
        const QImage picture = noisy.convertToFormat(format);
        const QImage::Format wide = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32;
        const QImage whole = picture.convertToFormat(wide).scaled(size, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        const QImage reduced = PictureReduction::reduced(picture, size);
        ASSERT_EQ(reduced.size(), size) << format;
        EXPECT_EQ(reduced.format(), wide) << format;
        EXPECT_LE(largestDifference(reduced, whole), 2) << format;
    }
}

// A side drawn larger keeps its pixels; the painter stretches them.
TEST(PictureReduction, ASideDrawnLargerKeepsItsPixels)
{
    const QImage checker = fwtest::checkerPicture(QSize(64, 40));
    const QImage reduced = PictureReduction::reduced(checker, QSize(16, 80));
    ASSERT_EQ(reduced.size(), QSize(16, 40));
    const fwtest::Greys greys = fwtest::greysIn(reduced, reduced.rect());
    EXPECT_NEAR(greys.mean, 128, 1);
    EXPECT_LE(greys.spread, 1) << "each reduced pixel averages four of a row's alternating pixels";
}

} // namespace
