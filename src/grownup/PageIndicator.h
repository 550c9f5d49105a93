#pragma once

#include <QColor>
#include <QWidget>

// A row of dots, one per page, the current one in its own colour. It only
// shows where the reader is: it takes no taps and no keyboard focus.
class PageIndicator : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal dotDiameter = 7;
    static constexpr qreal dotSpacing = 9;

    explicit PageIndicator(QWidget *parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int count);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    void setColors(const QColor &pageIndicator, const QColor &currentPageIndicator);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleName();

    int m_numberOfPages = 0;
    int m_currentPage = 0;
    QColor m_pageIndicatorColor = QColor(171, 177, 196);
    QColor m_currentPageIndicatorColor = QColor(118, 125, 152);
};
