#include "export/VideoFrameRenderer.h"
#include "shell/Resources.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "support/ExportFixtures.h"

#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class FrameRendering : public fwtest::ExportStore
{
protected:
    static constexpr QSize hd{1920, 1080};

    // Black page backgrounds stand out from every backdrop.
    std::shared_ptr<StoryBook> blackBook(int pages, int cover = 3)
    {
        auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), QList<std::optional<double>>(pages),
                             cover);
        for (const auto &page : book->pages())
            page->setCurrentBackgroundColorWithColor(1);
        book->loadPages();
        return book;
    }

    static bool isBlack(QRgb pixel) { return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8; }

    // The black page's extent along the middle row and column.
    static QRect blackArea(const QImage &frame)
    {
        const int midY = frame.height() / 2;
        const int midX = frame.width() / 4;
        int left = 0, right = frame.width() - 1, top = 0, bottom = frame.height() - 1;
        while (left < frame.width() && !isBlack(frame.pixel(left, midY)))
            ++left;
        while (right > 0 && !isBlack(frame.pixel(right, midY)))
            --right;
        while (top < frame.height() && !isBlack(frame.pixel(midX, top)))
            ++top;
        while (bottom > 0 && !isBlack(frame.pixel(midX, bottom)))
            --bottom;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
};

TEST_F(FrameRendering, TabletPageIsReducedToTheFrameHeightAndShownAtOneOverOnePointOne)
{
    const DeviceProfile tablet = DeviceProfile::tablet();
    EXPECT_NEAR(VideoFrameRenderer::pageReduction(tablet, hd), 1080.0 / 1356.0, 1e-9);
    EXPECT_NEAR(VideoFrameRenderer::pageReduction(tablet, hd), 0.796, 0.001);
    EXPECT_EQ(VideoFrameRenderer::pageReduction(tablet, {2048, 1356}), 1.0);
    EXPECT_EQ(VideoFrameRenderer::decorationFactor(tablet), 2.0);
    EXPECT_EQ(VideoFrameRenderer::decorationFactor(DeviceProfile::phone()), 1.0);
    EXPECT_EQ(VideoFrameRenderer::decorationFactor(DeviceProfile(DeviceProfile::Idiom::Phone, {812, 465}, 3)), 1.5);

    auto book = blackBook(2);
    VideoFrameRenderer renderer(tablet);
    const QImage frame = renderer.generatePageVideoFrameImageWithAFrameSize(*book->pages()[1], hd, 1);
    ASSERT_EQ(frame.size(), hd);
    // The page view's hairline frame takes a pixel or two off each side.
    const QRect page = blackArea(frame);
    EXPECT_NEAR(page.width(), 1631 / 1.1, 4);
    EXPECT_NEAR(page.height(), 1080 / 1.1, 4);
    EXPECT_NEAR(page.center().x(), 960, 2);
    EXPECT_NEAR(page.center().y(), 540, 2);
    EXPECT_FALSE(isBlack(frame.pixel(5, 5))) << "the backdrop shows around the page";
    EXPECT_EQ(qAlpha(frame.pixel(5, 5)), 255);
}

TEST_F(FrameRendering, SubtitleBarOnlyOnLaterPagesWithATitle)
{
    auto book = blackBook(3);
    book->pages()[2]->setPageTitle(QString());
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    // The bar covers the bottom middle of the page: 2 x 20 above the page's
    // lower edge, 160 high.
    const QPoint inBar(960, 540 + 491 - 40 - 80);
    struct Case {
        int index;
        bool bar;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        auto page = book->pages()[c.index];
        const QImage frame = renderer.generatePageVideoFrameImageWithAFrameSize(*page, hd, c.index);
        EXPECT_EQ(!isBlack(frame.pixel(inBar)), c.bar) << c.index;
    }
}

