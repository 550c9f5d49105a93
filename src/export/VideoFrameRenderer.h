#pragma once

#include "platform/DeviceProfile.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <optional>

class QPaintDevice;
class QPainter;
class QRectF;
class StoryBook;
class StoryPage;

// Composes the pictures every export shows: a page drawn onto its book's
// backdrop with its subtitle (or, on the front page, the author's badge),
// and the closing back page. Pictures have exactly the frame size, one pixel
// per point. Backdrops are kept between pages of one export.
//
// A frame is made in two steps: capturing the page (drawing it, through the
// canvas on the thread that owns the page or from the model anywhere) and
// composing the frame from what was captured. Composing touches neither the
// page nor the canvas: once the backdrops are prepared, frames may be
// composed on several threads at once.
class VideoFrameRenderer
{
public:
    // What a frame shows of its page, book and author.
    struct PageCapture {
        QImage page; // at the size it is shown in the frame
        int pageIndex = 0;
        QString title;
        std::optional<int> coverColor;
        QString authorName;
        QImage authorPhoto;
        qreal reduction = 1;
    };

    // What a frame shows of a book besides its pages.
    struct BookFacts {
        std::optional<int> coverColor;
        QString authorName;
        QString authorPhotoPath; // empty without an author
    };

    // paper: what shows where nothing is drawn; frames on opaque paper have
    // no alpha channel.
    explicit VideoFrameRenderer(const DeviceProfile &device, QColor paper = Qt::transparent);

    // The page drawn without selection, as read from its folder; the page
    // object given is left as it is.
    PageCapture capturePage(const StoryPage &page, QSize frameSize, int pageIndex) const;
    // The page drawn from its model (ModelPageRenderer), on any thread; what
    // could not be read is added to problems.
    PageCapture captureStoredPage(const StoryPage &page, QSize frameSize, int pageIndex, const BookFacts &book,
                                  QStringList &problems) const;
    // Pixels per point at which a page is drawn for a frame of that size.
    qreal pageScale(QSize frameSize) const;
    // Starts making the book's three backdrops at the frame size, each on a
    // thread of its own, so pages are drawn meanwhile; composing a frame
    // waits for the one it shows.
    void prepareBackdrops(std::optional<int> coverColor, QSize frameSize);
    QImage composePage(const PageCapture &capture, QSize frameSize) const;
    QImage composeBackPage(std::optional<int> coverColor, QSize frameSize) const;
    // The front page of a book that has no pages: its backdrop and the
    // author's badge.
    PageCapture emptyCover(const BookFacts &book, QSize frameSize) const;

    // Where a page's subtitle text lies in a frame of that size.
    QRectF subtitleTextArea(QSize frameSize) const;
    // Where the front page shows "by" and the author's name.
    QRectF authorNameArea(QSize frameSize, const QString &authorName) const;

    // The page's frame at its index in the book (0: the front page), drawn
    // as capturePage draws it.
    QImage generatePageVideoFrameImageWithAFrameSize(const StoryPage &page, QSize frameSize, int pageIndex);
    // The book's back page; fully transparent when the book has no cover colour.
    QImage generateBackPageVideoFrameImage(QSize frameSize, const StoryBook &book);

    static BookFacts factsOf(const StoryBook *book);

    // Scale of the frame decorations (subtitle bar, author badge).
    static qreal decorationFactor(const DeviceProfile &device);
    // How much the page is reduced to fit the frame (1: drawn at screen size).
    static qreal pageReduction(const DeviceProfile &device, QSize frameSize);

private:
    PageCapture makeCapture(QImage picture, const StoryPage &page, QSize frameSize, int pageIndex,
                            const BookFacts &book) const;
    struct Backdrop {
        QSize frameSize;
        std::shared_future<QImage> picture;
    };

    // A prepared backdrop; null when it was not prepared or has no picture.
    QImage backdrop(const QString &name, QSize frameSize) const;
    QImage blankFrame(QSize frameSize) const;
    QRectF subtitleBar(const QRectF &pageView) const;
    struct BadgeLayout {
        QRectF badge;
        QRectF nameBox;
        QRectF byBox;
        qreal points = 0;
    };
    BadgeLayout badgeLayout(QSize frameSize, qreal reduction, const QString &name, QPaintDevice *device) const;
    static QString byText();
    void drawSubtitle(QPainter &painter, const QRectF &pageView, const QString &title) const;
    void drawAuthorBadge(QPainter &painter, QSize frameSize, const PageCapture &capture) const;

    DeviceProfile m_device;
    QColor m_paper;
    qreal m_factor;
    QHash<QString, Backdrop> m_backdrops;
};
