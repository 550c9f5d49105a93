/*
 * Builds the view of one page item from its StoryImage: the picture is read once at construction,
 * and a frame rectangle and the action buttons are added as children, all placed in coordinates
 * whose origin is the view's centre. applyTransform sets the view's transform and scales the
 * buttons and frame by its inverse, so they keep one size on screen. The gesture methods keep the
 * transform a gesture started from in m_initialTransform. commitGesture writes the current
 * transform back to the item and calls the page's imageDidTransform. Remove, mirror and duplicate
 * are handed to the item's page, and edit is sent out as editRequested.
 */
#include "canvas/StoryImageView.h"

#include "canvas/ItemActionButton.h"
#include "canvas/PinchGeometry.h"
#include "canvas/ShownPictureReader.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
const QColor frameColor(189, 195, 199);
constexpr qreal frameWidth = 2;
} // namespace

StoryImageView::StoryImageView(StoryImage &storyImage, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_storyImage(&storyImage),
      m_picture(ShownPictureReader::read(storyImage.resolvedImagePath()))
{
    // One button side is added to each dimension, 20 points on every side: a 200×100 picture gives
    // a 240×140 frame.
    m_frameSize = picture().deviceIndependentSize() + QSizeF(buttonsSide, buttonsSide);
    // The view takes no presses itself, so they reach the items beneath it; only its buttons take
    // clicks.
    setAcceptedMouseButtons(Qt::NoButton);
    m_borderView = new QGraphicsRectItem(pictureRect(), this);
    m_borderView->setPen(QPen(frameColor, frameWidth));
    m_borderView->setAcceptedMouseButtons(Qt::NoButton);
    m_removeButton = addButton(QStringLiteral("btn_removeitem"), QStringLiteral("Delete Media"),
                               &StoryImageView::actionRemove);
    // An item with non-empty text gets an edit button and any other gets a mirror button, so
    // exactly one of the two is set.
    if (!storyImage.text().isEmpty())
        m_editButton = addButton(QStringLiteral("btn_edit"), QString(), &StoryImageView::actionEdit);
    else
        m_mirrorButton = addButton(QStringLiteral("flip"), QStringLiteral("Mirror Media"),
                                   &StoryImageView::actionFlipWithCenter);
    m_duplicateButton = addButton(QStringLiteral("duplicateYellow"), QStringLiteral("Duplicate Media"),
                                  &StoryImageView::actionDuplicate);
    // Only the remove button is placed here; the others stay at the origin until applyTransform
    // lays them out. Its centre is half a button in from the top right corner: in a 240-wide
    // frame, x = 220 − 120 = 100 from the centre.
    m_removeButton->setPos(fromFrameCorner(m_frameSize.width() - halfButtonSide, halfButtonSide));
    // This calls the class's own setSelected, which hides QGraphicsItem::setSelected; it shows the
    // frame and buttons and enables touch.
    setSelected(true);
}

ItemActionButton *StoryImageView::addButton(const QString &pictureName, const QString &accessibilityLabel,
                                            void (StoryImageView::*action)())
{
    auto *button = new ItemActionButton(pictureName, accessibilityLabel, this);
    connect(button, &ItemActionButton::clicked, this, action);
    // The list keeps creation order, which applyTransform uses to place the buttons from the right
    // edge leftwards.
    m_actionButtons.append(button);
    return button;
}

QPointF StoryImageView::fromFrameCorner(qreal x, qreal y) const
{
    // For example, with a 240×140 frame the corner point (220, 20) becomes (100, −50).
    return QPointF(x - m_frameSize.width() / 2, y - m_frameSize.height() / 2);
}

QRectF StoryImageView::pictureRect() const
{
    const QSizeF size = picture().deviceIndependentSize();
    // The rectangle is centred on the origin so that paint's horizontal flip mirrors the picture
    // in place.
    return QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
}

QRectF StoryImageView::boundingRect() const
{
    return QRectF(fromFrameCorner(0, 0), m_frameSize);
}

void StoryImageView::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!pictureLoaded())
        return;
    painter->save();
    // Scaling x by −1 about the origin mirrors the centred picture without moving it.
    if (m_storyImage && m_storyImage->isFlipped())
        painter->scale(-1, 1);
    m_picture.draw(*painter, pictureRect());
    painter->restore();
}

