#include "TestPaths.h"
#include "library/StoryHomeViewController.h"
#include "library/StoryLibraryViewController.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "shell/StoryWindow.h"
#include "shell/UserDefaults.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/DisplaySession.h"
#include "support/TutorialSeen.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

// The real program on a real X display, walked screen by screen with real
// input on every device profile, and judged as a person sees it: the whole
// display grabbed as pixels, the controls as a screen reader finds them.
// Every screen is shown alone (no control of a screen it covers is showing),
// opaque (its empty area has its own colour, not the one of the screen under
// it) and inside the device's screen. The grabs are kept in
// $FABLEWICK_SCREENSHOT_DIR, or in "real-display" under the working folder.

using fwtest::AccessibleObject;
using fwtest::DisplaySession;

namespace {

using Tree = QList<AccessibleObject>;

struct Profile {
    const char *name;
    DeviceProfile device;
};

const Profile kProfiles[] = {
    {"tablet", DeviceProfile::tablet()},
    {"phone", DeviceProfile::phone()},
    {"phone-small", DeviceProfile::phoneSmall()},
};

const QString kAuthor = QStringLiteral("Mia");
const QString kBook = QStringLiteral("The Sea");

// Bigger than every profile's screen at one pixel per point, so that what
// lies outside the window shows on the grabs.
constexpr QSize kDisplaySize(1280, 900);
constexpr int kSampleStep = 8;
constexpr int kColourTolerance = 10;

bool isContainer(const AccessibleObject &object)
{
    static const QStringList containers{QStringLiteral("filler"), QStringLiteral("panel"), QStringLiteral("frame"),
                                        QStringLiteral("window"), QStringLiteral("scroll pane"),
                                        QStringLiteral("viewport"), QStringLiteral("layered pane"),
                                        QStringLiteral("unknown")};
    return containers.contains(object.role);
}

QString describe(const QRect &r)
{
    return QStringLiteral("x %1-%2, y %3-%4").arg(r.left()).arg(r.right() + 1).arg(r.top()).arg(r.bottom() + 1);
}

QString describe(const AccessibleObject &object)
{
    return QStringLiteral("%1 \"%2\" at %3").arg(object.role, object.name, describe(object.rect));
}

QString describe(QColor colour)
{
    return QStringLiteral("(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

bool sameColour(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) <= kColourTolerance && qAbs(qGreen(a) - b.green()) <= kColourTolerance
        && qAbs(qBlue(a) - b.blue()) <= kColourTolerance;
}

// Indices [first, end) of the subtree of the object at `index`.
int subtreeEnd(const Tree &tree, int index)
{
    int end = index + 1;
    while (end < tree.size() && tree[end].depth > tree[index].depth)
        ++end;
    return end;
}

QList<int> childrenOf(const Tree &tree, int index)
{
    QList<int> children;
    const int end = subtreeEnd(tree, index);
    for (int i = index + 1; i < end; ++i) {
        if (tree[i].depth == tree[index].depth + 1)
            children.append(i);
    }
    return children;
}

// What the program shows on the display: its window, the screen inside it,
// and the layers of screens and panels the accessibility tree describes.
class ShownScreen
{
public:
    ShownScreen(Tree tree, const DeviceProfile &device)
        : m_tree(std::move(tree))
    {
        int windowIndex = -1;
        for (int i = 0; i < m_tree.size(); ++i) {
            if (m_tree[i].depth != 0)
                continue;
            if (m_tree[i].name == QLatin1String("Fablewick"))
                windowIndex = i;
            else if (m_tree[i].showing)
                m_screenRootIndex = i;
        }
        if (windowIndex >= 0) {
            // The window scales the device's screen uniformly and centres it.
            const QRect window = m_tree[windowIndex].rect;
            const QSizeF points = device.screenSize();
            const qreal scale = qMin(window.width() / points.width(), window.height() / points.height());
            const QSize size = (points * scale).toSize();
            m_screen = QRect(window.topLeft()
                                 + QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2),
                             size);
        }
        findLayers();
    }

    bool isValid() const { return m_screenRootIndex >= 0 && !m_screen.isEmpty(); }
    const Tree &tree() const { return m_tree; }
    QRect screenRect() const { return m_screen; }

    // The screen presented last and, inside it, the panel presented last.
    int topScreen() const { return m_topScreen; }
    int topLayer() const { return m_topLayer; }

    bool inSubtree(int root, int index) const { return index >= root && index < subtreeEnd(m_tree, root); }

    // The control named `name` that is showing on the top layer, or -1.
    int shownControl(const QString &name) const
    {
        for (int i = m_topLayer; i >= 0 && i < subtreeEnd(m_tree, m_topLayer); ++i) {
            if (!isContainer(m_tree[i]) && m_tree[i].showing && m_tree[i].name == name)
                return i;
        }
        return -1;
    }
    int shownControl(const QStringList &names) const
    {
        for (const QString &name : names) {
            if (const int found = shownControl(name); found >= 0)
                return found;
        }
        return -1;
    }

    // The showing object of the top layer named `name`; empty when none.
    QRect objectRect(const QString &name) const
    {
        for (int i = m_topLayer; i >= 0 && i < subtreeEnd(m_tree, m_topLayer); ++i) {
            if (m_tree[i].showing && m_tree[i].name == name)
                return m_tree[i].rect;
        }
        return {};
    }

    // The control with the keyboard focus; empty when none shows it.
    QRect focusedControl() const
    {
        for (const AccessibleObject &object : m_tree) {
            if (object.showing && object.focused && !isContainer(object))
                return object.rect;
        }
        return {};
    }

    // The panel presented last: the top layer's largest part that does not
    // cover the screen.
    QRect panelRect() const
    {
        QRect panel;
        int largest = 0;
        for (int child : childrenOf(m_tree, m_topLayer)) {
            const AccessibleObject &object = m_tree[child];
            const int area = object.rect.width() * object.rect.height();
            if (isContainer(object) && object.showing && !coversScreen(object) && area > largest) {
                largest = area;
                panel = object.rect;
            }
        }
        return panel;
    }

private:
    bool coversScreen(const AccessibleObject &object) const { return object.rect.contains(m_screen); }

    // The last showing container child that covers the whole screen.
    int coveringChild(int index) const
    {
        int found = -1;
        for (int child : childrenOf(m_tree, index)) {
            if (isContainer(m_tree[child]) && m_tree[child].showing && coversScreen(m_tree[child]))
                found = child;
        }
        return found;
    }

    void findLayers()
    {
        if (!isValid())
            return;
        m_topScreen = coveringChild(m_screenRootIndex);
        if (m_topScreen < 0)
            m_topScreen = m_screenRootIndex;
        m_topLayer = m_topScreen;
        for (int next = coveringChild(m_topLayer); next >= 0; next = coveringChild(m_topLayer))
            m_topLayer = next;
    }

    Tree m_tree;
    QRect m_screen;
    int m_screenRootIndex = -1;
    int m_topScreen = -1;
    int m_topLayer = -1;
};

class DisplayWalk;

// A screen of the walk: how it is reached from the one before with real input,
// a control that shows once it is there, and what its empty area looks like.
struct ScreenCase {
    const char *screen;
    // Run on the screen before; false when a step could not be taken.
    std::function<bool(DisplayWalk &)> reach;
    QStringList shownControls;
    QColor background;
    // Where the empty area is sampled: the whole screen, the panel presented
    // last, or the object named `sampledObject`.
    enum class Area { WholeScreen, Panel, Named } sampled = Area::WholeScreen;
    QString sampledObject = {};
    // Panels that leave the screen under them in use (a tools panel over
    // the editor) cover only the screens below that one.
    bool coversThePresenter = true;
    // Leaves the screen for the next case's start; false when it could not.
    std::function<bool(DisplayWalk &)> leave = {};
    bool tabletOnly = false;
};

class DisplayWalk
{
public:
    DisplayWalk(DisplaySession &session, const Profile &profile, QString outputFolder)
        : m_session(session)
        , m_profile(profile)
        , m_outputFolder(std::move(outputFolder))
    {
    }