// The frame is drawn from the page as stored; the page object asked for it,
// which may be the one an editor shows, keeps its items and its selection.
TEST_F(FrameRendering, DrawingAFrameLeavesThePageAsItWas)
{
    auto book = blackBook(2);
    StoryPage &page = *book->pages()[1];
    QImage white(300, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    page.addImageWithAImage(white);
    ASSERT_EQ(page.currentImage(), 0);
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    const QImage frame = renderer.generatePageVideoFrameImageWithAFrameSize(page, hd, 1);
    EXPECT_EQ(frame.pixel(960, 540), qRgb(255, 255, 255)) << "the item sits in the page's middle";
    EXPECT_EQ(page.images().size(), 1);
    EXPECT_EQ(page.currentImage(), 0);
}

TEST_F(FrameRendering, FrontPageCarriesTheAuthorBadge)
{
    auto book = blackBook(2);
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    const QImage front = renderer.generatePageVideoFrameImageWithAFrameSize(*book->pages()[0], hd, 0);
    const QImage later = renderer.generatePageVideoFrameImageWithAFrameSize(*book->pages()[1], hd, 1);
    const qreal side = 1080.0 / 1356.0 * 2 * 216;
    const QPoint badgeCentre(qRound(1920 - 16 - side / 2), qRound(1080 - 16 - side / 2));
    EXPECT_NE(front.pixel(badgeCentre), later.pixel(badgeCentre));
    // The name sits left of the badge, a quarter of it above the bottom.
    const QRect nameArea(qRound(1920 - 16 - side - 8 - 120), qRound(1080 - 16 - side / 4 - 60), 120, 60);
    EXPECT_NE(front.copy(nameArea), later.copy(nameArea));
}

TEST_F(FrameRendering, BackPageIsTheBackdropOrTransparent)
{
    auto book = blackBook(1);
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    const QImage back = renderer.generateBackPageVideoFrameImage(hd, *book);
    ASSERT_EQ(back.size(), hd);
    EXPECT_EQ(qAlpha(back.pixel(960, 540)), 255);
    book->setCoverColor(std::nullopt);
    const QImage bare = renderer.generateBackPageVideoFrameImage(hd, *book);
    ASSERT_EQ(bare.size(), hd);
    EXPECT_EQ(qAlpha(bare.pixel(960, 540)), 0);
    EXPECT_EQ(qAlpha(bare.pixel(0, 0)), 0);
}

// Stretched as stored, a palette picture would be reduced to its palette
// again: at most 256 colours, so its gradients band.
TEST_F(FrameRendering, PaletteBackdropsAreStretchedInFullColour)
{
    constexpr int paletteCover = 4;
    ASSERT_EQ(QImageReader(Resources::picturePath(QStringLiteral("bg_4_back"))).imageFormat(),
              QImage::Format_Indexed8);
    auto book = blackBook(1, paletteCover);
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    const QImage back = renderer.generateBackPageVideoFrameImage(hd, *book);
    QSet<QRgb> colours;
    for (int y = 0; y < back.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(back.constScanLine(y));
        colours.unite(QSet<QRgb>(row, row + back.width()));
    }
    EXPECT_GT(colours.size(), 256);
}

TEST_F(FrameRendering, EveryFrameSizeIsExact)
{
    auto book = blackBook(1);
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        fwtest::ScopedDevice scoped(device);
        book->loadPages();
        VideoFrameRenderer renderer(device);
        for (const QSize size : {QSize(960, 540), QSize(1280, 720), QSize(2048, 1152)}) {
            book->loadPages();
            EXPECT_EQ(renderer.generatePageVideoFrameImageWithAFrameSize(*book->pages()[0], size, 0).size(), size);
        }
    }
}

} // namespace

// A subtitle that begins in Arabic is laid out right to left in every export
// (they all draw their pages through this renderer): its Latin word, the
// tall letters here, ends up at the left of the Arabic ones.
TEST_F(FrameRendering, AnArabicSubtitleRunsRightToLeft)
{
    auto book = blackBook(2);
    VideoFrameRenderer renderer(DeviceProfile::tablet());
    const auto frameWith = [&](const QString &subtitle) {
        book->pages()[1]->setPageTitle(subtitle);
        return renderer.generatePageVideoFrameImageWithAFrameSize(*book->pages()[1], hd, 1);
    };
    struct Case {
        QString subtitle;
        bool latinAtLeft;
    };
    // The second, left to right, keeps its tall letters at the right: the
    // measure tells the two orders apart.
    const Case cases[] = {{QStringLiteral("بببببب llllll"), true}, {QStringLiteral("aaaaaa llllll"), false}};
    const QImage bar = frameWith(QStringLiteral("."));
    for (const Case &c : cases) {
        const QImage text = frameWith(c.subtitle);
        QRect ink;
        for (int y = 0; y < hd.height(); ++y)
            for (int x = 0; x < hd.width(); ++x)
                if (text.pixel(x, y) != bar.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.subtitle.toStdString();
        // Only the tall Latin letters reach the top quarter of the text's ink.
        qint64 sum = 0;
        int count = 0;
        for (int y = ink.top(); y < ink.top() + ink.height() / 4; ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (text.pixel(x, y) != bar.pixel(x, y)) {
                    sum += x;
                    ++count;
                }
        ASSERT_GT(count, 0);
        const bool tallAtLeft = sum / count < ink.center().x();
        EXPECT_EQ(tallAtLeft, c.latinAtLeft) << c.subtitle.toStdString();
    }
}
