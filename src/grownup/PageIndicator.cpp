/*
 * Draws a centred row of dots for a paged view and keeps the current page within the page count.
 * Every setter clamps its value, refreshes the spoken name and repaints. Painting reads only the
 * stored count, page and colours.
 */
#include "grownup/PageIndicator.h"

#include <QPainter>

PageIndicator::PageIndicator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageControl"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    updateAccessibleName();
}

void PageIndicator::setNumberOfPages(int count)
{
    // A negative count reads as no pages. The current page is then clamped again, so going from 5
    // pages to 2 while on page 4 leaves page 1.
    m_numberOfPages = qMax(0, count);
    setCurrentPage(m_currentPage);
}

void PageIndicator::setCurrentPage(int page)
{
    // With 5 pages, 9 becomes 4 and -1 becomes 0; with no pages the page is 0.
    m_currentPage = qBound(0, page, qMax(0, m_numberOfPages - 1));
    updateAccessibleName();
    update();
}

void PageIndicator::setColors(const QColor &pageIndicator, const QColor &currentPageIndicator)
{
    m_pageIndicatorColor = pageIndicator;
    m_currentPageIndicatorColor = currentPageIndicator;
    update();
}

void PageIndicator::updateAccessibleName()
{
    setAccessibleName(tr("Page %1 of %2").arg(m_currentPage + 1).arg(m_numberOfPages));
}

void PageIndicator::paintEvent(QPaintEvent *)
{
    if (m_numberOfPages <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With 3 dots the row is 3×7 + 2×9 = 39 wide, so in a 100-wide widget it starts at 30.5.
    const qreal rowWidth = m_numberOfPages * dotDiameter + (m_numberOfPages - 1) * dotSpacing;
    qreal x = (width() - rowWidth) / 2;
    const qreal y = (height() - dotDiameter) / 2;
    for (int dot = 0; dot < m_numberOfPages; ++dot) {
        // Right to left, the first page's dot is the rightmost.
        const int page = isRightToLeft() ? m_numberOfPages - 1 - dot : dot;
        painter.setBrush(page == m_currentPage ? m_currentPageIndicatorColor : m_pageIndicatorColor);
        painter.drawEllipse(QRectF(x, y, dotDiameter, dotDiameter));
        x += dotDiameter + dotSpacing;
    }
}