    const Profile &profile() const { return m_profile; }
    DisplaySession &session() { return m_session; }

    ShownScreen shown() const { return ShownScreen(m_session.objects(), m_profile.device); }

    // Waits until the top layer shows one of the controls.
    std::optional<ShownScreen> waitFor(const QStringList &controls, int timeoutMs = 20000) const
    {
        const DeviceProfile device = m_profile.device;
        const Tree tree = m_session.objectsOnceTrue(
            [&](const Tree &objects) {
                const ShownScreen screen(objects, device);
                return screen.isValid() && screen.shownControl(controls) >= 0;
            },
            timeoutMs);
        ShownScreen screen(tree, device);
        if (!screen.isValid() || screen.shownControl(controls) < 0)
            return std::nullopt;
        return screen;
    }

    // Clicks the middle of the named control on the top layer.
    bool press(const QStringList &names) const
    {
        const std::optional<ShownScreen> screen = waitFor(names, 10000);
        if (!screen)
            return false;
        const AccessibleObject &control = screen->tree()[screen->shownControl(names)];
        // A control outside the screen (a fault the checks report) is pressed
        // as switch access would, so that the walk goes on.
        if (!screen->screenRect().contains(control.rect.center()))
            return m_session.pressOverAccessibilityBus(control);
        m_session.click(control.rect.center());
        return true;
    }
    bool press(const QString &name) const { return press(QStringList{name}); }

