#pragma once

#include <QPointF>
#include <QPointer>
#include <QVector>
#include <QWidget>

class AlertChildPageViewController;
class AlertOnboarding;
class PageIndicator;
class QAbstractAnimation;

// The tutorial's pages side by side, one in view, with the page indicator
// along the bottom. A horizontal drag (mouse or one finger) pulls the page
// along and, past a short distance, slides to the next page (dragged left)
// or the previous one (dragged right); there is no page before the first or
// after the last. Pages are made when first needed.
class AlertPageViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int indicatorHeight = 50;
    // The pages' content stays clear of the indicator's dots.
    static constexpr int pageBottomInset = 40;
    static constexpr int slideMs = 300;
    static constexpr qreal turnDistance = 60;

    AlertPageViewController(AlertOnboarding *alertview, QWidget *parent);

    int currentStep() const { return m_currentStep; }
    int maxStep() const { return m_maxStep; }
    bool isCompleted() const { return m_isCompleted; }
    int pageCount() const { return int(m_viewControllers.size()); }

    // False when there is no such page.
    bool showNextPage();
    bool showPreviousPage();
    AlertChildPageViewController *currentPage() const { return m_viewControllers.value(m_currentStep); }
    PageIndicator *pageControl() const { return m_pageControl; }

Q_SIGNALS:
    // After every page change, and once at the start.
    void stepChanged(int currentStep);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AlertChildPageViewController *page(int step);
    void beginDrag(QPointF at);
    void dragTo(QPointF at);
    qreal readingDistance(QPointF at) const;
    void endDrag(QPointF at);
    // Slides from the pages' present places to `step` in view.
    void slideTo(int step);
    void finishSlide();
    // The slide to `step` has ended: that page is the current one.
    void settle(int step);
    void didFinishAnimating();
    void layOutPages(qreal offset);

    QPointer<AlertOnboarding> m_alertview;
    QVector<QPointer<AlertChildPageViewController>> m_viewControllers;
    PageIndicator *m_pageControl = nullptr;
    QPointer<QAbstractAnimation> m_slide;
    int m_slideTarget = 0;
    qreal m_offset = 0;
    int m_currentStep = 0;
    int m_maxStep = 0;
    bool m_isCompleted = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
};
