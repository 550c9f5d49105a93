#pragma once

#include "platform/DeviceProfile.h"

#include <QHash>
#include <QImage>
#include <QSize>

class QPainter;
class QRectF;
class StoryBook;
class StoryPage;
class StoryUser;

// Composes the pictures every export shows: a page drawn onto its book's
// backdrop with its subtitle (or, on the front page, the author's badge),
// and the closing back page. Pictures have exactly the frame size, one pixel
// per point. Backdrops are kept between pages of one export.
class VideoFrameRenderer
{
public:
    explicit VideoFrameRenderer(const DeviceProfile &device);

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
    void drawAuthorBadge(QPainter &painter, QSize frameSize, qreal reduction, const StoryUser *author) const;

    DeviceProfile m_device;
    qreal m_factor;
    QHash<QString, QImage> m_backdrops;
};