    // A tap on the screen beside the panel presented last, which closes it.
    bool tapOutsideThePanel() const
    {
        const ShownScreen screen = shown();
        const QRect inside = screen.screenRect().adjusted(8, 8, -8, -8);
        for (const QPoint corner : {inside.bottomRight(), inside.bottomLeft(), inside.topRight()}) {
            if (!screen.panelRect().contains(corner)) {
                m_session.click(corner);
                return true;
            }
        }
        return false;
    }

    bool pressAndWait(const QStringList &names, const QStringList &appearing) const
    {
        return press(names) && waitFor(appearing).has_value();
    }

    // The display once two grabs in a row agree (transitions have ended).
    QImage settledGrab() const
    {
        QImage previous = m_session.grab();
        for (int attempt = 0; attempt < 20; ++attempt) {
            QThread::msleep(150);
            QImage next = m_session.grab();
            if (next == previous)
                return next;
            previous = std::move(next);
        }
        return previous;
    }

    void keep(const QImage &grab, const QString &name) const
    {
        grab.save(QStringLiteral("%1/%2-%3.png").arg(m_outputFolder, QLatin1String(m_profile.name), name));
    }

    QString outputFolder() const { return m_outputFolder; }

private:
    DisplaySession &m_session;
    const Profile &m_profile;
    QString m_outputFolder;
};

// The digits the grown-up check spells out for a keyboard user.
QString digitsAskedFor(const ShownScreen &screen)
{
    static const QStringList words{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"),
                                   QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("five"),
                                   QStringLiteral("six"), QStringLiteral("seven"), QStringLiteral("eight"),
                                   QStringLiteral("nine")};
    static const QRegularExpression word(QStringLiteral("\\b(zero|one|two|three|four|five|six|seven|eight|nine)\\b"));
    for (const AccessibleObject &object : screen.tree()) {
        if (!object.showing || !object.name.contains(QLatin1String("Type the digits")))
            continue;
        QString digits;
        for (auto it = word.globalMatch(object.name); it.hasNext();)
            digits += QString::number(words.indexOf(it.next().captured(1)));
        return digits;
    }
    return {};
}

bool passGrownUpCheck(DisplayWalk &walk)
{
    const QString digits = digitsAskedFor(walk.shown());
    if (digits.isEmpty())
        return false;
    walk.session().type(digits);
    walk.session().key(QStringLiteral("Return"));
    return walk.waitFor({QStringLiteral("Back")}).has_value();
}

// Tablets open a menu on a book in editing mode; phones go to the book editor.
bool openBookMenuItem(DisplayWalk &walk, const QString &item)
{
    return walk.pressAndWait({kBook}, {item}) && walk.press(item);
}

const QColor kHomeColour(255, 246, 224);
const QColor kLibraryColour(250, 246, 238);
const QColor kPanelWhite(255, 255, 255);
const QColor kPageWhite(255, 255, 255);
const QColor kToolsPanelColour(255, 252, 245);

// Every screen reachable today, in the order one walk reaches them.
const std::vector<ScreenCase> &screenCases()
{
    using Area = ScreenCase::Area;
    static const std::vector<ScreenCase> cases{
        {.screen = "home",
         .reach = [](DisplayWalk &) { return true; },
         .shownControls = {QStringLiteral("Grown-Ups")},
         .background = kHomeColour},
        {.screen = "author-editor",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Add Author")); },
         .shownControls = {QStringLiteral("First Name")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Cancel")}, {QStringLiteral("Grown-Ups")});
         }},
        {.screen = "library",
         .reach = [](DisplayWalk &walk) { return walk.press(kAuthor); },
         .shownControls = {QStringLiteral("Back")},
         .background = kLibraryColour},
        {.screen = "book-actions",
         .reach = [](DisplayWalk &walk) { return walk.press(kBook); },
         .shownControls = {QStringLiteral("Edit Book"), QStringLiteral("Edit")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = [](DisplayWalk &walk) {
             return walk.tapOutsideThePanel() && walk.waitFor({QStringLiteral("Back")}).has_value();
         }},
        {.screen = "grown-up-check",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Edit")); },
         .shownControls = {QStringLiteral("Digits for grown-ups")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = passGrownUpCheck},
        {.screen = "book-editor",
         .reach = [](DisplayWalk &walk) {
             return walk.profile().device.isTablet() ? openBookMenuItem(walk, QStringLiteral("Rename/Cover"))
                                                     : walk.press(kBook);
         },
         .shownControls = {QStringLiteral("Book Title")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Cancel")}, {QStringLiteral("Back")});
         }},
        // Phones have no book menu yet, so no way to the picker.
        {.screen = "picker",
         .reach = [](DisplayWalk &walk) { return openBookMenuItem(walk, QStringLiteral("Move")); },
         .shownControls = {QStringLiteral("Pick an Author")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Cancel"), QStringLiteral("Done")}, {QStringLiteral("Back")});
         },
         .tabletOnly = true},
        {.screen = "editor",
         .reach = [](DisplayWalk &walk) {
             const QStringList edit{QStringLiteral("Edit Book"), QStringLiteral("Edit")};
             // Out of editing first: the library's switch says "Edit" again.
             return walk.pressAndWait({QStringLiteral("Done")}, {QStringLiteral("Edit")})
                 && walk.pressAndWait({kBook}, edit) && walk.press(edit);
         },
         .shownControls = {QStringLiteral("Brushes")},
         .background = kPageWhite,
         .sampled = Area::Named,
         .sampledObject = QStringLiteral("Page")},
        {.screen = "tools-panel",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Brushes")); },
         .shownControls = {QStringLiteral("Thin pencil")},
         .background = kToolsPanelColour,
         .sampled = Area::Panel,
         .coversThePresenter = false,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Close")}, {QStringLiteral("Brushes")});
         }},
        {.screen = "media-panel",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Stickers, photos and text")); },
         .shownControls = {QStringLiteral("Filter stickers")},
         .background = kToolsPanelColour,
         .sampled = Area::Panel},
        {.screen = "text-tool",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Add text")); },
         .shownControls = {QStringLiteral("Font")},
         .background = kPanelWhite,
         .sampled = Area::Panel,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Cancel")}, {QStringLiteral("Brushes")});
         }},
        {.screen = "page-manager",
         .reach = [](DisplayWalk &walk) { return walk.press(QStringLiteral("Pages")); },
         .shownControls = {QStringLiteral("Add Page")},
         .background = kToolsPanelColour,
         .sampled = Area::Panel,
         .coversThePresenter = false,
         .leave = [](DisplayWalk &walk) {
             return walk.pressAndWait({QStringLiteral("Done")}, {QStringLiteral("Brushes")});
         }},
    };
    return cases;
}

class RealDisplayTest : public ::testing::TestWithParam<Profile>
{
protected:
    void SetUp() override
    {
        if (const QString missing = DisplaySession::missingPrograms(); !missing.isEmpty())
            GTEST_SKIP() << "not installed: " << missing.toStdString();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(fwtest::markTutorialSeen(m_home.path()));
        const QString documents = m_home.filePath(QStringLiteral("Documents"));
        StoryDataManager root(QStringLiteral("Data"), documents);
        const auto author = root.addUserWithAName(kAuthor, {});
        ASSERT_TRUE(author && author->loadBooks());
        const auto book = author->addBookWithTitle(kBook, 3);
        ASSERT_TRUE(book && book->addPageWithTitle(QString()));
        // Someone to move the book to.
        ASSERT_TRUE(root.addUserWithAName(QStringLiteral("Leo"), {}));

        m_outputFolder = qEnvironmentVariable("FABLEWICK_SCREENSHOT_DIR",
                                              QDir::current().filePath(QStringLiteral("real-display")));
        QDir().mkpath(m_outputFolder);
    }

    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        return environment;
    }

