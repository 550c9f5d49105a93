/*
 * Builds a book tile from three child labels and a hidden remove button: the cover photo, the
 * coloured frame laid over it, and the title. The widget itself paints only the blank page behind
 * the photo and the pressed highlight. The window fractions of the frame art fix where the photo
 * sits, so photoSize, layoutViews and the cover cropping all derive from coverFrameSize. The
 * setters skip work when given what is already shown, so a tile can be rebound cheaply.
 * resizeEvent lays out the children again and redoes the title for the new width.
 * registerInLayouts must run before a layout that names the control is loaded.
 */
#include "library/StoryBookButton.h"

#include "library/TitleElision.h"
#include "platform/DeviceProfile.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryUtils.h"
#include "shell/StyledFont.h"

#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kTitleLines = 2;
constexpr qreal kBookHighlightRadius = 10;
constexpr qreal kHighlightOffset = 3.5;
constexpr int kRemoveButtonSide = 40;
const QColor kHighlightBlue(52, 152, 219);

bool tablet()
{
    return DeviceProfile::current().isTablet();
}

// The frame's art is a book whose picture window spans these parts of it.
constexpr qreal kWindowLeft = 100.0 / 550, kWindowWidth = 380.0 / 550;
constexpr qreal kWindowTop = 70.0 / 540, kWindowHeight = 370.0 / 540;
// The frame is 540/550 as tall as it is wide: about 196.4 for the 200-point tablet frame and about
// 127.6 for the 130-point phone frame.
constexpr qreal kFrameAspect = 540.0 / 550;

QSizeF coverFrameSize()
{
    const qreal width = tablet() ? 200 : 130;
    return {width, width * kFrameAspect};
}

QRectF windowIn(const QRectF &frame)
{
    // For the 200-point tablet frame, the window starts at about (36.4, 25.5) and measures about
    // 138.2 by 134.5.
    return {frame.x() + frame.width() * kWindowLeft, frame.y() + frame.height() * kWindowTop,
            frame.width() * kWindowWidth, frame.height() * kWindowHeight};
}

qreal titleSidePadding()
{
    return tablet() ? 10 : 6;
}

QFont titleFont(bool large)
{
    // The larger face is 23 or 19 points and the smaller one 18 or 14, by device.
    if (large)
        return StyledFont::font(QStringLiteral("Montserrat-Regular"), tablet() ? 23 : 19);
    return StyledFont::font(QStringLiteral("Montserrat-Regular"), tablet() ? 18 : 14);
}
} // namespace

QSize StoryBookButton::tileSize()
{
    if (tablet())
        return {275, 270};
    // On a phone three tiles share the screen width, each 8 points narrower than a third. For
    // example, a 390-point screen gives tiles 122 wide.
    return {int(StoryUtils::screenWidth() / 3) - 8, 190};
}

void StoryBookButton::registerInLayouts()
{
    // The factory lets a layout file create this tile by name.
    LayoutLoader::registerControl(QStringLiteral("StoryBookButton"),
                                  [](QWidget *parent) { return new StoryBookButton(parent); });
}

QSize StoryBookButton::photoSize()
{
    // The frame's window, rounded to whole points: about 138 by 135 on a tablet.
    return windowIn(QRectF(QPointF(), coverFrameSize())).size().toSize();
}

StoryBookButton::StoryBookButton(QWidget *parent) : StoryButton(parent)
{
    setButtonColor(Qt::transparent);
    setFocusPolicy(Qt::StrongFocus);
    m_photoView = new QLabel(this);
    m_photoView->setObjectName(QStringLiteral("photoView"));
    m_photoView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_photoOverlayView = new QLabel(this);
    m_photoOverlayView->setObjectName(QStringLiteral("photoOverlayView"));
    m_photoOverlayView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleView = new QLabel(this);
    m_titleView->setObjectName(QStringLiteral("titleLabel"));
    m_titleView->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleView->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette black = m_titleView->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_titleView->setPalette(black);
    auto *remove = new StoryImageButton(this);
    remove->setObjectName(QStringLiteral("removeButton"));
    remove->setImageName(QStringLiteral("btn_removeitem"));
    remove->setShowsOverlay(false);
    remove->setFixedSize(kRemoveButtonSide, kRemoveButtonSide);
    remove->hide();
    m_removeButton = remove;
    resize(tileSize());
    // Cover 1 and an empty name both pass the skip checks, because the overlay has no pixmap and
    // the title label no text yet. The frame and accessible name are therefore filled in at
    // construction.
    setCover(1);
    setName(QString());
}

QPixmap StoryBookButton::framePicture(int cover)
{
    // Decoded and scaled once per cover and device: tiles are bound again
    // on every scroll step.
    static QHash<QString, QPixmap> frames;
    // The number is padded to two digits, so cover 7 names book_overlay07.png.
    const QString name = QStringLiteral("book_overlay%1.png").arg(cover, 2, 10, QLatin1Char('0'));
    // Phone and tablet frames differ in size, so the key includes the device kind.
    const QString key = name + (tablet() ? QStringLiteral("@tablet") : QStringLiteral("@phone"));
    auto found = frames.find(key);
    if (found == frames.end()) {
        // Scaled in device pixels to the frame size times the picture scale, ignoring the art's
        // own aspect. The pixmap is then tagged with that ratio, so it draws at the frame's size
        // in points.
        const QSize pixels = (coverFrameSize() * Resources::pictureScale).toSize();
        QPixmap scaled = Resources::picture(name).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(Resources::pictureScale);
        found = frames.insert(key, scaled);
    }
    return *found;
}

