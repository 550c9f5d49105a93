#include "share/ShareActivityButton.h"

#include "share/ShareActivity.h"
#include "shell/StyledFont.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr qreal kTileCorner = 14;
constexpr qreal kTilePadding = 6;
} // namespace

ShareActivityButton::ShareActivityButton(ShareActivity *activity, const QSize &size, QWidget *parent)
    : FeedbackButton(parent), m_activity(activity), m_size(size)
{
    setObjectName(activity->activityType());
    setText(activity->activityTitle());
    setAccessibleName(activity->activityTitle());
    setIcon(activity->activityImage());
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
    setFont(StyledFont::font(QStringLiteral("Lato-Bold"), size.height() > 90 ? 15 : 13));
}

void ShareActivityButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLayer(painter);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? QColor(0xd6, 0xe6, 0xf7) : QColor(0xee, 0xf4, 0xfb));
    painter.drawRoundedRect(tile, kTileCorner, kTileCorner);

    const int side = qRound(height() * 0.44);
    const QRect picture((width() - side) / 2, qRound(kTilePadding + 2), side, side);
    icon().paint(&painter, picture);

    painter.setPen(QColor(0x2b, 0x3a, 0x4a));
    painter.setFont(font());
    const QRectF title(kTilePadding, picture.bottom() + 4, width() - 2 * kTilePadding,
                       height() - picture.bottom() - 4 - kTilePadding);
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    paintFocusRing(painter, kTileCorner);
}

void ShareActivityButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        Q_EMIT arrowPressed(event->key());
        return;
    default:
        FeedbackButton::keyPressEvent(event);
    }
}