    // The faults of the screen on the display, one line each, naming the
    // control and its rectangle.
    // What a screen reader or switch access lets a person press or type into.
    static bool isPressable(const AccessibleObject &object)
    {
        static const QStringList roles = {QStringLiteral("push button"), QStringLiteral("toggle button"),
                                          QStringLiteral("check box"), QStringLiteral("page tab"),
                                          QStringLiteral("text"), QStringLiteral("entry")};
        return roles.contains(object.role);
    }

    static QStringList faultsOf(const ScreenCase &screenCase, const ShownScreen &screen, const QImage &grab)
    {
        QStringList faults;
        const Tree &tree = screen.tree();
        const QRect inside = screen.screenRect();
        const int shownOver = screenCase.coversThePresenter ? screen.topLayer() : screen.topScreen();
        QList<QRect> controls;
        for (int i = 0; i < tree.size(); ++i) {
            const AccessibleObject &object = tree[i];
            if (!object.showing || isContainer(object) || object.rect.isEmpty())
                continue;
            if (!inside.contains(object.rect))
                faults.append(QStringLiteral("outside the screen (%1): %2").arg(describe(inside), describe(object)));
            if (isPressable(object) && object.name.trimmed().isEmpty())
                faults.append(QStringLiteral("a control without an accessible name: ") + describe(object));
            if (!screen.inSubtree(shownOver, i))
                faults.append(QStringLiteral("showing, of a covered screen: ") + describe(object));
            else if (screen.inSubtree(screen.topLayer(), i))
                controls.append(object.rect.adjusted(-4, -4, 4, 4));
        }
        if (const QRect panel = screen.panelRect();
            screenCase.sampled == ScreenCase::Area::Panel && !panel.isEmpty() && !inside.contains(panel))
            faults.append(QStringLiteral("the panel lies outside the screen (%1): %2").arg(describe(inside), describe(panel)));
        const QString opaque = opacityFault(screenCase, sampledArea(screenCase, screen), controls, grab);
        if (!opaque.isEmpty())
            faults.append(opaque);
        return faults;
    }

