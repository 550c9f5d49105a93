/*
 * Builds export frames in two steps: a page is first captured into a PageCapture, drawn at
 * pageScale either through PageRenderer from a freshly read copy or through ModelPageRenderer.
 * composePage then lays the backdrop, the centred page and either the subtitle bar or the author
 * badge onto a blank frame in the paper colour. Backdrops are scaled on std::async threads by
 * prepareBackdrops and kept in m_backdrops under their resource name, together with the frame size
 * they were made for. backdrop() waits on that future and gives a null image when the size
 * differs, so prepareBackdrops must run at the same frame size before composing, or the frame is
 * composed without a backdrop. subtitleTextArea and authorNameArea reuse the drawing geometry so
 * callers can find where the text lands.
 */
#include "export/VideoFrameRenderer.h"

#include "canvas/AreaFilteredPicture.h"
#include "canvas/PageRenderer.h"
#include "canvas/ShownPictureReader.h"
#include "canvas/StretchableImage.h"
#include "export/ModelPageRenderer.h"
#include "shell/Resources.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Divisor in pageScale: the page is shown at 1 / 1.1 of its size at the frame's scale.
constexpr qreal kPageViewShrink = 1.1;
// Frames are composed at one pixel per point: text sizes in points are pixels.
constexpr int kFramePixelsPerInch = 72;
constexpr qreal kMetersPerInch = 0.0254;
const QColor kSubtitleColor(119, 132, 133);
const QMarginsF kSubtitleCaps(12, 6, 12, 21); // left, top, right, bottom, in points

// The pixel ratio makes the picture measure in points, like the caps it is stretched with.
StretchableImage resourceImage(const QString &name)
{
    QImage image(Resources::picturePath(name));
    image.setDevicePixelRatio(Resources::pictureScale);
    return StretchableImage(image, kSubtitleCaps);
}

// For example, colour 3 with "_front" gives "bg_3_front", and with "" gives "bg_3".
QString coverName(int coverColor, const char *suffix)
{
    return QStringLiteral("bg_") + QString::number(coverColor) + QLatin1String(suffix);
}

QFont frameFont(const QString &name, qreal points)
{
    // The size is set again after the fallback, because the fallback font is made with the default
    // size.
    QFont font = Resources::font(name, points).value_or(QFont(QStringLiteral("Lato")));
    font.setPointSizeF(points);
    return font;
}

