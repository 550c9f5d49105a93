/*
 * Draws one tile of the share sheet: a rounded, tinted background that darkens while pressed, the
 * activity's icon, a word-wrapped title centred below the icon, and a focus ring on top. The
 * constructor copies the activity's type, title and icon into the button once. Arrow keys are
 * turned into arrowPressed instead of going to the base button.
 */
#include "share/ShareActivityButton.h"

#include "share/ShareActivity.h"
#include "shell/StyledFont.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr qreal kShareTileCorner = 14;
constexpr qreal kShareTilePadding = 6;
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
    // Tiles taller than 100 pixels, such as the 118-high tablet tiles, get 14-point text; the
    // 96-high phone tiles get 12.
    setFont(StyledFont::font(QStringLiteral("Lato-Bold"), size.height() > 100 ? 14 : 12));
}

void ShareActivityButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLayer(painter);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? QColor(0xd6, 0xe6, 0xf7) : QColor(0xee, 0xf4, 0xfb));
    painter.drawRoundedRect(tile, kShareTileCorner, kShareTileCorner);

    // The picture and up to three lines of title, centred together.
    const int side = qRound(height() * 0.38);
    const qreal textWidth = width() - 2 * kShareTilePadding;
    const QRect textBounds = QFontMetrics(font()).boundingRect(QRect(0, 0, qRound(textWidth), height()),
                                                              Qt::AlignHCenter | Qt::TextWordWrap, text());
    // Caps the title so that the picture, padding and gap still fit. For a 118-high tile, side is
    // 45, so the text gets at most 118 - 45 - 12 - 4 = 57 pixels.
    const int textHeight = qMin(textBounds.height(), height() - side - 2 * qRound(kShareTilePadding) - 4);
    // Centres the picture and the text as one block, but never nearer the top edge than the
    // padding.
    const int top = qMax(qRound(kShareTilePadding), (height() - side - 4 - textHeight) / 2);
    const QRect picture((width() - side) / 2, top, side, side);
    icon().paint(&painter, picture);

    painter.setPen(QColor(0x2b, 0x3a, 0x4a));
    painter.setFont(font());
    // picture.bottom() is top + side - 1, so the title starts 4 pixels below the picture, which
    // matches the 4 pixels reserved above.
    const QRectF title(kShareTilePadding, picture.bottom() + 5, textWidth, textHeight + 1);
    painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    paintFocusRing(painter, kShareTileCorner);
}

void ShareActivityButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Arrows never reach the base class, so they cannot move focus by themselves; the sheet
        // picks the next tile.
        Q_EMIT arrowPressed(event->key());
        return;
    default:
        FeedbackButton::keyPressEvent(event);
    }
}
