#pragma once

#include <QGraphicsObject>
#include <QImage>

#include <memory>

class LiveStroke;

// The transparent layer between the items below the drawing and the items
// above it: every finished stroke flattened into one picture, with the
// stroke being drawn painted live on top. It takes no input.
class BackBufferView : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit BackBufferView(QSizeF size, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The flattened strokes, stretched over the view.
    const QImage &imageBack() const { return m_imageBack; }
    void setImageBack(QImage image);
    // The stroke drawn live.
    const LiveStroke *currentLine() const { return m_currentLine.get(); }
    void setCurrentLine(std::shared_ptr<const LiveStroke> line) { m_currentLine = std::move(line); }

    // Draws a finished stroke into the flattened picture, which from then on
    // is at the screen's scale.
    void flattenLine(const LiveStroke &line);

private:
    void drawContents(QPainter &painter, const QRectF &area);
    // The eraser clears pixels: it must reach only this view's own pixels,
    // not what lies below, so it is drawn in a layer of its own.
    void paintThroughLayer(QPainter &painter, const QRectF &area);
    // The flattened picture at the scale it is shown at: a picture rebuilt
    // at one pixel per point is enlarged once, not on every repaint.
    const QImage &imageBackAtScale(qreal scale);

    QSizeF m_size;
    QImage m_imageBack;
    QImage m_shownCopy;
    qint64 m_shownCopyOf = 0;
    // Kept between repaints: a new layer for every sample would cost more
    // than drawing into it.
    QImage m_layerMemory;
    std::shared_ptr<const LiveStroke> m_currentLine;
};
