#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

class StoryPage;
class StoryPageView;

// The widget that shows a page's view at the size of the page area and
// takes touches, the mouse, a pen and the keyboard for it: the undo and redo
// shortcuts reach the page, and the keys that move, scale and turn the
// selected item reach its input router.
class PageCanvasWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PageCanvasWidget(StoryPage &page, QWidget *parent = nullptr);
    ~PageCanvasWidget() override;

    StoryPageView &pageView() const { return *m_pageView; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // A pen on a button of a selected item acts as the mouse, so that the
    // button answers it.
    bool isOverItemButton(QPointF scenePosition) const;

    QGraphicsScene m_scene;
    StoryPageView *m_pageView;
};
