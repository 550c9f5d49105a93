/*
 * Shows one StoryPageView in a scene of its own, sized exactly to the page and never scrolled, and
 * hands it the input that the plain view would not. Tablet events are mapped from viewport to
 * scene to page-view coordinates and go straight to the page view, except a press on a visible
 * item button, which is declined so that it reaches the button as the mouse. Keys go first to the
 * page view's input router; only keys it declines are tried as undo and redo on the page.
 */
#include "canvas/PageCanvasWidget.h"

#include "canvas/ItemActionButton.h"
#include "canvas/PageInputRouter.h"
#include "canvas/StoryPageView.h"
#include "store/StoryPage.h"

#include <QKeyEvent>
#include <QTabletEvent>

PageCanvasWidget::PageCanvasWidget(StoryPage &page, QWidget *parent)
    : QGraphicsView(parent), m_pageView(new StoryPageView(page))
{
    m_scene.addItem(m_pageView);
    m_scene.setSceneRect(m_pageView->boundingRect());
    // NoIndex makes the scene search its items one by one instead of keeping a spatial index that
    // would need updating whenever an item moves.
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setFixedSize(m_pageView->boundingRect().size().toSize());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // Tablet tracking delivers TabletMove while the pen hovers without touching, as well as while
    // it presses.
    viewport()->setAttribute(Qt::WA_TabletTracking);
}

PageCanvasWidget::~PageCanvasWidget()
{
    // The page view goes before the scene it lives in.
    delete m_pageView;
}

void PageCanvasWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_pageView->input().keyPressed(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    StoryPage *page = m_pageView->page();
    const bool undo = event->matches(QKeySequence::Undo);
    const bool redo = event->matches(QKeySequence::Redo);
    if (!page || (!undo && !redo)) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // A wheel scale or turn still waiting for its pause is committed as its own step first, so
    // that undo takes back that step.
    m_pageView->input().finishWheelGesture();
    if (undo)
        page->undo();
    else
        page->redo();
    event->accept();
}

bool PageCanvasWidget::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        auto *tablet = static_cast<QTabletEvent *>(event);
        // The event position is in viewport pixels; the inverted viewport transform turns it into
        // a scene point, which is then mapped again into the page view's own coordinates.
        const QPointF scenePosition = viewportTransform().inverted().map(tablet->position());
        // Only the press is checked here; declining it with false lets Qt deliver the pen to the
        // button as a mouse event.
        if (event->type() == QEvent::TabletPress && isOverItemButton(scenePosition)) {
            event->ignore();
            return false;
        }
        const bool used = m_pageView->tabletEvent(tablet, m_pageView->mapFromScene(scenePosition));
        event->setAccepted(used);
        return used;
    }
    default:
        return QGraphicsView::viewportEvent(event);
    }
}

bool PageCanvasWidget::isOverItemButton(QPointF scenePosition) const
{
    // Every item under the point counts, not just the topmost one, so any visible ItemActionButton
    // there is enough.
    for (QGraphicsItem *item : m_scene.items(scenePosition)) {
        if (item->isVisible() && dynamic_cast<ItemActionButton *>(item))
            return true;
    }
    return false;
}
