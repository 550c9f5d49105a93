#pragma once

#include "platform/DeviceProfile.h"
#include "shell/StoryViewController.h"

#include <QColor>
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

// The application's one window. It holds the device profile's main screen,
// a widget exactly the profile's size in points (screenRoot), in which every
// screen, panel and alert lives. However the window is sized, the screen is
// scaled uniformly to fit and centred (bars in the shown screen's colour
// fill the rest); drawing
// happens at the window's real pixel ratio, so text and pictures stay sharp.
// F11 switches full screen on and off.
class StoryWindow : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StoryWindow(const DeviceProfile &profile, QWidget *parent = nullptr);
    ~StoryWindow() override;

    QWidget *screenRoot() const { return m_screenRoot; }
    void setRootViewController(StoryViewController *screen);
    StoryViewController *rootViewController() const { return m_rootViewController; }

    // Window pixels per screen point, and where the screen lies in the window.
    qreal screenScale() const;
    QRect screenRectInWindow() const;

    // A first size for the window: the screen at one pixel per point, made
    // smaller to fit the desktop.
    QSize preferredWindowSize() const;
    void toggleFullScreen();

    // The background colour of the topmost screen shown, which also fills
    // the bars around the scaled screen.
    QColor shownScreenColor() const;

Q_SIGNALS:
    // The window has painted for the first time.
    void firstFramePainted();
    // The user closed the window.
    void closing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void fitScreen();

    QWidget *m_screenRoot = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    QPointer<StoryViewController> m_rootViewController;
    bool m_painted = false;
    QColor m_barColor;
};
