#pragma once

#include "platform/DeviceProfile.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class QRectF;
class StoryBook;
class StoryPage;

// Composes the pictures every export shows: a page drawn onto its book's
// backdrop with its subtitle (or, on the front page, the author's badge),
// and the closing back page. Pictures have exactly the frame size, one pixel
// per point. Backdrops are kept between pages of one export.
//
// A frame is made in two steps: capturing the page (drawing it through the
// canvas, on the thread that owns the page) and composing the frame from
// what was captured, which touches neither the page nor the canvas and may
// run on another thread (one at a time).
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

    explicit VideoFrameRenderer(const DeviceProfile &device);

    // The page drawn without selection; its items are dropped from memory
    // afterwards: it is meant for pages loaded for an export.
    PageCapture capturePage(StoryPage &page, QSize frameSize, int pageIndex) const;
    QImage composePage(const PageCapture &capture, QSize frameSize);
    QImage composeBackPage(std::optional<int> coverColor, QSize frameSize);

    // The page's frame at its index in the book (0: the front page). The page
    // is drawn without selection and its items are dropped from memory
    // afterwards: it is meant for pages loaded for an export.
    QImage generatePageVideoFrameImageWithAFrameSize(StoryPage &page, QSize frameSize, int pageIndex);
    // The book's back page; fully transparent when the book has no cover colour.
    QImage generateBackPageVideoFrameImage(QSize frameSize, const StoryBook &book);

    // Scale of the frame decorations (subtitle bar, author badge).
    static qreal decorationFactor(const DeviceProfile &device);
    // How much the page is reduced to fit the frame (1: drawn at screen size).
    static qreal pageReduction(const DeviceProfile &device, QSize frameSize);

private:
    const QImage &backdrop(const QString &name, QSize frameSize);
    QImage transparentFrame(QSize frameSize) const;
    void drawSubtitle(QPainter &painter, const QRectF &pageView, const QString &title) const;
    void drawAuthorBadge(QPainter &painter, QSize frameSize, const PageCapture &capture) const;

    DeviceProfile m_device;
    qreal m_factor;
    QHash<QString, QImage> m_backdrops;
};