void StoryImageView::applyTransform(const QTransform &transform)
{
    setTransform(transform);
    const float a = float(transform.m11());
    const float b = float(transform.m12());
    // The length of the transform's first column is its x scale, even under rotation: at 2× turned
    // 90°, m11 = 0 and m12 = 2, so inverseScale is 0.5.
    float inverseScale = 1.0f / std::sqrt(a * a + b * b);
    // A zero scale gives an infinite inverse; falling back to 1 keeps the buttons at their own
    // size.
    if (!std::isfinite(inverseScale))
        inverseScale = 1.0f;
    qreal previousLeft = 0;
    for (qsizetype i = 0; i < m_actionButtons.size(); ++i) {
        ItemActionButton *button = m_actionButtons[i];
        button->setScale(inverseScale);
        const qreal width = ItemActionButton::side * inverseScale;
        // The first button sits at the top right corner. Each later centre is 0.75 of a scaled
        // width w left of the previous button's left edge, leaving a gap of w/4: with a 240-wide
        // frame the second centre is 220 − w/2 − 0.75w.
        const qreal centerX = i == 0 ? m_frameSize.width() - halfButtonSide : previousLeft - 0.75 * width;
        button->setPos(fromFrameCorner(centerX, halfButtonSide));
        previousLeft = centerX - width / 2;
    }
    // The frame is drawn inside the picture's edge, as wide as it is.
    const qreal width = frameWidth * inverseScale;
    m_borderView->setPen(QPen(frameColor, width));
    // A pen is centred on the rectangle's edge, so insetting by half its width keeps the whole
    // stroke inside the picture. At inverseScale 0.5 the pen is 1 wide and each side moves in by
    // 0.5.
    m_borderView->setRect(pictureRect().adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void StoryImageView::setSelected(bool selected)
{
    // Touch follows selection; the page view uses touchEnabled to find the framed view.
    m_touchEnabled = selected;
    m_borderView->setVisible(selected);
    for (ItemActionButton *button : std::as_const(m_actionButtons))
        button->setVisible(selected);
    // The edit button exists only if the text was non-empty at construction; if that text is now
    // empty but not null, the button stays hidden even while selected.
    if (m_editButton && m_storyImage && !m_storyImage->text().isNull() && m_storyImage->text().isEmpty())
        m_editButton->setVisible(false);
}

void StoryImageView::beginGesture()
{
    m_initialTransform = transform();
}

void StoryImageView::panBy(QPointF translation)
{
    // A pan with no gesture begun starts one from the current transform.
    if (!m_initialTransform)
        beginGesture();
    // The translation comes after the start transform, so it acts in parent coordinates and is
    // always measured from the start; calls passing the running total do not accumulate. A
    // translation leaves the scale unchanged, so the buttons need no new layout.
    setTransform(*m_initialTransform * QTransform::fromTranslate(translation.x(), translation.y()));
}

void StoryImageView::beginPinch(QPointF startPt1, QPointF startPt2)
{
    m_initialTransform = transform();
    m_startPt1 = startPt1;
    m_startPt2 = startPt2;
}

void StoryImageView::pinchTo(QPointF p1, QPointF p2)
{
    // pinchTo does nothing unless beginPinch was called since the last commit.
    if (!m_initialTransform || !m_startPt1 || !m_startPt2)
        return;
    if (const auto pinched = PinchGeometry::transform(*m_initialTransform, *m_startPt1, *m_startPt2, p1, p2))
        applyTransform(*pinched);
}

void StoryImageView::scaleAndRotateBy(qreal factor, qreal degrees)
{
    // The scale and rotation come before the current transform, so they act about the item's
    // origin, its centre. Each call compounds on the last one rather than on m_initialTransform.
    applyTransform(QTransform::fromScale(factor, factor) * QTransform().rotate(degrees) * transform());
}

void StoryImageView::commitGesture()
{
    // The start state is cleared first, so the next pan or pinch begins afresh even when the item
    // is gone.
    m_initialTransform.reset();
    m_startPt1.reset();
    m_startPt2.reset();
    if (!m_storyImage)
        return;
    m_storyImage->setTransform(transform());
    if (StoryPage *page = m_storyImage->page())
        page->imageDidTransform();
}

void StoryImageView::actionRemove()
{
    // The page owns the items, so removal goes through it; without an item or a page nothing
    // happens.
    if (m_storyImage && m_storyImage->page())
        m_storyImage->page()->removeImageWithAImage(m_storyImage);
}

void StoryImageView::actionEdit()
{
    if (m_storyImage)
        Q_EMIT editRequested(m_storyImage);
}

// Mirroring only changes the drawing; it is saved but is no undo step.
void StoryImageView::actionFlipWithCenter()
{
    if (m_storyImage && m_storyImage->page())
        m_storyImage->page()->mirrorImage(m_storyImage);
    // The view repaints even when no page took the mirror.
    update();
}

void StoryImageView::actionDuplicate()
{
    if (m_storyImage && m_storyImage->page())
        m_storyImage->page()->duplicateWithAImage(*m_storyImage);
}