    static QRect sampledArea(const ScreenCase &screenCase, const ShownScreen &screen)
    {
        switch (screenCase.sampled) {
        case ScreenCase::Area::WholeScreen:
            return screen.screenRect();
        case ScreenCase::Area::Panel:
            // The panel's rounded corners and frame are not its empty area.
            return screen.panelRect().adjusted(12, 12, -12, -12);
        case ScreenCase::Area::Named:
            return screen.objectRect(screenCase.sampledObject);
        }
        return {};
    }

    // Samples the area's parts where no control is; each must have the
    // screen's own colour.
    static QString opacityFault(const ScreenCase &screenCase, const QRect &area, const QList<QRect> &controls,
                                const QImage &grab)
    {
        if (area.isEmpty())
            return QStringLiteral("no area to sample for its colour");
        int samples = 0;
        QHash<QRgb, int> wrongColours;
        QRect wrongArea;
        for (int y = area.top() + kSampleStep / 2; y < area.bottom(); y += kSampleStep) {
            for (int x = area.left() + kSampleStep / 2; x < area.right(); x += kSampleStep) {
                const QPoint point(x, y);
                if (std::any_of(controls.begin(), controls.end(), [&](const QRect &r) { return r.contains(point); }))
                    continue;
                ++samples;
                const QRgb pixel = grab.pixel(point);
                if (sameColour(pixel, screenCase.background))
                    continue;
                ++wrongColours[pixel];
                wrongArea |= QRect(point, QSize(1, 1));
            }
        }
        if (wrongColours.isEmpty())
            return {};
        int wrong = 0;
        QRgb commonest = wrongColours.cbegin().key();
        for (auto it = wrongColours.cbegin(); it != wrongColours.cend(); ++it) {
            wrong += it.value();
            if (it.value() > wrongColours.value(commonest))
                commonest = it.key();
        }
        return QStringLiteral("not opaque: %1 of %2 samples of the empty area are not its colour %3 (most often %4), "
                              "within %5")
            .arg(wrong)
            .arg(samples)
            .arg(describe(screenCase.background), describe(QColor(commonest)), describe(wrongArea));
    }

