/*
 * Paints a page's thumbnail button in layers, back to front: the FeedbackButton layer, a grey
 * shadow, the border in borderColor(), a white photo area, the thumbnail fitted with its
 * proportions kept, the shared page frame and the focus ring. setThumbnail and setRowSelected only
 * store state and ask for a repaint, and paintEvent reads that state. The frame image is built
 * once and shared by all buttons.
 */
#include "editor/StoryPageButton.h"

#include "canvas/StretchableImage.h"
#include "shell/Resources.h"

#include <QPainter>

namespace {
// Used as all four margins of the StretchableImage that is drawn over the photo rectangle.
constexpr qreal kOverlayCaps = 37;

const StretchableImage &pageFrame()
{
    // A function-local static, built on the first call and reused by every button after that.
    static const StretchableImage frame(Resources::picture(QStringLiteral("page_overlay")).toImage(),
                                        QMarginsF(kOverlayCaps, kOverlayCaps, kOverlayCaps, kOverlayCaps));
    return frame;
}
} // namespace

StoryPageButton::StoryPageButton(QWidget *parent) : FeedbackButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void StoryPageButton::setThumbnail(const QImage &thumbnail)
{
    m_thumbnail = thumbnail;
    update();
}

void StoryPageButton::setTitle(const QString &title)
{
    m_title = title;
    // Drawn nowhere: the row's subtitle field shows it.
    setText(title);
}

void StoryPageButton::setRowSelected(bool selected)
{
    // An unchanged state skips the repaint.
    if (m_rowSelected == selected)
        return;
    m_rowSelected = selected;
    update();
}

// The button less the shadow's offset at the right and the bottom, moved
// right by it; the shadow lies as far down instead.
QRectF StoryPageButton::borderRect() const
{
    return QRectF(rect()).adjusted(shadowOffset, 0, 0, -shadowOffset);
}

void StoryPageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    const QRectF border = borderRect();
    // The shadow is painted first so the border covers the overlap. With shadowOffset 3.5, the
    // shadow is the border rectangle moved 3.5 left and 3.5 down.
    painter.fillRect(border.translated(-shadowOffset, shadowOffset), shadowColor);
    painter.fillRect(border, borderColor());
    const QRectF photo = border.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    painter.fillRect(photo, Qt::white);
    if (!m_thumbnail.isNull()) {
        QRectF fitted(QPointF(), m_thumbnail.deviceIndependentSize().scaled(photo.size(), Qt::KeepAspectRatio));
        fitted.moveCenter(photo.center());
        painter.drawImage(fitted, m_thumbnail);
    }
    pageFrame().draw(painter, photo);
    paintFocusRing(painter, 0);
}
