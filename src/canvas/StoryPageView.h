#pragma once

#include "canvas/StrokeLayerCache.h"
#include "store/PageDisplay.h"
#include "store/StoryPage.h"

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QPointer>

#include <memory>
#include <optional>

class BackBufferView;
class LiveStroke;
class PageInputRouter;
class QGraphicsRectItem;
class QTabletEvent;
class QTouchEvent;
class StoryImageView;

// The view of one page, the size of the page area: its background colour
// and picture, the views of its items, and between the items below the
// drawing and those above it the back buffer holding the strokes. One finger
// (or the mouse, or a pen) paints while no item is selected; finished strokes
// are flattened into the back buffer and handed to the page. Taps select
// items, double taps send an item below the drawing or bring it above.
// The view follows the page through its signals, answers its questions as
// its PageDisplay, and changes the page only through its operations.
class StoryPageView : public QGraphicsObject, public PageDisplay
{
    Q_OBJECT
public:
    // rebuildScale: pixels per point of the picture the strokes are drawn
    // into on every rebuild. The canvas rebuilds at one pixel per point, which
    // keeps opening a page quick; strokes painted afterwards are flattened at
    // the screen's scale.
    explicit StoryPageView(StoryPage &page, qreal rebuildScale = 1, QGraphicsItem *parent = nullptr);
    ~StoryPageView() override;

    StoryPage *page() const { return m_page; }
    BackBufferView &backBuffer() const { return *m_backBuffer; }
    PageInputRouter &input() const { return *m_input; }
    const LiveStroke *currentLine() const { return m_currentLine.get(); }
    std::optional<QPointF> startPt() const { return m_startPt; }
    const QColor &backgroundColor() const { return m_backgroundColor; }
    const QImage &backgroundPicture() const { return m_backgroundPicture; }
    QGraphicsRectItem *hairlineFrame() const { return m_hairlineFrame; }

    // The back buffer and the item views in stacking order, bottom first.
    const QList<QGraphicsItem *> &subviews() const { return m_subviews; }
    StoryImageView *viewForItem(const StoryImage &item) const;
    StoryImageView *selectedItemView() const;
    // The selected item's view when it lies under a point of the page view.
    StoryImageView *selectedItemViewAt(QPointF location) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Redraws the strokes and remakes the item views from the page.
    void reloadPage();
    void backgroundColorChanged(int colorIndex);
    void showBackgroundImage(const QString &reference);
    QImage shownBackgroundImage() const override { return m_backgroundPicture; }
    void selectionChanged(int itemIndex);
    void itemAdded(StoryImage *item, std::optional<QPointF> center);
    std::optional<QPointF> itemCenter(const StoryImage &item) const override;

    // One finger's touches, in page-view points.
    // The pressure is a pen's, from 0 to 1, or none.
    void touchesBegan(QPointF location, qreal pressure = StoryLine::noPressure);
    void touchesMoved(QPointF location, qreal pressure = StoryLine::noPressure);
    void touchesEnded();
    void touchesCancelled();
    // Hands the stroke being drawn to the page and flattens it.
    void finishCurrentLine();

    void handleTap(QPointF location);
    void handleDoubleTap(QPointF location);

    // Draws the page as shown, without selection frames or buttons, over
    // target; the view need not be on screen.
    void render(QPainter &painter, const QRectF &target);
    // The page at that many pixels per point, covering the page area.
    QImage renderImage(qreal pixelsPerPoint);
    // The files of the background and item pictures that could not be read:
    // they are missing from the page as shown and from every picture of it.
    QStringList unreadablePictures() const;

    // A pen's press, move or release at a point of the page view.
    bool tabletEvent(QTabletEvent *event, QPointF location);

Q_SIGNALS:
    // The edit button of a text item was pressed: the text tool opens on it.
    void textEditRequested(StoryImage &item);

protected:
    bool sceneEvent(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    QPointF center() const { return boundingRect().center(); }
    StoryImageView *makeItemView(StoryImage &item);
    // The item's view, made and stacked by the item's layer when it has none.
    StoryImageView *itemView(StoryImage &item);
    void stackByLayer(StoryImageView *view, bool aboveDrawing);
    void restack();
    // Stacks the item views in the page's order, each on its side of the drawing.
    void restackByPage();
    void followPage();
    void dropViewsOfRemovedItems();
    int indexOfItem(const StoryImage *item) const;
    StoryImageView *itemViewAt(QPointF location) const;
    void routeTouch(const QTouchEvent &event);
    const QImage &backgroundAtScale(qreal scale);

    QPointer<StoryPage> m_page;
    qreal m_rebuildScale;
    QSizeF m_size;
    BackBufferView *m_backBuffer;
    QGraphicsRectItem *m_hairlineFrame;
    std::unique_ptr<PageInputRouter> m_input;
    std::shared_ptr<LiveStroke> m_currentLine;
    std::optional<QPointF> m_startPt;
    QList<QGraphicsItem *> m_subviews;
    QList<StoryImageView *> m_itemViews;
    QColor m_backgroundColor;
    QImage m_backgroundPicture;
    QString m_unreadableBackground;
    QImage m_backgroundCache;
    StrokeLayerCache m_strokeLayers;
};
