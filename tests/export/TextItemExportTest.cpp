/*
 * Puts one text item mixing Latin, a symbol, CJK and Hebrew on a page. It then checks that the
 * movie, PDF and picture-archive exports draw that item as PageRenderer draws the page. SetUp
 * renders the text to a picture once and adds it scaled by itemScale; the test expects it centred
 * on the page. The test first confirms that the font gives every character a real glyph. Then, for
 * each export, an external tool extracts the first frame, the page is located in that frame, and
 * the item's rectangle is compared against a PageRenderer render at the same pixel density.
 */
#include "canvas/PageRenderer.h"
#include "canvas/TextPicture.h"
#include "export/BookExport.h"
#include "shell/StyledFont.h"
#include "store/StoryBook.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kMixedScripts = QStringLiteral("Élise ❤ 北 שלום");
constexpr QSizeF pageSize(1024, 678);
constexpr qreal itemScale = 2;

using fwtest::runTool;

// The mean difference of grey levels between two pictures of one size.
double meanGreyDifference(const QImage &a, const QImage &b)
{
    // Both pictures are reduced to 8-bit grey first, so colour differences count only through
    // their grey level. Only the first picture's size bounds the loops, so the two pictures must
    // have the same size.
    const QImage first = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage second = b.convertToFormat(QImage::Format_Grayscale8);
    double total = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            total += std::abs(int(qGray(first.pixel(x, y))) - int(qGray(second.pixel(x, y))));
    }
    // The max stops an empty picture from dividing by zero; a picture of zero size gives 0.
    return total / std::max(1, first.width() * first.height());
}

// Dark pixels: the text's ink on the white page.
int inkIn(const QImage &picture)
{
    // Counts pixels darker than the midpoint 128; anti-aliased edge pixels lighter than that are
    // not counted.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

class TextItemExportTest : public fwtest::ExportStore
{
protected:
    void SetUp() override
    {
        ExportStore::SetUp();
        book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), {std::nullopt});
        page = book->pages()[0];
        const QFont font = StyledFont::font(QStringLiteral("Montserrat"), 36);
        // The rendered picture is kept in a member so the test can later derive the item's size
        // from it.
        textPicture = TextPicture::render(kMixedScripts, font, Qt::black, 460, 768);
        // The same itemScale is used later to find the item's rectangle in each output, so the two
        // must stay the same.
        page->addTextImage(textPicture, QTransform::fromScale(itemScale, itemScale), QPointF(), kMixedScripts,
                           QStringLiteral("Montserrat"), 1, QString());
        page->setCurrentImageWithACurrentImage(-1);
        page->save();
    }

    QString file(const QString &name) const { return temporary() + QLatin1Char('/') + name; }

    std::shared_ptr<StoryBook> book;
    std::shared_ptr<StoryPage> page;
    QImage textPicture;
};

// The text's picture has a real glyph for every character (glyph 0 is the
// box of a missing one), and every export draws that picture as the page
// itself shows it.
TEST_F(TextItemExportTest, MixedScriptsShowInEveryExportAsOnThePage)
{
    // One line with no width limit lays out the whole string, so glyphRuns covers every character.
    // A run may come from a fallback font; its family is printed when it contains glyph 0.
    QTextLayout layout(kMixedScripts, StyledFont::font(QStringLiteral("Montserrat"), 36));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        EXPECT_FALSE(run.glyphIndexes().contains(0)) << qPrintable(run.rawFont().familyName());

    // Each output exports the book and returns the page's first frame as a picture.
    const struct {
        const char *name;
        std::function<QImage()> frame;
    } outputs[] = {
        {"movie",
         [&] {
             const QString movie = BookExport::exportBookAsVideo(*book).path;
             // ffmpeg writes only the first video frame, and -y overwrites a frame left by an
             // earlier run.
             runTool(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-i", movie, "-frames:v", "1", file("first.png")});
             return QImage(file("first.png"));
         }},
        {"PDF",
         [&] {
             const QString pdf = BookExport::exportBookAsPDF(*book).path;
             // pdftoppm renders page 1 alone at 72 dpi, one pixel per point, and -singlefile names
             // the output first.png with no page number.
             runTool(QStringLiteral("pdftoppm"),
                 {"-f", "1", "-l", "1", "-r", "72", "-png", "-singlefile", pdf, file("first")});
             return QImage(file("first.png"));
         }},
        {"pictures",
         [&] {
             const QString archive = BookExport::createZip(*book).path;
             // unzip -p writes the page's JPEG to standard output, so it is decoded in memory.
             return QImage::fromData(runTool(QStringLiteral("unzip"), {"-p", archive, "Trip_1.jpg"}), "JPEG");
         }},
    };
    for (const auto &[output, frameOf] : outputs) {
        SCOPED_TRACE(output);
        const QImage frame = frameOf();
        ASSERT_FALSE(frame.isNull());
        // tabletPageInFrame gives where the page lies in an export frame. Its width divided by the
        // page's width in points is the density at which PageRenderer renders for the comparison.
        const QRectF pageArea = fwtest::tabletPageInFrame(frame.size());
        const qreal pixelsPerPoint = pageArea.width() / pageSize.width();
        const QImage onPage = PageRenderer::render(*page, pixelsPerPoint);
        // deviceIndependentSize takes the picture's device pixel ratio into account, so the item's
        // size in frame pixels is that size times itemScale times pixelsPerPoint. For example, a
        // picture 200 points wide at scale 2 and 1.5 pixels a point covers 600 pixels.
        const QSizeF itemSize = textPicture.deviceIndependentSize() * itemScale * pixelsPerPoint;
        // The item's rectangle is centred on the page centre in render pixels, and toAlignedRect
        // rounds it outwards to whole pixels.
        const QRect item = QRectF(QPointF(pageSize.width() / 2, pageSize.height() / 2) * pixelsPerPoint
                                      - QPointF(itemSize.width(), itemSize.height()) / 2,
                                  itemSize)
                               .toAlignedRect();
        // The rectangle is shifted by the page's offset in the frame for the export; the on-page
        // render starts at the page's own origin. toPoint rounds that offset to whole pixels.
        const QImage exported = frame.copy(item.translated(pageArea.topLeft().toPoint()));
        const QImage shown = onPage.copy(item);
        // Requiring ink over more than a fiftieth of the area stops two blank pictures from
        // passing the difference check.
        EXPECT_GT(inkIn(shown), item.width() * item.height() / 50) << "the text is on the page";
        // A mean difference of up to 12 grey levels is tolerated between the export and the
        // render.
        EXPECT_LT(meanGreyDifference(exported, shown), 12) << "the export draws the text as the page shows it";
    }
}

} // namespace