// Text drawn as a label with a hard black shadow below it.
void drawShadowedText(QPainter &painter, const QRectF &box, const QString &text, qreal shadowOffset)
{
    // The shadow is drawn first and shifted down, so the white text covers all of it except the
    // offset strip.
    painter.setPen(Qt::black);
    painter.drawText(box.translated(0, shadowOffset), Qt::AlignCenter, text);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The author's round portrait: a white disc with the photo filling it, under
// the portrait frame.
void drawPortrait(QPainter &painter, const QRectF &badge, const QImage &photo)
{
    const QRectF disc = badge.translated(0.75, 0.75);
    QPainterPath circle;
    circle.addEllipse(disc);
    painter.save();
    painter.setClipPath(circle);
    painter.fillRect(disc, Qt::white);
    // Expanding makes the photo cover the whole disc. A 200x100 photo in a 100x100 disc becomes
    // 200x100, placed 50 left of the disc, and the circular clip cuts off the overflow.
    const QSizeF filled = photo.deviceIndependentSize().scaled(disc.size(), Qt::KeepAspectRatioByExpanding);
    AreaFilteredPicture(photo).draw(painter,
                                    QRectF(disc.center() - QPointF(filled.width(), filled.height()) / 2, filled));
    // The clip is removed before the overlay is drawn, so the frame picture covers the full badge
    // square.
    painter.restore();
    const QImage frame(Resources::picturePath(QStringLiteral("author_overlay")));
    painter.drawImage(badge, frame);
}

// The backdrop stretched smoothly over the whole frame. Pictures stored with
// a palette are expanded first: scaled as they are, they would be reduced to
// their palette again, which costs more than the scaling and bands gradients.
QImage scaledBackdrop(const QString &path, QSize frameSize)
{
    // An unreadable backdrop yields a null image; backdrop() then returns it and the frame shows
    // only paper there.
    const QImage picture = ShownPictureReader::read(path);
    if (picture.isNull())
        return {};
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    return picture.convertToFormat(format).scaled(frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRectF subtitleLabelIn(const QRectF &bar)
{
    // These are the same 12, 6, 12, 21 insets as kSubtitleCaps, so the label lies inside the
    // stretched middle. An 880x80 bar gives an 856x53 label.
    return {bar.left() + 12, bar.top() + 6, bar.width() - 24, bar.height() - 21};
}

QImage authorPhoto(const QString &photoPath)
{
    // An empty path skips reading. An empty path or an unreadable photo both fall back to the
    // bundled anonymous picture.
    QImage photo = photoPath.isEmpty() ? QImage() : ShownPictureReader::read(photoPath);
    if (photo.isNull())
        photo = QImage(Resources::picturePath(QStringLiteral("user_anoymous")));
    return photo;
}
} // namespace

// m_factor is computed once, so every decoration of this renderer uses the same scale.
VideoFrameRenderer::VideoFrameRenderer(const DeviceProfile &device, QColor paper)
    : m_device(device)
    , m_paper(paper)
    , m_factor(decorationFactor(device))
{
    // Fonts are registered on this thread, before frames may be composed
    // on another.
    Resources::loadFonts();
}

qreal VideoFrameRenderer::decorationFactor(const DeviceProfile &device)
{
    // Tablets scale decorations by the device scale. Other devices get 1.5 only when the page
    // height in pixels is exactly 1125, and 1.0 for any other height.
    if (device.isTablet())
        return device.scale();
    return (device.screenHeight() - StoryPage::toolStripHeight) * device.scale() == 1125 ? 1.5 : 1.0;
}

qreal VideoFrameRenderer::pageReduction(const DeviceProfile &device, QSize frameSize)
{
    // The page is reduced only when the frame is smaller in both directions, and then by the
    // height ratio. A 750x1200 page in a 640x360 frame gives 360 / 1200 = 0.3. In a 1920x1080
    // frame the width is not smaller, so the result is 1.0.
    const qreal pageWidth = device.screenWidth() * device.scale();
    const qreal pageHeight = (device.screenHeight() - StoryPage::toolStripHeight) * device.scale();
    if (frameSize.width() < pageWidth && frameSize.height() < pageHeight)
        return frameSize.height() / pageHeight;
    return 1.0;
}

QImage VideoFrameRenderer::blankFrame(QSize frameSize) const
{
    // Opaque paper needs no alpha channel, which also keeps the frame in the cheaper RGB32 format.
    QImage frame(frameSize, m_paper.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    frame.fill(m_paper);
    // 72 / 0.0254 ≈ 2834.6, which rounds to 2835 dots per meter. Font metrics on this frame
    // therefore work at 72 dpi, where one point is one pixel.
    const int dotsPerMeter = qRound(kFramePixelsPerInch / kMetersPerInch);
    frame.setDotsPerMeterX(dotsPerMeter);
    frame.setDotsPerMeterY(dotsPerMeter);
    return frame;
}

void VideoFrameRenderer::prepareBackdrops(std::optional<int> coverColor, QSize frameSize)
{
    if (!coverColor)
        return;
    // These are the front-page, middle-page and back-page backdrops, named as coverName builds
    // them.
    for (const char *suffix : {"_front", "", "_back"}) {
        const QString name = coverName(*coverColor, suffix);
        const auto it = m_backdrops.constFind(name);
        // A backdrop already prepared at this size is kept. One at another size is replaced;
        // dropping the last reference to a running std::async result waits for that task to end.
        if (it != m_backdrops.cend() && it->frameSize == frameSize)
            continue;
        // The path is looked up on this thread, and only reading and scaling run on the worker
        // thread.
        m_backdrops.insert(name, {frameSize, std::async(std::launch::async, scaledBackdrop,
                                                        Resources::picturePath(name), frameSize)
                                                 .share()});
    }
}

QImage VideoFrameRenderer::backdrop(const QString &name, QSize frameSize) const
{
    const auto it = m_backdrops.constFind(name);
    if (it == m_backdrops.cend() || it->frameSize != frameSize)
        return {};
    // Each call takes its own copy of the shared_future, which is what lets several threads
    // composing at once wait on the same result. get() blocks until scaling has finished.
    const std::shared_future<QImage> picture = it->picture;
    return picture.get();
}

qreal VideoFrameRenderer::pageScale(QSize frameSize) const
{
    // Drawn straight at the size it is shown (1 / 1.1 of the page at the
    // frame's scale), so the frame needs no second resampling.
    return pageReduction(m_device, frameSize) * m_device.scale() / kPageViewShrink;
}

VideoFrameRenderer::PageCapture VideoFrameRenderer::capturePage(const StoryPage &page, QSize frameSize,
                                                               int pageIndex) const
{
    // Every change of a page is saved at once, so the page as stored is the
    // page as shown. Read into an object of its own, which goes with its
    // items once drawn, it is unselected, and the caller's page (perhaps the
    // one an editor shows) keeps its items and selection.
    StoryPage stored(page._id(), page.superPath());
    // Rendering the stored copy rather than the argument is what keeps the caller's selection out
    // of the picture. The title also comes from the copy, while the book facts come from the
    // caller's page.
    QImage picture = PageRenderer::render(stored, pageScale(frameSize));
    return makeCapture(std::move(picture), stored, frameSize, pageIndex, factsOf(page.book()));
}

VideoFrameRenderer::PageCapture VideoFrameRenderer::captureStoredPage(const StoryPage &page, QSize frameSize,
                                                                     int pageIndex, const BookFacts &book,
                                                                     QStringList &problems) const
{
    ModelPageRenderer renderer(pageScale(frameSize));
    QImage picture = renderer.render(page);
    // Problems are appended, so one list can collect them over several pages.
    problems += renderer.problems();
    return makeCapture(std::move(picture), page, frameSize, pageIndex, book);
}

VideoFrameRenderer::BookFacts VideoFrameRenderer::factsOf(const StoryBook *book)
{
    BookFacts facts;
    // With no book there is no cover colour and no author: no backdrop is drawn, and the front
    // page shows the anonymous photo with an empty name.
    if (!book)
        return facts;
    facts.coverColor = book->coverColor();
    // A book without a user leaves the name and photo path empty.
    if (const StoryUser *author = book->user()) {
        facts.authorName = author->name();
        facts.authorPhotoPath = author->photoPath();
    }
    return facts;
}

VideoFrameRenderer::PageCapture VideoFrameRenderer::makeCapture(QImage picture, const StoryPage &page,
                                                               QSize frameSize, int pageIndex,
                                                               const BookFacts &book) const
{
    PageCapture capture;
    capture.page = std::move(picture);
    capture.page.setDevicePixelRatio(1); // composed pixel for pixel
    capture.pageIndex = pageIndex;
    capture.reduction = pageReduction(m_device, frameSize);
    capture.title = page.title();
    capture.coverColor = book.coverColor;
    // Only the front page carries the author, because composePage draws the badge only at index 0.
    if (pageIndex == 0) {
        capture.authorName = book.authorName;
        capture.authorPhoto = authorPhoto(book.authorPhotoPath);
    }
    return capture;
}

QImage VideoFrameRenderer::composePage(const PageCapture &capture, QSize frameSize) const
{
    // The drawing order is backdrop, then page, then decorations, so the subtitle and badge sit on
    // top of the page.
    QImage frame = blankFrame(frameSize);
    QPainter painter(&frame);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    if (capture.coverColor)
        painter.drawImage(0, 0, backdrop(coverName(*capture.coverColor, capture.pageIndex == 0 ? "_front" : ""),
                                         frameSize));
    const QSize pageSize = capture.page.size();
    // Integer centring rounds odd margins down. A 1001-wide page in a 1920-wide frame starts at x
    // = 459.
    const QPoint origin((frameSize.width() - pageSize.width()) / 2, (frameSize.height() - pageSize.height()) / 2);
    painter.drawImage(origin, capture.page);
    // The front page never shows a subtitle, even with a title; it shows the badge instead.
    if (capture.pageIndex != 0 && !capture.title.isEmpty())
        drawSubtitle(painter, QRectF(origin, pageSize), capture.title);
    if (capture.pageIndex == 0)
        drawAuthorBadge(painter, frameSize, capture);
    return frame;
}

QImage VideoFrameRenderer::composeBackPage(std::optional<int> coverColor, QSize frameSize) const
{
    QImage frame = blankFrame(frameSize);
    if (coverColor) {
        QPainter painter(&frame);
        painter.drawImage(0, 0, backdrop(coverName(*coverColor, "_back"), frameSize));
    }
    return frame;
}

// The capture supplies the cover colour that prepareBackdrops needs, so the capture has to come
// first. Composing then waits for the scaled backdrop.
QImage VideoFrameRenderer::generatePageVideoFrameImageWithAFrameSize(const StoryPage &page, QSize frameSize,
                                                                    int pageIndex)
{
    const PageCapture capture = capturePage(page, frameSize, pageIndex);
    prepareBackdrops(capture.coverColor, frameSize);
    return composePage(capture, frameSize);
}

QImage VideoFrameRenderer::generateBackPageVideoFrameImage(QSize frameSize, const StoryBook &book)
{
    prepareBackdrops(book.coverColor(), frameSize);
    return composeBackPage(book.coverColor(), frameSize);
}

// The page image stays null and pageIndex stays 0, so composePage draws only the backdrop and the
// author badge.
VideoFrameRenderer::PageCapture VideoFrameRenderer::emptyCover(const BookFacts &book, QSize frameSize) const
{
    PageCapture capture;
    capture.reduction = pageReduction(m_device, frameSize);
    capture.coverColor = book.coverColor;
    capture.authorName = book.authorName;
    capture.authorPhoto = authorPhoto(book.authorPhotoPath);
    return capture;
}

QRectF VideoFrameRenderer::subtitleTextArea(QSize frameSize) const
{
    // The page view is rebuilt from the screen size and pageScale rather than from a captured
    // picture. It matches drawSubtitle's bar when the captured page has that size.
    const QSizeF page = QSizeF(m_device.screenWidth(), m_device.screenHeight() - StoryPage::toolStripHeight)
        * pageScale(frameSize);
    const QRectF pageView(QPointF((frameSize.width() - page.width()) / 2, (frameSize.height() - page.height()) / 2),
                          page);
    return subtitleLabelIn(subtitleBar(pageView));
}

QRectF VideoFrameRenderer::authorNameArea(QSize frameSize, const QString &authorName) const
{
    // A 1x1 frame serves only as a 72 dpi paint device, so the measured boxes match those drawn on
    // real frames.
    QImage device = blankFrame(QSize(1, 1));
    const BadgeLayout layout = badgeLayout(frameSize, pageReduction(m_device, frameSize), authorName, &device);
    return layout.nameBox.united(layout.byBox);
}

VideoFrameRenderer::BadgeLayout VideoFrameRenderer::badgeLayout(QSize frameSize, qreal reduction, const QString &name,
                                                                QPaintDevice *device) const
{
    BadgeLayout layout;
    // The badge is 216 points square, scaled, and sits 16 from the bottom-right corner. With
    // reduction 1, factor 1.5 and a 1920x1080 frame, the side is 324 at (1580, 740) and the text
    // is 54 points.
    const qreal side = reduction * m_factor * 216;
    layout.badge = QRectF(frameSize.width() - side - 16, frameSize.height() - side - 16, side, side);
    layout.points = reduction * m_factor * 36;
    const QSizeF nameSize =
        QFontMetricsF(frameFont(QStringLiteral("Lato-Bold"), layout.points), device).size(0, name);
    // The name ends 8 to the left of the badge, with its bottom 16 + side / 4 above the frame's
    // bottom edge.
    layout.nameBox = QRectF(layout.badge.left() - 8 - nameSize.width(),
                            frameSize.height() - nameSize.height() - 16 - side / 4, nameSize.width(),
                            nameSize.height());
    const QSizeF bySize =
        QFontMetricsF(frameFont(QStringLiteral("Lato-Light"), layout.points), device).size(0, byText());
    // "by" is right-aligned with the name and sits directly above it.
    layout.byBox = QRectF(layout.nameBox.right() - bySize.width(), layout.nameBox.top() - bySize.height(),
                          bySize.width(), bySize.height());
    return layout;
}

QString VideoFrameRenderer::byText()
{
    // The text is translated on each call, so it follows the translator installed when a frame is
    // drawn.
    return QCoreApplication::translate("VideoFrameRenderer", "by");
}

QRectF VideoFrameRenderer::subtitleBar(const QRectF &pageView) const
{
    const qreal f = m_factor;
    // The bar is inset f·60 on each side, is f·80 high, and ends f·20 above the page's bottom.
    // With f = 1 and a 1000x600 page view at the origin, the bar is (60, 500, 880, 80).
    return {pageView.left() + f * 60, pageView.top() + pageView.height() - (f * 80 + f * 20),
            pageView.width() - 2 * f * 60, f * 80};
}

void VideoFrameRenderer::drawSubtitle(QPainter &painter, const QRectF &pageView, const QString &title) const
{
    const QRectF bar = subtitleBar(pageView);
    resourceImage(QStringLiteral("movie-subtitle-bg")).draw(painter, bar);
    const QRectF label = subtitleLabelIn(bar);
    const qreal f = m_factor;
    painter.setFont(frameFont(QStringLiteral("Lato-Regular"), f * 32));
    painter.setPen(kSubtitleColor);
    // Long titles are cut with an ellipsis to the label width instead of overflowing the bar.
    const QString shown = QFontMetricsF(painter.font(), painter.device())
                              .elidedText(title, Qt::ElideRight, label.width());
    painter.drawText(label, Qt::AlignCenter, shown);
}

void VideoFrameRenderer::drawAuthorBadge(QPainter &painter, QSize frameSize, const PageCapture &capture) const
{
    // The layout is measured on the painter's own device, so the boxes fit the text as it is
    // drawn.
    const BadgeLayout layout = badgeLayout(frameSize, capture.reduction, capture.authorName, painter.device());
    drawPortrait(painter, layout.badge, capture.authorPhoto);

    // On tablets the shadow offset is 4; elsewhere it is 2.
    const qreal shadowOffset = m_device.isTablet() ? 4 : 2;
    painter.setFont(frameFont(QStringLiteral("Lato-Bold"), layout.points));
    drawShadowedText(painter, layout.nameBox, capture.authorName, shadowOffset);
    painter.setFont(frameFont(QStringLiteral("Lato-Light"), layout.points));
    drawShadowedText(painter, layout.byBox, byText(), shadowOffset);
}
