/*
 * Checks how layouts drawn for one screen size are refitted to screens of other sizes. Two plain
 * tests feed hand-picked numbers to the span fitter and the rectangle fitter. The fixture test
 * loads every full-screen layout drawn at the phone or tablet size and records each control's
 * drawn geometry. It then fits the view to each device profile's screen and checks two things:
 * every visible control stays on the screen, and controls drawn apart do not overlap.
 */
#include "platform/DeviceProfile.h"
#include "shell/LayoutFitter.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"
#include "support/ShellScreen.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <memory>

using fwtest::ShellScreen;

namespace {

TEST(LayoutFitterSpanTest, ControlsFollowTheEdgeTheyAreDrawnNear)
{
    // Each case fits one span: a control at position with length, inside a container drawn at
    // drawn and now actual long.
    struct Case {
        const char *what;
        int position, length, drawn, actual;
        LayoutFitter::Span fitted;
    };
    // "near the right edge" keeps its right gap of 667-595-64 = 8, so it lands at 568-8-64 = 496.
    // "centred" keeps its middle at the container's middle: 333 of 667 becomes 284, so it starts
    // at 234. "near both edges" keeps a 20-point gap on each side and shrinks to 340-40 = 300. "a
    // third of the way" keeps the fraction of its middle: 220 of 600 becomes 330 of 900, so it
    // starts at 310.
    const Case cases[] = {
        {"same size", 600, 50, 667, 667, {600, 50}},
        {"near the right edge", 595, 64, 667, 568, {496, 64}},
        {"near the left edge", 8, 56, 667, 568, {8, 56}},
        {"spanning", 0, 667, 667, 568, {0, 568}},
        {"near both edges", 20, 400, 440, 340, {20, 300}},
        {"centred", 283, 100, 667, 568, {234, 100}},
        {"a third of the way", 200, 40, 600, 900, {310, 40}},
        {"grows on a taller screen", 0, 360, 375, 768, {0, 753}},
        {"large and near one edge", 8, 292, 366, 311, {8, 237}},
        {"too wide to keep its size", 60, 540, 667, 568, {29, 504}},
        {"wider than its container", 0, 2528, 667, 568, {0, 2528}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayoutFitter::fitSpan(c.position, c.length, c.drawn, c.actual), c.fitted);
    }
}

TEST(LayoutFitterRowsTest, ControlsDrawnSideBySideMoveAsOne)
{
    // Three buttons at the right of a 667-point bar, a title at its left
    // and a row of swatches in the middle.
    const std::vector<QRect> drawn = {{451, 12, 52, 52}, {511, 12, 52, 52}, {571, 17, 82, 42}, {16, 12, 300, 50},
                                      {200, 200, 40, 40}, {244, 200, 40, 40}, {288, 200, 40, 40}};
    // The three right-hand buttons all move left by 667-568 = 99 and keep their 8-point gaps,
    // while the title stays put. The swatches all move by -39 and -32, so the row stays together.
    const std::vector<QRect> fitted = LayoutFitter::fitRects(drawn, {667, 375}, {568, 320});
    const std::vector<QRect> expected = {{352, 12, 52, 52}, {412, 12, 52, 52}, {472, 17, 82, 42}, {16, 12, 300, 50},
                                         {161, 168, 40, 40}, {205, 168, 40, 40}, {249, 168, 40, 40}};
    EXPECT_EQ(fitted, expected);
}

class LayoutFitterTest : public ShellScreen
{
protected:
    // Keeps only the layouts whose loaded view has exactly the drawn size. Tablet layouts have no
    // suffix and phone ones end in _iPhone, which is chopped off before loading.
    static QStringList fullScreenLayouts(const QSize &drawn)
    {
        QStringList names;
        const QDir folder(Resources::folder() + QStringLiteral("/layouts"));
        const QString suffix = drawn == DeviceProfile::tablet().screenSize().toSize() ? QString()
                                                                                      : QStringLiteral("_iPhone");
        for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.ui")})) {
            QString name = file.completeBaseName();
            if (!suffix.isEmpty() && !name.endsWith(suffix))
                continue;
            if (suffix.isEmpty() && name.endsWith(QStringLiteral("_iPhone")))
                continue;
            name.chop(suffix.size());
            std::unique_ptr<QWidget> view(LayoutLoader::loadLayout(name, nullptr));
            // A layout that fails to load or has another size is left out, so only full-screen
            // ones are checked.
            if (view && view->size() == drawn)
                names << name;
        }
        return names;
    }

