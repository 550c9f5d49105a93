#pragma once

#include "support/TempStore.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QTransform>

#include <memory>

class PageCanvasWidget;
class QPointingDevice;
class QWidget;
class StoryImage;
class StoryImageView;
class StoryPage;
class StoryPageView;

namespace fwtest {

// A page of a fresh store shown in its canvas on the tablet profile, and real
// input for it: fingers on a touch screen, the mouse and a pen, delivered
// through the window system. Points are in page-view points, which the
// canvas shows one to one.
class CanvasStore : public TempStore
{
protected:
    void SetUp() override;
    void TearDown() override;

    StoryPage &page() { return *m_page; }
    PageCanvasWidget &canvas() { return *m_canvas; }
    StoryPageView &pageView();
    QWidget *viewport();
    // The page's canvas made afresh, as when the editor shows the page again.
    void showCanvasAgain();
    // The page read afresh from its file and shown in a new canvas.
    void readPageAgain();

    // A one-colour picture item placed on the page (selected, as placing
    // does) and then given the transform, as if it had been moved there.
    std::shared_ptr<StoryImage> addItem(QSize size, QColor color, const QTransform &transform = QTransform());
    StoryImageView &viewOf(const StoryImage &item);
    // Sets the page's tool, as the tools panel does.
    void chooseTool(int style, int width, int color);

    // One finger down at the first point, through the others, up at the last.
    void touchDrag(const QList<QPointF> &path);
    // Two fingers down together, moved together step by step, lifted together.
    void touchPinch(QPointF from1, QPointF from2, QPointF to1, QPointF to2, int steps = 4);
    void touchTap(QPointF point);
    void mouseDrag(const QList<QPointF> &path);
    void mouseClick(QPointF point);
    // A pen that feels pressure down at the first point, through the others,
    // up at the last, pressing each point as hard as its pressure says.
    void penDrag(const QList<QPointF> &path, const QList<qreal> &pressures);
    // Lets a single tap be reported: it waits for a second tap first.
    void waitForSingleTap();

    // The page as exported, at one pixel per point.
    QImage rendered();
    QColor renderedAt(QPointF point);

    static QPoint at(QPointF point) { return point.toPoint(); }
    static QList<QPointF> line(QPointF from, QPointF to, int steps = 10);

    QPointingDevice *touchScreen = nullptr;

private:
    std::unique_ptr<StoryPage> m_page;
    std::unique_ptr<PageCanvasWidget> m_canvas;
    int m_savedDoubleClickInterval = 0;
};

} // namespace fwtest