    // Draws a screen as the screen itself draws it (a grab of that widget
    // alone), in this process, on the store the program left: the home, or
    // the library the home presents.
    QImage drawnByItself(bool library)
    {
        const DeviceProfile previous = DeviceProfile::current();
        DeviceProfile::setCurrent(GetParam().device);
        const QByteArray previousHome = qgetenv("FABLEWICK_HOME");
        qputenv("FABLEWICK_HOME", m_home.path().toUtf8());
        UserDefaults::resetStandardUserDefaults();
        const QString documents = m_home.filePath(QStringLiteral("Documents"));
        Paths::setDocumentsFolder(documents);
        auto root = std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents);
        StoryDataManager::setSharedStoryDataManager(root);
        QImage drawn;
        {
            StoryWindow window(GetParam().device);
            auto *home = StoryHomeViewController::viewControllerItself();
            window.setRootViewController(home);
            window.resize(window.preferredWindowSize());
            window.show();
            StoryViewController *screen = home;
            if (library) {
                auto *books = StoryLibraryViewController::viewControllerItself();
                root->loadUsers();
                for (const auto &user : root->users()) {
                    if (user->name() == kAuthor)
                        books->setUser(user);
                }
                home->presentViewController(books);
                screen = books;
            }
            // The screen slides in, and portraits and covers are drawn on
            // worker threads: the drawing once it no longer changes.
            QImage before;
            for (int attempt = 0; attempt < 20 && (drawn.isNull() || drawn != before); ++attempt) {
                before = drawn;
                QTest::qWait(150);
                drawn = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
        }
        StoryDataManager::setSharedStoryDataManager(nullptr);
        Paths::setDocumentsFolder(QString());
        UserDefaults::resetStandardUserDefaults();
        qputenv("FABLEWICK_HOME", previousHome);
        DeviceProfile::setCurrent(previous);
        return drawn;
    }