    // Controls drawn apart must stay apart; every control stays on the screen.
    static void expectFitted(QWidget *container, const QHash<QWidget *, QRect> &drawnGeometry, const QRect &screen)
    {
        const QList<QWidget *> controls = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            if (control->isHidden() || !drawnGeometry.contains(control))
                continue;
            // Positions are mapped to the window, so controls inside nested containers are checked
            // against the whole screen.
            const QRect onScreen(control->mapTo(container->window(), QPoint()), control->size());
            EXPECT_TRUE(screen.contains(onScreen))
                << control->objectName().toStdString() << " at " << onScreen.x() << "," << onScreen.y() << " "
                << onScreen.width() << "x" << onScreen.height();
            for (QWidget *other : controls) {
                // Comparing the pointers visits each pair only once.
                if (other <= control || other->isHidden() || !drawnGeometry.contains(other))
                    continue;
                // Controls that already overlapped as drawn are allowed to keep overlapping.
                if (drawnGeometry[control].intersects(drawnGeometry[other]))
                    continue;
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << control->objectName().toStdString() << " runs into " << other->objectName().toStdString();
            }
        }
    }
};

TEST_F(LayoutFitterTest, EveryFullScreenLayoutFitsEveryScreenOfItsKind)
{
    // One small phone, a wider phone and two tablet sizes. Each is fitted from the drawn screen
    // size of its own kind.
    const DeviceProfile profiles[] = {DeviceProfile::phoneSmall(), *DeviceProfile::fromName(QStringLiteral("812x375@3")),
                                      *DeviceProfile::fromName(QStringLiteral("1366x1024@2")),
                                      *DeviceProfile::fromName(QStringLiteral("1280x800@1"))};
    for (const DeviceProfile &profile : profiles) {
        useDevice(profile);
        const QSize drawn = profile.isTablet() ? DeviceProfile::tablet().screenSize().toSize()
                                               : DeviceProfile::phone().screenSize().toSize();
        const QStringList layouts = fullScreenLayouts(drawn);
        // At least four layouts must match, so a change in file names or sizes cannot leave the
        // loop with nothing to check.
        EXPECT_GE(layouts.size(), 4);
        for (const QString &name : layouts) {
            SCOPED_TRACE((name + QLatin1Char(' ') + QString::number(profile.screenWidth())).toStdString());
            std::unique_ptr<QWidget> view(LayoutLoader::loadLayout(name, nullptr));
            // The drawn geometry is recorded before fit moves anything, so expectFitted can
            // compare against it.
            QHash<QWidget *, QRect> drawnGeometry;
            for (QWidget *control : view->findChildren<QWidget *>())
                drawnGeometry.insert(control, control->geometry());
            LayoutFitter::fit(view.get(), profile.screenSize().toSize());
            EXPECT_EQ(view->size(), profile.screenSize().toSize());
            const QRect screen(QPoint(), view->size());
            expectFitted(view.get(), drawnGeometry, screen);
            for (QWidget *container : view->findChildren<QWidget *>()) {
                const QRect onScreen(container->mapTo(view.get(), QPoint()), container->size());
                const bool scrolled = container->inherits("QAbstractScrollArea")
                                      || (container->parentWidget() && container->parentWidget()->inherits("QAbstractScrollArea"));
                // Nested checks skip three kinds of container: those managed by a Qt layout,
                // scroll areas and their direct children, and containers not wholly on the screen.
                if (!container->layout() && !scrolled && screen.contains(onScreen))
                    expectFitted(container, drawnGeometry, screen);
            }
        }
    }
}

} // namespace
