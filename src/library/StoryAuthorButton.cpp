/*
 * Draws an author's tile by hand: a round portrait rendered from the photo, the name under it on a
 * single elided line, a blue highlight while pressed, and a hidden remove button near the top
 * right. Setting the photo or photo name renders the portrait through CircularPortrait and stores
 * it. Setting the name or resizing recomputes the elided title from the current width, so
 * paintEvent only draws stored values. Sizes and positions depend on whether the device is a
 * tablet, which is read anew at each call.
 */
#include "library/StoryAuthorButton.h"

#include "platform/DeviceProfile.h"
#include "shell/Resources.h"
#include "shell/StoryImageButton.h"
#include "shell/StyledFont.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
const QColor kTitleColor(50, 79, 133);
const QColor kHighlightColor(52, 152, 219);
// The highlight and the focus ring share this radius, so both outline the same rounded shape.
constexpr qreal kHighlightRadius = 10;
constexpr qreal kHighlightShadow = 3.5;

bool isTablet()
{
    return DeviceProfile::current().isTablet();
}

// Every name in one face and size, on one line.
qreal titleSize()
{
    return isTablet() ? 23 : 19;
}
} // namespace

StoryAuthorButton::StoryAuthorButton(QWidget *parent) : StoryButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(deviceSize());
    // The remove button is a child of the tile, so it moves with it. resizeEvent gives it its
    // place.
    m_removeButton = new StoryImageButton(this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setImageName(QStringLiteral("btn_removeitem"));
    m_removeButton->setShowsOverlay(false);
    m_removeButton->setFocusPolicy(Qt::StrongFocus);
    m_removeButton->hide();
    m_titleFont = StyledFont::font(QStringLiteral("Montserrat-Regular"), titleSize());
}

QSize StoryAuthorButton::deviceSize()
{
    // The width is fixed at 204. Only the height differs: 244 on a tablet, 224 on a phone.
    return {preferredWidth, isTablet() ? tabletHeight : phoneHeight};
}

CircularPortrait::Shape StoryAuthorButton::portraitShape()
{
    const qreal frame = isTablet() ? 163 : 123;
    const qreal photo = isTablet() ? 160 : 120;
    // The frame is 163 and the photo 160 on a tablet, and 123 and 120 on a phone. The offset and
    // the picture scale are passed to CircularPortrait as they stand.
    return {frame, photo, QPointF(0.75, -0.75), Resources::pictureScale};
}

void StoryAuthorButton::setPhoto(const QImage &photo)
{
    m_photo = photo;
    // The rendered portrait replaces any portrait given through setPortrait, which also schedules
    // the repaint.
    setPortrait(QPixmap::fromImage(CircularPortrait::render(photo, portraitShape())));
}

void StoryAuthorButton::setPortrait(const QPixmap &portrait)
{
    m_portrait = portrait;
    update();
}

void StoryAuthorButton::setPhotoName(const QString &name)
{
    m_photoName = name;
    setPhoto(Resources::picture(name).toImage());
}

void StoryAuthorButton::setName(const QString &name)
{
    m_name = name;
    // The accessible name keeps the full name, while the drawn title may be elided.
    setAccessibleName(name);
    layoutTitle();
    update();
}

qreal StoryAuthorButton::titlePointSize() const
{
    return titleSize();
}

QRectF StoryAuthorButton::photoOverlayRect() const
{
    const qreal side = portraitShape().frameSide;
    // Centred across the tile and on y 92. For example, on a tablet at width 204 the 163-point
    // frame spans x 20.5 to 183.5 and y 10.5 to 173.5.
    return {width() / 2.0 - side / 2, frameCentreY - side / 2, side, side};
}

QRectF StoryAuthorButton::titleRect() const
{
    // The title band starts 80 points above the bottom on a tablet and 90 on a phone. At the
    // default heights that is y 164 and y 134, 180 points wide after the 12-point margins.
    const qreal top = height() - (isTablet() ? 80 : 90);
    return QRectF(titleMargin, top, width() - 2 * titleMargin, height() - top);
}

void StoryAuthorButton::layoutTitle()
{
    m_titleFont = StyledFont::font(QStringLiteral("Montserrat-Regular"), titleSize());
    // simplified turns runs of whitespace and line breaks into single spaces, so the name stays on
    // one line before it is cut at the right with an ellipsis to the title width.
    m_titleText = QFontMetricsF(m_titleFont).elidedText(m_name.simplified(), Qt::ElideRight, titleRect().width());
}

// The baseline sits at the same height for every name, whatever its
// characters (accents, emoji, other scripts) would make of a centred line.
qreal StoryAuthorButton::titleBaseline() const
{
    const QFontMetricsF metrics(m_titleFont);
    const QRectF title = titleRect();
    // Centres the font's full height in the title band, then drops by the ascent. The baseline
    // therefore depends only on the font, never on the glyphs drawn.
    return title.center().y() - metrics.height() / 2 + metrics.ascent();
}

void StoryAuthorButton::resizeEvent(QResizeEvent *event)
{
    StoryButton::resizeEvent(event);
    const bool tablet = isTablet();
    // The button is placed first, then clamped so it never passes the tile's right edge. For
    // example, on a tablet tile 160 wide, x becomes 120 instead of 150.
    m_removeButton->setGeometry(tablet ? 150 : 130, tablet ? 0 : 20, removeSide, removeSide);
    m_removeButton->move(qMin(m_removeButton->x(), width() - removeSide), m_removeButton->y());
    // The width may have changed, so the elision must be redone.
    layoutTitle();
}

void StoryAuthorButton::keyPressEvent(QKeyEvent *event)
{
    // Only plain Return or Enter is taken here. Other keys, and these keys with modifiers, go to
    // the base button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    StoryButton::keyPressEvent(event);
}

void StoryAuthorButton::paintHighlight(QPainter &painter) const
{
    // On a phone the highlight is inset 16 points at the sides and 12 at top and bottom. On a
    // tablet it fills the tile.
    const QRectF area = isTablet() ? QRectF(rect()) : QRectF(rect()).adjusted(16, 12, -16, -12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 38));
    // The shadow is moved down and narrowed from the right, and the blue is moved in from the left
    // and shortened from the bottom. The shadow therefore peeks out below and to the left of the
    // blue by 3.5 points.
    painter.drawRoundedRect(area.adjusted(0, kHighlightShadow, -kHighlightShadow, 0), kHighlightRadius,
                            kHighlightRadius);
    painter.setBrush(kHighlightColor);
    painter.drawRoundedRect(area.adjusted(kHighlightShadow, 0, 0, -kHighlightShadow), kHighlightRadius,
                            kHighlightRadius);
}

void StoryAuthorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    // isDown holds only during the press, so the highlight and the white title last just that
    // long.
    const bool highlighted = isDown();
    if (highlighted)
        paintHighlight(painter);
    if (!m_portrait.isNull())
        painter.drawPixmap(photoOverlayRect().topLeft(), m_portrait);

    painter.setFont(m_titleFont);
    painter.setPen(highlighted ? QColor(Qt::white) : kTitleColor);
    const QRectF title = titleRect();
    // Centring by measured advance keeps x matched to the elided string, while y uses the fixed
    // baseline rather than text alignment.
    const qreal advance = QFontMetricsF(m_titleFont).horizontalAdvance(m_titleText);
    painter.drawText(QPointF(title.center().x() - advance / 2, titleBaseline()), m_titleText);
    // Drawn last, so the ring lies over the portrait and title.
    paintFocusRing(painter, kHighlightRadius);
}
