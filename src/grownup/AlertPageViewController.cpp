/*
 * Pages through the tutorial horizontally. page() creates each page on first use and keeps it in
 * m_viewControllers by step. layOutPages() places every page at m_offset plus whole widths from
 * the current one. Mouse and touch drags move m_offset through beginDrag, dragTo and endDrag, and
 * slideTo() animates m_offset to a page's place. settle() then makes that page current and resets
 * the offset, and didFinishAnimating() updates the indicator and emits stepChanged. A new
 * navigation, a press or a resize first calls finishSlide(), so at most one slide runs.
 */
#include "grownup/AlertPageViewController.h"

#include "grownup/AlertChildPageViewController.h"
#include "grownup/AlertOnboarding.h"
#include "grownup/PageIndicator.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QVariantAnimation>

namespace {
// Travel before a press becomes a drag rather than a tap.
constexpr qreal kPagerDragSlop = 8;
// A drag towards a page that does not exist moves the page this much less.
constexpr qreal kPagerEdgeResistance = 3;
} // namespace

AlertPageViewController::AlertPageViewController(AlertOnboarding *alertview, QWidget *parent)
    : QWidget(parent), m_alertview(alertview)
{
    setObjectName(QStringLiteral("pageController"));
    setAccessibleName(tr("Tutorial pages"));
    // Without this attribute, event() would get no touch events.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // One slot per alert, all null until page() fills them.
    m_viewControllers.resize(alertview->arrayOfAlerts().size());
    m_pageControl = new PageIndicator(this);
    m_pageControl->setNumberOfPages(pageCount());
    m_pageControl->setColors(alertview->configuration().colorPageIndicator,
                             alertview->configuration().colorCurrentPageIndicator);
    if (pageCount() > 0) {
        page(0)->setShown(true);
        layOutPages(0);
    }
    // Emits stepChanged for step 0 before any connection can exist.
    didFinishAnimating();
}

AlertChildPageViewController *AlertPageViewController::page(int step)
{
    // Gives null for a step outside the pages or once the alert view is gone.
    if (step < 0 || step >= pageCount() || !m_alertview)
        return nullptr;
    if (!m_viewControllers[step]) {
        auto *child = new AlertChildPageViewController(m_alertview->arrayOfAlerts().at(step), step,
                                                       m_alertview->configuration(), this);
        m_viewControllers[step] = child;
        // The new child is stacked above its siblings; raising the indicator keeps its dots
        // visible over the page.
        m_pageControl->raise();
    }
    return m_viewControllers[step];
}

bool AlertPageViewController::showNextPage()
{
    // Any slide still running is first finished, so two quick presses on page 0 reach page 2.
    finishSlide();
    // Returns false on the last page, which AlertOnboarding::onClick() takes as the moment to
    // close.
    if (m_currentStep + 1 >= pageCount())
        return false;
    slideTo(m_currentStep + 1);
    return true;
}

bool AlertPageViewController::showPreviousPage()
{
    finishSlide();
    if (m_currentStep <= 0)
        return false;
    slideTo(m_currentStep - 1);
    return true;
}

// The current page sits at `offset`, its neighbours a page's width either
// side; only what overlaps the view is shown (and read by screen readers).
void AlertPageViewController::layOutPages(qreal offset)
{
    for (int step = 0; step < pageCount(); ++step) {
        // Offsets run in the reading direction: right to left, the next page is at the left.
        const qreal along = offset + (step - m_currentStep) * width();
        const qreal x = isRightToLeft() ? -along : along;
        const bool inView = qAbs(x) < width() || step == m_currentStep;
        // A page out of view is never created just to be hidden, but the current page always is.
        AlertChildPageViewController *child = inView ? page(step) : m_viewControllers[step].data();
        if (!child)
            continue;
        child->setGeometry(qRound(x), 0, width(), height());
        child->setVisible(inView);
    }
}

void AlertPageViewController::slideTo(int step)
{
    // Starts from the present offset, so a slide after a drag goes on from where the finger let
    // go.
    const qreal from = m_offset;
    // Example: width 400, current 1, step 2 gives -400, where page 2 lands at 0. A step equal to
    // the current one gives 0, a snap back.
    const qreal to = (m_currentStep - step) * width();
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(slideMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toReal();
        layOutPages(m_offset);
    });
    connect(animation, &QAbstractAnimation::finished, this, [this, step] { settle(step); });
    // Kept so that finishSlide() knows where a cut-short slide was going.
    m_slideTarget = step;
    m_slide = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// A slide still running ends at once where it was going.
