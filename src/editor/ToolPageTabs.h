#pragma once

#include <QTabBar>

// The tabs over the tools panel's pages: a picture and a word each, as tall
// as the bar, so a finger finds them; the mouse and the arrow keys choose
// them too. Each tab's accessible name is its word.
class ToolPageTabs : public QTabBar
{
    Q_OBJECT
public:
    explicit ToolPageTabs(QWidget *parent = nullptr);

    // A picture of the application's resources, or an empty name for the
    // painted colours picture.
    void addPage(const QString &pictureName, const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QSize tabSizeHint(int index) const override;

private:
    void fitToHeight();
};
