/*
 * Draws one dot per page centred in the widget and turns clicks and Left/Right keys into page
 * choices. The setters keep the count and the current page in range, refresh the accessible
 * description and repaint. choose() is the only path that emits valueChanged, and only for an
 * existing page other than the current one.
 */
#include "editor/PageControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int dotDiameter = 14;
const QColor currentDotColor(224, 102, 63);
const QColor otherDotColor(190, 190, 190);
} // namespace

PageControl::PageControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PageControl::setNumberOfPages(int count)
{
    m_numberOfPages = std::max(count, 0);
    // Shrinking the count pulls the current page back into range, and with zero pages it becomes
    // 0.
    m_currentPage = std::clamp(m_currentPage, 0, std::max(m_numberOfPages - 1, 0));
    describe();
    update();
}

void PageControl::setCurrentPage(int page)
{
    m_currentPage = std::clamp(page, 0, std::max(m_numberOfPages - 1, 0));
    describe();
    update();
}

int PageControl::firstDotX() const
{
    // With 4 pages in a 200-pixel widget the row is 144 wide and starts at 28. A row wider than
    // the widget starts at a negative x.
    return (width() - m_numberOfPages * dotPitch) / 2;
}

QPoint PageControl::dotCenter(int page) const
{
    return {firstDotX() + page * dotPitch + dotPitch / 2, height() / 2};
}

void PageControl::choose(int page)
{
    if (page < 0 || page >= m_numberOfPages || page == m_currentPage)
        return;
    setCurrentPage(page);
    Q_EMIT valueChanged(page);
}

void PageControl::describe()
{
    setAccessibleDescription(tr("Page %1 of %2").arg(m_currentPage + 1).arg(m_numberOfPages));
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_numberOfPages; ++page) {
        painter.setBrush(page == m_currentPage ? currentDotColor : otherDotColor);
        const QPoint center = dotCenter(page);
        painter.drawEllipse(center, dotDiameter / 2, dotDiameter / 2);
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

void PageControl::mousePressEvent(QMouseEvent *event)
{
    // A click at x=100 with the row starting at 28 gives 72/36, so page 2. Clicks left of the row
    // are ignored, and those past its end are refused by choose().
    const int offset = int(event->position().x()) - firstDotX();
    if (offset >= 0)
        choose(offset / dotPitch);
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        choose(m_currentPage - 1);
        break;
    case Qt::Key_Right:
        choose(m_currentPage + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
