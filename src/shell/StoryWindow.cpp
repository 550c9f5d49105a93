/*
 * Builds the application window as a graphics view whose scene holds one proxied widget, the
 * fixed-size screen root, into which the root view controller is reparented. Every resize
 * recomputes one uniform scale from the viewport and screen sizes and centres the proxy, so the
 * screen keeps its proportions. drawBackground fills the uncovered bars with the colour of the
 * topmost visible screen. paintEvent repaints the whole viewport when that colour changes, and
 * queues firstFramePainted after the first paint. F11 toggles full screen, and closing is emitted
 * before the base class handles the close.
 */
#include "shell/StoryWindow.h"

#include "shell/StoryViewController.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

StoryWindow::StoryWindow(const DeviceProfile &profile, QWidget *parent) : QGraphicsView(parent)
{
    setWindowTitle(tr("Fablewick"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setAlignment(Qt::AlignCenter);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);

    auto *scene = new QGraphicsScene(this);
    m_screenRoot = new QWidget;
    m_screenRoot->setObjectName(QStringLiteral("screenRoot"));
    m_screenRoot->setFixedSize(profile.screenSize().toSize());
    m_screenRoot->setAutoFillBackground(true);
    m_proxy = scene->addWidget(m_screenRoot);
    // The scene rect is pinned to the proxy's bounds, so centring and scaling work on exactly the
    // screen and nothing else.
    scene->setSceneRect(m_proxy->boundingRect());
    setScene(scene);
    // Resizing here reaches resizeEvent, which applies the first scale.
    resize(preferredWindowSize());
}

StoryWindow::~StoryWindow() = default;

void StoryWindow::setRootViewController(StoryViewController *screen)
{
    m_rootViewController = screen;
    screen->setParent(m_screenRoot);
    screen->setGeometry(m_screenRoot->rect());
    screen->show();
    // Giving the proxy item scene focus lets keyboard focus pass into the embedded widgets, where
    // the controller then puts it on its first control.
    m_proxy->setFocus();
    screen->focusFirstControl();
}

qreal StoryWindow::screenScale() const
{
    const QSizeF screen = m_screenRoot->size();
    const QSizeF window = viewport()->size();
    // The smaller ratio wins so both sides fit: a 375x667 screen in a 750x1000 viewport gives
    // min(2.0, 1.499) = 1.499, leaving bars left and right.
    return qMin(window.width() / screen.width(), window.height() / screen.height());
}

QRect StoryWindow::screenRectInWindow() const
{
    // Maps the proxy's scene rect through the current scale transform and centring into viewport
    // coordinates.
    return mapFromScene(m_proxy->sceneBoundingRect()).boundingRect();
}

QSize StoryWindow::preferredWindowSize() const
{
    const QSize screen = m_screenRoot->size();
    const QScreen *desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return screen;
    // Example: a 1024x1366 screen with 1920x1040 available gives 1728x936, too short, so the
    // window becomes 701x936.
    const QSize available = desktop->availableGeometry().size() * 0.9;
    return screen.width() <= available.width() && screen.height() <= available.height()
               ? screen
               : screen.scaled(available, Qt::KeepAspectRatio);
}

void StoryWindow::fitScreen()
{
    const qreal scale = screenScale();
    // The transform is replaced, not multiplied, so repeated resizes never compound the scale.
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(m_proxy);
}

void StoryWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void StoryWindow::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The base class must update the viewport size first, since screenScale reads it.
    fitScreen();
}

void StoryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11) {
        // F11 is consumed here and never reaches the scene.
        toggleFullScreen();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void StoryWindow::closeEvent(QCloseEvent *event)
{
    // Listeners hear of the close before the base class handles the event.
    Q_EMIT closing();
    QGraphicsView::closeEvent(event);
}

QColor StoryWindow::shownScreenColor() const
{
    const QObjectList &screens = m_screenRoot->children();
    // Later children are stacked above earlier ones, so walking from the back finds the topmost
    // visible screen first.
    for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
        const auto *screen = qobject_cast<const StoryViewController *>(*it);
        // Only a screen whose view fills its own background decides the colour; otherwise the
        // search goes on down, ending at the root's colour.
        if (screen && screen->isVisible() && screen->view() && screen->view()->autoFillBackground())
            return screen->view()->palette().color(QPalette::Window);
    }
    return m_screenRoot->palette().color(QPalette::Window);
}

void StoryWindow::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The rect covers every exposed part of the scene, bars included, so the bars take the shown
    // screen's colour.
    painter->fillRect(rect, shownScreenColor());
}

void StoryWindow::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    // Bars lie outside the scene, which repaints only what changed in it.
    if (const QColor shown = shownScreenColor(); shown != m_barColor) {
        m_barColor = shown;
        // The next paint sees the same colour and stops, so this update does not repeat.
        viewport()->update();
    }
    if (!m_painted) {
        m_painted = true;
        // The zero-delay timer fires the signal after this paint has returned, and m_painted keeps
        // it to one time.
        QTimer::singleShot(0, this, &StoryWindow::firstFramePainted);
    }
}
