#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "store/StoryPage.h"
#include "support/CanvasStore.h"

#include "shell/Resources.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace {

const QPointF pageCenter(512, 339);

class PageThumbnailTest : public fwtest::CanvasStore
{
};

QString firstStickerIn(const QString &category)
{
    const QStringList names = QDir(Resources::stickersFolder() + QLatin1Char('/') + category)
                                  .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    return names.value(0);
}

// Pixels that are neither white nor transparent.
int colouredPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += c.alpha() > 128 && std::min({c.red(), c.green(), c.blue()}) < 200 ? 1 : 0;
        }
    return count;
}

TEST_F(PageThumbnailTest, ThumbnailShowsThePageWithoutSelection)
{
    page().setCurrentBackgroundColorWithColor(27);
    addItem(QSize(200, 200), Qt::blue, QTransform::fromTranslate(300, 200));
    page().setCurrentImageWithACurrentImage(-1);
    PageRenderer::saveThumbnail(page());
    const QImage unselected = page().coverImage();

    page().setCurrentImageWithACurrentImage(0);
    PageRenderer::saveThumbnail(page());
    const QImage thumbnail = page().coverImage();

    // 136 x 87 points at the tablet's two pixels per point.
    EXPECT_EQ(thumbnail.size(), QSize(272, 174));
    EXPECT_EQ(page().currentImage(), 0);
    // The same picture whether or not an item was selected: no frame, no buttons.
    EXPECT_EQ(thumbnail.convertToFormat(QImage::Format_ARGB32), unselected.convertToFormat(QImage::Format_ARGB32));
    // The background colour fills the corners; the item shows where it stands.
    EXPECT_EQ(QColor(thumbnail.pixel(2, 2)), QColor(248, 143, 160));
    // The item's middle, found on the page as exported, lies at the same place
    // of the squeezed thumbnail.
    const QRectF itemArea = viewOf(*page().images().first()).sceneBoundingRect();
    const QPointF middle = itemArea.center();
    ASSERT_EQ(renderedAt(middle), QColor(Qt::blue));
    const QColor item = thumbnail.pixel(int(272 * middle.x() / 1024), int(174 * middle.y() / 678));
    EXPECT_GT(item.blue(), 200);
    EXPECT_LT(item.red(), 60);
}

// The page at the thumbnail's size lies below one pixel per point, where the
// scene once left the items out.
TEST_F(PageThumbnailTest, ThumbnailAndSmallRenderingsShowAStickersPixels)
{
    const QImage sticker(Resources::stickersFolder() + QStringLiteral("/Animals/") + firstStickerIn(QStringLiteral("Animals")));
    ASSERT_FALSE(sticker.isNull());
    const auto item = page().addImageWithAImage(sticker.scaled(300, 300, Qt::KeepAspectRatio));
    const QTransform placed = QTransform::fromTranslate(250, 150);
    item->setTransform(placed);
    viewOf(*item).applyTransform(placed);
    page().setCurrentImageWithACurrentImage(-1);

    const QPointF stickerMiddle = pageCenter + QPointF(250, 150);
    PageRenderer::saveThumbnail(page());
    const QImage thumbnail = page().coverImage();
    const QImage half = PageRenderer::render(page(), 0.5);
    for (const auto &[name, picture, x, y] : {std::tuple{"thumbnail", thumbnail, 272 / 1024.0, 174 / 678.0},
                                              std::tuple{"half", half, 0.5, 0.5}}) {
        const QRect area = QRectF((stickerMiddle.x() - 100) * x, (stickerMiddle.y() - 100) * y, 200 * x, 200 * y).toRect();
        EXPECT_GT(colouredPixels(picture.copy(area)), area.width() * area.height() / 4) << name;
    }
}

// Channel differences between two pictures of one size: the largest, and the
// mean over every channel of every pixel.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    Difference difference;
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                difference.largest = std::max(difference.largest, std::abs(d));
                sum += std::abs(d);
            }
        }
    }
    difference.mean = double(sum) / (4.0 * first.width() * first.height());
    return difference;
}

// The canvas's own picture reduced, and the page drawn small from its file:
// the same thumbnail, background picture, items on both sides of the drawing
// and strokes of every tool included.
TEST_F(PageThumbnailTest, ThumbnailFromTheCanvasMatchesTheOneDrawnFromThePage)
{
    page().setCurrentBackgroundColorWithColor(12);
    page().setCurrentBgImagePathWithPath(QStringLiteral("3"));
    addItem(QSize(220, 160), Qt::blue, QTransform::fromTranslate(-250, -120));
    const auto below = addItem(QSize(300, 200), QColor(20, 160, 40), QTransform::fromTranslate(200, 100));
    page().switchImageLayer(int(page().images().indexOf(below)));
    page().setCurrentImageWithACurrentImage(-1);
    for (int style = 0; style < 4; ++style) {
        chooseTool(style, 1 + style, 3 + 5 * style);
        mouseDrag(line(QPointF(80, 120 + 130 * style), QPointF(940, 180 + 110 * style), 20));
    }
    page().setCurrentImageWithACurrentImage(0);
    ASSERT_EQ(page().lines().size(), 4);
    ASSERT_FALSE(pageView().backgroundPicture().isNull());

    PageRenderer::saveThumbnail(page());
    const QImage fromCanvas = page().coverImage();
    EXPECT_EQ(page().currentImage(), 0) << "the selection comes back";
    StoryPage stored(page()._id(), page().superPath());
    ASSERT_EQ(stored.display(), nullptr);
    PageRenderer::saveThumbnail(stored);
    const QImage fromPage = stored.coverImage();

    ASSERT_EQ(fromCanvas.size(), QSize(272, 174));
    ASSERT_EQ(fromPage.size(), fromCanvas.size());
    const Difference difference = differenceOf(fromCanvas, fromPage);
    EXPECT_LE(difference.mean, 1.0);
    EXPECT_LE(difference.largest, 16) << "a few levels at most, along the edges of strokes";
}

} // namespace
