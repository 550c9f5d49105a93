#pragma once

#include <QWidget>

// A row of dots, one per page of a pager, the current one filled. Tapping a
// dot or pressing Left / Right chooses a page and reports it; setting the
// current page from code reports nothing. Screen readers hear "Page 2 of 4".
class PageControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int dotPitch = 36;

    explicit PageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int count);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);

    // The centre of a page's dot, for whoever taps it.
    QPoint dotCenter(int page) const;

Q_SIGNALS:
    void valueChanged(int page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int firstDotX() const;
    void choose(int page);
    void describe();

    int m_numberOfPages = 0;
    int m_currentPage = 0;
};
