#pragma once

#include "canvas/AreaFilteredPicture.h"
#include "store/StoryImage.h"

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTransform>

#include <optional>

class ItemActionButton;
class QGraphicsRectItem;

// The view of one page item: its picture with a 20-point margin all round,
// centred on its position and placed by the item's transform, and, while
// the item is selected, a frame and three buttons along its top (remove;
// edit for a text item, mirror for a picture; duplicate) that keep their
// size on screen whatever the item's scale and rotation. The page view
// drives its gestures; a finished gesture is one undo step of the page.
class StoryImageView : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal buttonsSide = 40;
    static constexpr qreal halfButtonSide = 20;
    static constexpr qreal quarterButtonSide = 10;

    explicit StoryImageView(StoryImage &storyImage, QGraphicsItem *parent = nullptr);

    StoryImage *storyImage() const { return m_storyImage; }
    // The picture plus the margin, before the transform.
    QSizeF frameSize() const { return m_frameSize; }
    // The item's picture; its size in points is its deviceIndependentSize.
    const QImage &picture() const { return m_picture.picture(); }
    // False when the item's picture file could not be read: the view then
    // draws nothing, and the reason is logged.
    bool pictureLoaded() const { return !m_picture.picture().isNull(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Places the view and lays out the buttons and the frame for it.
    void applyTransform(const QTransform &transform);
    // Shows or hides the frame and the buttons; the view takes touches only
    // while it is selected.
    void setSelected(bool selected);
    bool touchEnabled() const { return m_touchEnabled; }

    QGraphicsRectItem *borderView() const { return m_borderView; }
    ItemActionButton *removeButton() const { return m_removeButton; }
    ItemActionButton *editButton() const { return m_editButton; }
    ItemActionButton *mirrorButton() const { return m_mirrorButton; }
    ItemActionButton *duplicateButton() const { return m_duplicateButton; }
    // In creation order, right to left on screen.
    const QList<ItemActionButton *> &actionButtons() const { return m_actionButtons; }

    // A gesture starts from the view's transform as it is now. One finger
    // moves the view in page coordinates; two fingers (where they began and
    // where they are, in page-view points) scale, rotate and move it; the
    // wheel scales and turns it about its centre. Only the view changes
    // until commitGesture stores the transform in the item and records it.
    void beginGesture();
    void panBy(QPointF translation);
    void beginPinch(QPointF startPt1, QPointF startPt2);
    void pinchTo(QPointF p1, QPointF p2);
    void scaleAndRotateBy(qreal factor, qreal degrees);
    void commitGesture();
    const std::optional<QTransform> &initialTransform() const { return m_initialTransform; }

    void actionRemove();
    void actionEdit();
    void actionFlipWithCenter();
    void actionDuplicate();

Q_SIGNALS:
    void editRequested(StoryImage *storyImage);

private:
    ItemActionButton *addButton(const QString &pictureName, const QString &accessibilityLabel,
                                void (StoryImageView::*action)());
    // A point given from the view's top left corner, in the view's own
    // coordinates, whose origin is its centre.
    QPointF fromFrameCorner(qreal x, qreal y) const;
    QRectF pictureRect() const;

    QPointer<StoryImage> m_storyImage;
    AreaFilteredPicture m_picture;
    QSizeF m_frameSize;
    QGraphicsRectItem *m_borderView = nullptr;
    ItemActionButton *m_removeButton = nullptr;
    ItemActionButton *m_editButton = nullptr;
    ItemActionButton *m_mirrorButton = nullptr;
    ItemActionButton *m_duplicateButton = nullptr;
    QList<ItemActionButton *> m_actionButtons;
    std::optional<QTransform> m_initialTransform;
    std::optional<QPointF> m_startPt1;
    std::optional<QPointF> m_startPt2;
    bool m_touchEnabled = false;
};
