#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "export/BookExport.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"
#include "support/PictureFiles.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using fwtest::runTool;

constexpr QSizeF pageSize(1024, 678);
constexpr QSize pictureSize(400, 300);

// A checker on the page: an item, placed by its centre (from the page's
// centre), scale, turn and mirroring, or the background picture, which fills
// the page at 1024 / 1400 of its pixels; measured around that centre.
struct Subject {
    const char *name;
    QPointF centre;
    qreal scale;
    qreal degrees = 0;
    bool mirrored = false;
    bool background = false;
};
const Subject subjects[] = {
    {"item at 1", {-300, -170}, 1},
    {"item at 0.5, turned", {180, -170}, 0.5, 30},
    {"item at 0.25, mirrored", {-300, 200}, 0.25, 0, true},
    {"item at 0.1", {180, 200}, 0.1},
    {"background", {400, 60}, 1024.0 / 1400, 0, false, true},
};

// What an output shows of the page: the picture, and where the page lies in it.
struct Shown {
    QImage picture;
    QRectF page;
};

class ReducedPictures : public fwtest::ExportStore
{
protected:
    void SetUp() override
    {
        ExportStore::SetUp();
        book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), {std::nullopt});
        page = book->pages()[0];
        page->setCurrentBgImageWithImage(fwtest::checkerPicture(QSize(1400, 927)));
        for (const Subject &subject : subjects) {
            if (subject.background)
                continue;
            const auto item = page->addImageWithAImage(fwtest::checkerPicture(pictureSize));
            item->setTransform(QTransform()
                                   .translate(subject.centre.x(), subject.centre.y())
                                   .rotate(subject.degrees)
                                   .scale(subject.scale, subject.scale));
            item->setIsFlipped(subject.mirrored);
        }
        page->setCurrentImageWithACurrentImage(-1);
        page->save();
    }

    // A frame of an export: the page centred in it, drawn at the scale the
    // exports use for a tablet page in 1920 x 1080 frames.
    static Shown inFrame(const QImage &frame) { return {frame, fwtest::tabletPageInFrame(frame.size())}; }

    QString file(const QString &name) const { return temporary() + QLatin1Char('/') + name; }

    std::shared_ptr<StoryBook> book;
    std::shared_ptr<StoryPage> page;
};

// Every way a page is drawn, on the screen and off it, at every item scale.
TEST_F(ReducedPictures, FineDetailDrawnWithFewerPixelsThanItHasShowsItsAverage)
{
    auto canvas = std::make_unique<PageCanvasWidget>(*page);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    const QRectF wholePage(QPointF(0, 0), pageSize);
    // The PDF's pictures are compressed harder than the others: its one-pixel
    // detail blurs even where it is drawn whole.
    const struct {
        const char *name;
        bool keepsFinestDetail;
        std::function<Shown()> show;
    } outputs[] = {
        {"canvas", true, [&] { return Shown{canvas->grab().toImage(), wholePage}; }},
        {"canvas at two pixels a point", true,
         [&] { return Shown{PageRenderer::render(*page, 2), QRectF(QPointF(0, 0), pageSize * 2)}; }},
        {"thumbnail of the page on the canvas", true,
         [&] {
             PageRenderer::saveThumbnail(*page);
             const QImage thumbnail(page->coverImagePath());
             return Shown{thumbnail, QRectF(thumbnail.rect())};
         }},
        {"thumbnail of a page not shown", true,
         [&] {
             canvas.reset();
             PageRenderer::saveThumbnail(*page);
             const QImage thumbnail(page->coverImagePath());
             return Shown{thumbnail, QRectF(thumbnail.rect())};
         }},
        {"movie", true,
         [&] {
             const QString movie = BookExport::exportBookAsVideo(*book).path;
             runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", movie, "-frames:v", "1", file("first.png")});
             return inFrame(QImage(file("first.png")));
         }},
        {"PDF", false,
         [&] {
             const QString pdf = BookExport::exportBookAsPDF(*book).path;
             runTool(QStringLiteral("pdftoppm"), {"-f", "1", "-l", "1", "-r", "72", "-png", "-singlefile", pdf,
                                               file("first")});
             return inFrame(QImage(file("first.png")));
         }},
        {"pictures", true,
         [&] {
             const QString archive = BookExport::createZip(*book).path;
             return inFrame(QImage::fromData(runTool(QStringLiteral("unzip"), {"-p", archive, "Trip_1.jpg"}), "JPEG"));
         }},
    };
    for (const auto &[output, keepsFinestDetail, show] : outputs) {
        const Shown shown = show();
        ASSERT_FALSE(shown.picture.isNull()) << output;
        const qreal pixelsPerPoint = shown.page.width() / pageSize.width();
        for (const Subject &subject : subjects) {
            const qreal total = subject.scale * pixelsPerPoint;
            // The middle of the checker, well inside its edges however it is turned.
            const qreal side = 0.5 * pictureSize.height() * total;
            const QPointF centre = shown.page.topLeft()
                + QPointF((pageSize.width() / 2 + subject.centre.x()) * pixelsPerPoint,
                          (pageSize.height() / 2 + subject.centre.y()) * shown.page.height() / pageSize.height());
            const QRect area = QRectF(centre - QPointF(side, side) / 2, QSizeF(side, side)).toAlignedRect()
                                   .adjusted(1, 1, -1, -1);
            const fwtest::Greys greys = fwtest::greysIn(shown.picture, area);
            const std::string where = std::string(output) + ", " + subject.name + " (" + std::to_string(total)
                + " pixels a picture pixel)";
            if (total < 1) {
                EXPECT_NEAR(greys.mean, 128, 8) << where;
                EXPECT_LE(greys.spread, 6) << where;
            } else if (keepsFinestDetail) {
                EXPECT_GE(greys.spread, 30) << where << ": with as many pixels as it has, the detail shows";
            }
        }
    }
}

} // namespace