void AlertPageViewController::finishSlide()
{
    if (!m_slide)
        return;
    QAbstractAnimation *slide = m_slide;
    m_slide = nullptr;
    // Disconnected before stop(), so the animation's finished handler cannot settle a second time;
    // stop() also deletes it.
    slide->disconnect(this);
    slide->stop();
    settle(m_slideTarget);
}

void AlertPageViewController::settle(int step)
{
    m_slide = nullptr;
    m_offset = 0;
    if (step != m_currentStep) {
        // value() tolerates a slot that was never filled; the leaving page stops its animation.
        if (AlertChildPageViewController *leaving = m_viewControllers.value(m_currentStep))
            leaving->setShown(false);
        m_currentStep = step;
    }
    layOutPages(0);
    page(m_currentStep)->setShown(true);
    // Runs even when the step is unchanged, as after a snap back.
    didFinishAnimating();
}

void AlertPageViewController::didFinishAnimating()
{
    // m_isCompleted latches once the last page has been reached; m_maxStep keeps the furthest
    // page.
    if (m_currentStep == pageCount() - 1)
        m_isCompleted = true;
    m_maxStep = qMax(m_maxStep, m_currentStep);
    m_pageControl->setCurrentPage(m_currentStep);
    Q_EMIT stepChanged(m_currentStep);
}

void AlertPageViewController::beginDrag(QPointF at)
{
    // A drag always starts from a settled offset of 0.
    finishSlide();
    m_pressed = true;
    m_dragging = false;
    m_pressAt = at;
}

// How far the finger went from where it pressed, along the reading direction.
qreal AlertPageViewController::readingDistance(QPointF at) const
{
    const qreal dx = at.x() - m_pressAt.x();
    // Positive always means towards the previous page, in either direction of reading.
    return isRightToLeft() ? -dx : dx;
}

void AlertPageViewController::dragTo(QPointF at)
{
    // A mouse move with no press does nothing.
    if (!m_pressed)
        return;
    const qreal dx = readingDistance(at);
    // Under 8 pixels of travel nothing moves, so a tap does not nudge the page; once past that,
    // the drag goes on even back inside it.
    if (!m_dragging && qAbs(dx) < kPagerDragSlop)
        return;
    m_dragging = true;
    const int neighbour = dx < 0 ? m_currentStep + 1 : m_currentStep - 1;
    const bool exists = neighbour >= 0 && neighbour < pageCount();
    // Example: dragging 90 pixels towards a missing page moves it by 30. The offset never passes
    // one page width.
    m_offset = qBound(-qreal(width()), exists ? dx : dx / kPagerEdgeResistance, qreal(width()));
    layOutPages(m_offset);
}

void AlertPageViewController::endDrag(QPointF at)
{
    if (!m_pressed)
        return;
    // Applies the final point before deciding.
    dragTo(at);
    m_pressed = false;
    // A tap that never became a drag only clears the press.
    if (!m_dragging)
        return;
    m_dragging = false;
    const qreal dx = readingDistance(at);
    const int neighbour = dx < 0 ? m_currentStep + 1 : m_currentStep - 1;
    // Example: width 400 gives at most 100 pixels needed to turn. Short of the threshold, or with
    // no neighbour, the page slides back.
    const bool turns = qAbs(dx) >= qMin(turnDistance, width() / 4.0) && neighbour >= 0 && neighbour < pageCount();
    slideTo(turns ? neighbour : m_currentStep);
}

bool AlertPageViewController::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // A touch event without points is swallowed.
        if (touch->points().isEmpty())
            return true;
        const QPointF at = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin)
            beginDrag(at);
        else if (event->type() == QEvent::TouchUpdate)
            dragTo(at);
        else
            endDrag(at);
        // Accepting TouchBegin keeps the rest of the touch sequence coming to this widget.
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        if (m_pressed)
            endDrag(m_pressAt);
        return true;
    default:
        return QWidget::event(event);
    }
}

void AlertPageViewController::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag.
    if (event->button() == Qt::LeftButton)
        beginDrag(event->position());
}

void AlertPageViewController::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->position());
}

void AlertPageViewController::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag(event->position());
}

void AlertPageViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Offsets are in pixels of the old width, so a running slide ends and a drag in progress is
    // dropped.
    finishSlide();
    if (m_pressed) {
        m_pressed = false;
        m_dragging = false;
    }
    // The indicator takes a strip along the bottom, indicatorHeight tall.
    m_pageControl->setGeometry(0, height() - indicatorHeight, width(), indicatorHeight);
    layOutPages(0);
}
