#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "store/StoryPage.h"
#include "support/CanvasStore.h"

#include <QFileInfo>

namespace {

class PageThumbnailTest : public fwtest::CanvasStore
{
};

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

} // namespace
