#include "library/StoryAuthorButton.h"

#include "platform/DeviceProfile.h"
#include "shell/Resources.h"
#include "shell/StoryImageButton.h"
#include "shell/StyledFont.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

namespace {
const QColor kTitleColor(50, 79, 133);
const QColor kHighlightColor(52, 152, 219);
constexpr qreal kHighlightRadius = 10;
constexpr qreal kHighlightShadow = 3.5;
constexpr int kMaximumTitleLines = 2;

bool isTablet()
{
    return DeviceProfile::current().isTablet();
}

qreal largeTitleSize()
{
    return isTablet() ? 23 : 19;
}

qreal smallTitleSize()
{
    return isTablet() ? 18 : 14;
}

// The text broken into lines of that width, at most maxLines; the last line
// takes the rest of the text, elided.
QStringList wrappedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}
} // namespace

StoryAuthorButton::StoryAuthorButton(QWidget *parent) : StoryButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(deviceSize());
    m_removeButton = new StoryImageButton(this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_removeButton->setImageName(QStringLiteral("btn_removeitem"));
    m_removeButton->setShowsOverlay(false);
    m_removeButton->setFocusPolicy(Qt::StrongFocus);
    m_removeButton->hide();
    m_titleSize = largeTitleSize();
    m_titleFont = StyledFont::font(QStringLiteral("Montserrat-Regular"), m_titleSize);
}

QSize StoryAuthorButton::deviceSize()
{
    return {preferredWidth, isTablet() ? tabletHeight : phoneHeight};
}

CircularPortrait::Shape StoryAuthorButton::portraitShape()
{
    const qreal frame = isTablet() ? 163 : 123;
    const qreal photo = isTablet() ? 160 : 120;
    return {frame, photo, QPointF(0.75, -0.75), Resources::pictureScale};
}

void StoryAuthorButton::setPhoto(const QImage &photo)
{
    m_photo = photo;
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
    setAccessibleName(name);
    layoutTitle();
    update();
}

qreal StoryAuthorButton::titlePointSize() const
{
    return m_titleSize;
}

QRectF StoryAuthorButton::photoOverlayRect() const
{
    const qreal side = portraitShape().frameSide;
    return {width() / 2.0 - side / 2, frameCentreY - side / 2, side, side};
}

QRectF StoryAuthorButton::titleRect() const
{
    const qreal top = height() - (isTablet() ? 80 : 90);
    return QRectF(titleMargin, top, width() - 2 * titleMargin, height() - top);
}

// A name that fits on one line in the large face takes the small one; a
// longer name keeps the large face on up to two lines.
void StoryAuthorButton::layoutTitle()
{
    const QFont large = StyledFont::font(QStringLiteral("Montserrat-Regular"), largeTitleSize());
    const bool fits = QFontMetricsF(large).horizontalAdvance(m_name) <= width() - 24;
    m_titleSize = fits ? smallTitleSize() : largeTitleSize();
    m_titleFont = fits ? StyledFont::font(QStringLiteral("Montserrat-Regular"), m_titleSize) : large;
    m_titleLines = wrappedLines(m_name, m_titleFont, titleRect().width(), kMaximumTitleLines);
}

void StoryAuthorButton::resizeEvent(QResizeEvent *event)
{
    StoryButton::resizeEvent(event);
    const bool tablet = isTablet();
    m_removeButton->setGeometry(tablet ? 150 : 130, tablet ? 0 : 20, removeSide, removeSide);
    m_removeButton->move(qMin(m_removeButton->x(), width() - removeSide), m_removeButton->y());
    layoutTitle();
}

void StoryAuthorButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    StoryButton::keyPressEvent(event);
}

void StoryAuthorButton::paintHighlight(QPainter &painter) const
{
    const QRectF area = isTablet() ? QRectF(rect()) : QRectF(rect()).adjusted(16, 12, -16, -12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 38));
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
    const bool highlighted = isDown();
    if (highlighted)
        paintHighlight(painter);
    if (!m_portrait.isNull())
        painter.drawPixmap(photoOverlayRect().topLeft(), m_portrait);

    painter.setFont(m_titleFont);
    painter.setPen(highlighted ? QColor(Qt::white) : kTitleColor);
    const QRectF title = titleRect();
    const qreal lineHeight = QFontMetricsF(m_titleFont).lineSpacing();
    qreal y = title.center().y() - lineHeight * m_titleLines.size() / 2;
    for (const QString &line : m_titleLines) {
        painter.drawText(QRectF(title.left(), y, title.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    paintFocusRing(painter, kHighlightRadius);
}