    // The display's screen area against the screen's own drawing, scaled as
    // the window scales it. The focus frame around the control with the
    // keyboard focus is the window's, not the screen's drawing.
    void compare(const QString &name, const ShownScreen &shown, const QImage &display, QImage drawn)
    {
        const QRect screen = shown.screenRect();
        const QRect focusFrame = shown.focusedControl().adjusted(-4, -4, 4, 4).translated(-screen.topLeft());
        drawn = drawn.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage onDisplay = display.copy(screen);
        QImage difference(screen.size(), QImage::Format_RGB32);
        difference.fill(Qt::white);
        int differing = 0;
        QRect differingArea;
        for (int y = 0; y < onDisplay.height(); ++y) {
            for (int x = 0; x < onDisplay.width(); ++x) {
                if (focusFrame.contains(x, y) || sameColour(onDisplay.pixel(x, y), QColor(drawn.pixel(x, y))))
                    continue;
                ++differing;
                differingArea |= QRect(x, y, 1, 1);
                difference.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        const QString file = QStringLiteral("%1/%2-%3").arg(m_outputFolder, QLatin1String(GetParam().name), name);
        drawn.save(file + QStringLiteral("-drawn.png"));
        difference.save(file + QStringLiteral("-difference.png"));
        // Text drawn for another platform may differ by a few pixels; a
        // screen showing through differs by whole controls.
        const int allowed = onDisplay.width() * onDisplay.height() / 200;
        EXPECT_LE(differing, allowed) << qPrintable(name) << " on " << GetParam().name
                                      << ": the display differs from the screen's own drawing in " << differing
                                      << " pixels, within " << qPrintable(describe(differingArea)) << " (see "
                                      << qPrintable(file) << "-difference.png)";
    }

    // The stroke across the middle of the page.
    static QList<QPoint> strokeOver(const QRect &page)
    {
        QList<QPoint> points;
        for (int step = 0; step <= 12; ++step)
            points.append(page.topLeft()
                          + QPoint(page.width() * (25 + 4 * step) / 100, page.height() * (40 + step) / 100));
        return points;
    }

    QTemporaryDir m_home;
    QString m_outputFolder;
};

// One program per profile, walked through every screen in order; then one
// flow ends it: a stroke on the page, Done, and the library on the display is
// compared with the library's own drawing.
TEST_P(RealDisplayTest, EveryScreenIsShownAloneOpaqueAndInsideTheScreen)
{
    DisplaySession session;
    const QString problem = session.start(QStringLiteral(FABLEWICK_APP_PATH),
                                          {QStringLiteral("--device"), QLatin1String(GetParam().name)},
                                          programEnvironment(), kDisplaySize);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    DisplayWalk walk(session, GetParam(), m_outputFolder);

    QImage home;
    std::optional<ShownScreen> homeShown;
    for (const ScreenCase &screenCase : screenCases()) {
        if (screenCase.tabletOnly && !GetParam().device.isTablet())
            continue;
        const std::string where = std::string(screenCase.screen) + " on " + GetParam().name;
        ASSERT_TRUE(screenCase.reach(walk)) << where << ": a step towards it could not be taken";
        const std::optional<ShownScreen> shown = walk.waitFor(screenCase.shownControls);
        if (!shown)
            walk.keep(walk.settledGrab(), QLatin1String(screenCase.screen) + QStringLiteral("-never-shown"));
        ASSERT_TRUE(shown) << where << ": never showed "
                           << screenCase.shownControls.join(QStringLiteral(" or ")).toStdString();
        const QImage grab = walk.settledGrab();
        walk.keep(grab, QLatin1String(screenCase.screen));
        // The tree again, once the display has settled.
        const ShownScreen settled = walk.waitFor(screenCase.shownControls).value_or(*shown);
        if (home.isNull()) {
            home = grab;
            homeShown = settled;
        }
        const QStringList faults = faultsOf(screenCase, settled, grab);
        if (!faults.isEmpty())
            ADD_FAILURE() << where << ", " << faults.size() << " faults:\n  "
                          << faults.join(QStringLiteral("\n  ")).toStdString();
        if (screenCase.leave) {
            ASSERT_TRUE(screenCase.leave(walk)) << where << ": could not be left";
            // A panel still fading out would take the next input.
            walk.settledGrab();
        }
    }

    // The flow's end: a stroke, Done, and the library as it comes back.
    const QRect page = walk.shown().objectRect(QStringLiteral("Page"));
    ASSERT_FALSE(page.isEmpty());
    session.drag(strokeOver(page));
    walk.keep(walk.settledGrab(), QStringLiteral("editor-after-stroke"));
    ASSERT_TRUE(walk.pressAndWait({QStringLiteral("Done")}, {QStringLiteral("Back")}))
        << "Done in the editor on " << GetParam().name << " did not lead back to the library";
    const QImage library = walk.settledGrab();
    walk.keep(library, QStringLiteral("library-after-done"));
    const ShownScreen libraryShown = walk.shown();
    session.endProgram();
    compare(QStringLiteral("home"), *homeShown, home, drawnByItself(false));
    compare(QStringLiteral("library-after-done"), libraryShown, library, drawnByItself(true));
}

void PrintTo(const Profile &profile, std::ostream *out)
{
    *out << profile.name;
}

std::string profileName(const ::testing::TestParamInfo<Profile> &profile)
{
    return QString::fromLatin1(profile.param.name).remove(QLatin1Char('-')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Profiles, RealDisplayTest, ::testing::ValuesIn(kProfiles), profileName);

} // namespace
