/*
 * Each test gets a fresh page shown in a canvas widget, with the double-tap interval shortened for
 * the test and restored afterwards. Input helpers send touch, mouse and tablet events to the
 * canvas viewport at points rounded to whole pixels. Rendering goes through the page renderer at
 * one pixel per point. The canvas is built from the page, so it is destroyed before the page is
 * replaced or released.
 */
#include "support/CanvasStore.h"

#include "canvas/PageCanvasWidget.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTabletEvent>
#include <QTest>

namespace fwtest {

namespace {
// Short, so that tests do not wait long for single taps; long enough for two
// taps sent back to back.
constexpr int doubleTapInterval = 150;

// Qt keeps every registered input device for the life of the program, so the
// tests share one touch screen instead of registering one per test.
QPointingDevice *sharedTouchScreen()
{
    // QTest creates and registers the device on the first call; later calls reuse the same one.
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

QPointingDevice *sharedPen()
{
    // The pen reports position and pressure, so tablet events sent with it carry the pressures
    // given to penDrag; like the touch screen, it is built once and never deleted.
    static QPointingDevice *const device = new QPointingDevice(
        QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return device;
}
} // namespace

void CanvasStore::SetUp()
{
    TempStore::SetUp();
    // The interval is saved before it is changed, so TearDown can restore it for the tests that
    // follow.
    m_savedDoubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleTapInterval);
    touchScreen = sharedTouchScreen();
    // The page has no identifier yet and lives in a book folder under the test's data folder.
    m_page = std::make_unique<StoryPage>(std::nullopt, dataFolder() + QStringLiteral("/U/B"));
    showCanvasAgain();
}

void CanvasStore::TearDown()
{
    // The canvas goes first since it was built from the page.
    m_canvas.reset();
    m_page.reset();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_savedDoubleClickInterval);
    TempStore::TearDown();
}

void CanvasStore::showCanvasAgain()
{
    // The old canvas is released before the new one is built, so two canvases never show the page
    // at once.
    m_canvas.reset();
    m_canvas = std::make_unique<PageCanvasWidget>(*m_page);
    m_canvas->show();
    // If the window is not exposed, the assertion fails the test and returns from this function.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_canvas.get()));
}

void CanvasStore::readPageAgain()
{
    m_canvas.reset();
    // The identifier and folder are read from the old page while the new one is built, before the
    // assignment releases the old page.
    m_page = std::make_unique<StoryPage>(m_page->_id(), m_page->superPath());
    showCanvasAgain();
}

StoryPageView &CanvasStore::pageView()
{
    return m_canvas->pageView();
}

QWidget *CanvasStore::viewport()
{
    return m_canvas->viewport();
}

std::shared_ptr<StoryImage> CanvasStore::addItem(QSize size, QColor color, const QTransform &transform)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    auto item = m_page->addImageWithAImage(picture);
    item->setTransform(transform);
    // The item's view gets the same transform directly, and only then is the page told of the
    // change, as a move on the canvas would do.
    viewOf(*item).applyTransform(transform);
    m_page->imageDidTransform();
    return item;
}

StoryImageView &CanvasStore::viewOf(const StoryImage &item)
{
    StoryImageView *view = pageView().viewForItem(item);
    EXPECT_NE(view, nullptr);
    return *view;
}

void CanvasStore::chooseTool(int style, int width, int color)
{
    m_page->setCurrentStyle(style);
    m_page->setCurrentWidth(width);
    m_page->setCurrentColor(color);
}

QList<QPointF> CanvasStore::line(QPointF from, QPointF to, int steps)
{
    QList<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points.append(from + (to - from) * i / steps);
    return points;
}

void CanvasStore::touchDrag(const QList<QPointF> &path)
{
    // Finger 0 is used throughout, and it is lifted where the last move ended.
    QTest::touchEvent(viewport(), touchScreen).press(0, at(path.first()));
    for (qsizetype i = 1; i < path.size(); ++i)
        QTest::touchEvent(viewport(), touchScreen).move(0, at(path[i]));
    QTest::touchEvent(viewport(), touchScreen).release(0, at(path.last()));
}

void CanvasStore::touchPinch(QPointF from1, QPointF from2, QPointF to1, QPointF to2, int steps)
{
    // Both fingers are pressed in one event and moved together in one event per step; the first
    // step already leaves the start, so steps = 4 gives four moves.
    QTest::touchEvent(viewport(), touchScreen).press(0, at(from1)).press(1, at(from2));
    for (int i = 1; i <= steps; ++i) {
        const QPointF p1 = from1 + (to1 - from1) * i / steps;
        const QPointF p2 = from2 + (to2 - from2) * i / steps;
        QTest::touchEvent(viewport(), touchScreen).move(0, at(p1)).move(1, at(p2));
    }
    QTest::touchEvent(viewport(), touchScreen).release(0, at(to1)).release(1, at(to2));
}

void CanvasStore::touchTap(QPointF point)
{
    QTest::touchEvent(viewport(), touchScreen).press(0, at(point));
    QTest::touchEvent(viewport(), touchScreen).release(0, at(point));
}

void CanvasStore::mouseDrag(const QList<QPointF> &path)
{
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(path.first()));
    for (qsizetype i = 1; i < path.size(); ++i)
        QTest::mouseMove(viewport(), at(path[i]));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(path.last()));
}

void CanvasStore::penDrag(const QList<QPointF> &path, const QList<qreal> &pressures)
{
    const auto send = [this](QEvent::Type type, QPointF point, qreal pressure, Qt::MouseButtons buttons) {
        QTabletEvent event(type, sharedPen(), point, viewport()->mapToGlobal(point), pressure, 0, 0, 0, 0, 0,
                           Qt::NoModifier, Qt::LeftButton, buttons);
        QCoreApplication::sendEvent(viewport(), &event);
        // Each tablet event must be accepted by the canvas, or the test fails.
        EXPECT_TRUE(event.isAccepted());
    };
    // Path and pressures are read by the same index, so pressures needs at least as many entries
    // as the path; the release carries zero pressure and no buttons held.
    send(QEvent::TabletPress, path.first(), pressures.first(), Qt::LeftButton);
    for (qsizetype i = 1; i < path.size(); ++i)
        send(QEvent::TabletMove, path[i], pressures[i], Qt::LeftButton);
    send(QEvent::TabletRelease, path.last(), 0, Qt::NoButton);
}

void CanvasStore::mouseClick(QPointF point)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(point));
}

void CanvasStore::waitForSingleTap()
{
    // Twice the shortened double-tap interval, 300 ms, so a lone tap is no longer waiting for a
    // second one.
    QTest::qWait(doubleTapInterval * 2);
}

QImage CanvasStore::rendered()
{
    return PageRenderer::render(*m_page, 1);
}

QColor CanvasStore::renderedAt(QPointF point)
{
    // The point is rounded the same way as input points before the pixel is read.
    return rendered().pixelColor(at(point));
}

} // namespace fwtest
