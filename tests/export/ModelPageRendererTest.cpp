#include "canvas/PageRenderer.h"
#include "canvas/StrokeStyle.h"
#include "export/DitheredYuvConverter.h"
#include "export/ModelPageRenderer.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The scale the exports draw a tablet page at for 1920 x 1080 frames.
constexpr qreal kExportScale = 1080.0 / 1356.0 * 2 / 1.1;

double meanOf(const std::vector<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / double(values.size());
}

// The mean of the largest channel difference of each pixel, and how many
// pixels differ clearly (by more than an eighth of the range).
std::pair<double, int> difference(const QImage &a, const QImage &b)
{
    std::vector<double> all;
    int clear = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            all.push_back(d);
            clear += d > 32 ? 1 : 0;
        }
    }
    return {meanOf(all), clear};
}

class ModelPageRendererTest : public fwtest::ExportStore
{
protected:
    std::shared_ptr<StoryPage> page()
    {
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Look"), {std::nullopt});
        return book->pages()[0];
    }
};

// Strokes with an eraser among them are drawn in a layer of their own,
// without one straight onto the page; both must look as the canvas shows them.
TEST_F(ModelPageRendererTest, DrawsThePageAsTheCanvasShowsIt)
{
    const QList<int> withEraser{StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker, StrokeStyle::Eraser};
    const QList<int> withoutEraser{StrokeStyle::Pencil, StrokeStyle::Brush, StrokeStyle::Marker};
    for (const QList<int> &styles : {withEraser, withoutEraser}) {
        auto dressed = page();
        dressed->setCurrentBackgroundColorWithColor(17);
        QImage below(120, 80, QImage::Format_ARGB32);
        below.fill(QColor(200, 40, 40, 255));
        QImage above(90, 90, QImage::Format_ARGB32);
        above.fill(Qt::transparent);
        for (int i = 0; i < 90; ++i)
            above.setPixelColor(i, i, Qt::darkGreen);
        auto under = dressed->addImageWithAImage(below);
        auto over = dressed->addImageWithAImage(above);
        under->setAboveDrawing(false);
        over->setIsFlipped(true);
        over->setTransform(QTransform().translate(150, -60).rotate(30).scale(2, 1.5));
        under->setTransform(QTransform().translate(-200, 90).scale(1.5, 1.5));
        for (const int style : styles) {
            StoryLine line(7 + style, 2, style);
            QList<QPointF> points;
            for (int p = 0; p < 40; ++p)
                points.append(QPointF(100 + p * 20, 100 + style * 120 + 30 * std::sin(p / 4.0)));
            line.setVertexes(points);
            dressed->addLineWithALine(line);
        }
        dressed->setCurrentImageWithACurrentImage(-1);

        ModelPageRenderer model(kExportScale);
        const QImage drawn = model.render(*dressed);
        const QImage shown = PageRenderer::render(*dressed, kExportScale);
        ASSERT_EQ(drawn.size(), shown.size());
        const auto [mean, clear] = difference(drawn, shown);
        // Edges may be smoothed a little differently; nothing may move: an
        // item two pixels off would differ clearly along its edges.
        EXPECT_LT(mean, 0.1) << styles.size() << " styles";
        EXPECT_LT(clear, 200) << styles.size() << " styles";
        EXPECT_TRUE(model.problems().isEmpty());
    }
}

TEST(DitheredYuvConverter, GradientsKeepTheirInBetweenLevels)
{
    // A grey ramp slower than one level per column: without dithering every
    // column rounds to a whole luma level and the ramp shows steps.
    constexpr int width = 512, height = 64;
    QImage ramp(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const int grey = 100 + x / 64;
        for (int y = 0; y < height; ++y)
            ramp.setPixel(x, y, qRgb(grey, grey, grey));
    }
    std::vector<uint8_t> luma(width * height), cb(width * height / 4), cr(width * height / 4);
    uint8_t *const planes[3] = {luma.data(), cb.data(), cr.data()};
    const int strides[3] = {width, width / 2, width / 2};
    DitheredYuvConverter::convert(ramp, planes, strides);
    double worst = 0;
    for (int x = 0; x < width; x += 64) {
        double sum = 0;
        for (int y = 0; y < height; ++y) {
            for (int dx = 0; dx < 64; ++dx)
                sum += luma[size_t(y * width + x + dx)];
        }
        const double ideal = 16 + (100 + x / 64) * 219.0 / 255.0;
        worst = std::max(worst, std::abs(sum / (64.0 * height) - ideal));
    }
    EXPECT_LT(worst, 0.05) << "the mean of each band keeps its fraction of a level";
    EXPECT_EQ(cb[0], 128);
    EXPECT_EQ(cr[0], 128);
}

} // namespace