void StoryBookButton::setCover(int cover)
{
    // Zero and negative numbers also count as 1.
    const int shown = qMax(cover, 1);
    if (shown == m_cover && !m_photoOverlayView->pixmap().isNull())
        return;
    m_cover = shown;
    m_photoOverlayView->setPixmap(framePicture(m_cover));
}

void StoryBookButton::setPhoto(const QImage &photo)
{
    // cacheKey identifies the image data, so rebinding the same QImage skips the rescale. An empty
    // view still forces the first draw.
    if (photo.cacheKey() == m_photo.cacheKey() && !m_photoView->pixmap().isNull())
        return;
    m_photo = photo;
    if (photo.isNull()) {
        m_photoView->setPixmap(QPixmap());
        return;
    }
    // Aspect-fill: scaled to cover the view, the overflow cut evenly.
    const QSize target = photoSize() * Resources::pictureScale;
    const QImage filled = photo.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // For example, a 400 by 200 photo with a 138 by 135 target at scale 1 expands to 270 by 135,
    // and the crop starts at x 66, y 0.
    const QRect crop(QPoint((filled.width() - target.width()) / 2, (filled.height() - target.height()) / 2), target);
    QPixmap pixmap = QPixmap::fromImage(filled.copy(crop));
    pixmap.setDevicePixelRatio(Resources::pictureScale);
    m_photoView->setPixmap(pixmap);
}

void StoryBookButton::setName(const QString &name)
{
    if (name == m_name && !m_titleView->text().isEmpty())
        return;
    m_name = name;
    // Blank titles get a spoken fallback, while the title shown stays as given.
    setAccessibleName(name.trimmed().isEmpty() ? tr("Untitled book") : name);
    showTitle();
}

void StoryBookButton::showTitle()
{
    // The width left after the side padding (10 on a tablet, 6 on a phone) is taken from both
    // sides.
    const qreal available = width() - 2 * titleSidePadding();
    // Which of the two sizes is used depends only on whether the name's one-line width in the
    // larger face exceeds the available width.
    const bool large = QFontMetricsF(titleFont(true)).horizontalAdvance(m_name) > available;
    const QFont font = titleFont(large);
    m_titleView->setFont(font);
    // TitleElision fits the text into at most two lines of the available width.
    m_titleView->setText(TitleElision::elided(m_name, font, available, kTitleLines));
}

void StoryBookButton::layoutViews()
{
    const QSizeF frame = coverFrameSize();
    // The frame is centred across the tile, 6 points from its top.
    const QRectF frameRect(QPointF((width() - frame.width()) / 2, 6), frame);
    m_photoOverlayView->setGeometry(frameRect.toRect());
    QRectF photoRect(QPointF(0, 0), QSizeF(photoSize()));
    // The photo is centred on the frame's window. The overlay is raised above it so the frame art
    // borders the photo.
    photoRect.moveCenter(windowIn(frameRect).center());
    m_photoView->setGeometry(photoRect.toRect());
    m_photoOverlayView->raise();
    // The title starts 2 points under the frame and fills the rest of the tile.
    const int titleTop = int(frameRect.bottom()) + 2;
    const int padding = int(titleSidePadding());
    m_titleView->setGeometry(padding, titleTop, width() - 2 * padding, height() - titleTop);
    // The remove button is centred on the frame's top right corner, then clamped inside the tile
    // at the right and top.
    m_removeButton->move(qMin(int(frameRect.right()) - kRemoveButtonSide / 2, width() - kRemoveButtonSide),
                         qMax(int(frameRect.top()) - kRemoveButtonSide / 2, 0));
    m_removeButton->raise();
}

void StoryBookButton::resizeEvent(QResizeEvent *event)
{
    StoryButton::resizeEvent(event);
    layoutViews();
    // The width decides both the font and the elision, so the title is redone after every resize.
    showTitle();
}

void StoryBookButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLayer(painter);
    // A book without a cover picture shows a blank page in its frame.
    painter.fillRect(m_photoView->geometry(), Qt::white);
    if (isDown()) {
        // The shadow is the tile less 3.5 at the right and bottom, and the blue is the same shape
        // moved 3.5 right and down. The shadow shows along the top and left. Child labels draw
        // over the parent, so the highlight shows only around them.
        const QRectF area = QRectF(rect()).adjusted(0, 0, -kHighlightOffset, -kHighlightOffset);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 38));
        painter.drawRoundedRect(area, kBookHighlightRadius, kBookHighlightRadius);
        painter.setBrush(kHighlightBlue);
        painter.drawRoundedRect(area.translated(kHighlightOffset, kHighlightOffset), kBookHighlightRadius,
                                kBookHighlightRadius);
    }
    paintFocusRing(painter, kBookHighlightRadius);
}

void StoryBookButton::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter clicks the tile whatever the modifiers.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    StoryButton::keyPressEvent(event);
}
