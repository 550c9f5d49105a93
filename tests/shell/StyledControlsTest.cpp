/*
 * Tests the shell's styled controls on the ShellScreen fixture, which supplies screen(),
 * useDevice() and waitForTransitions(). Each test builds controls as children of screen(), shows
 * them, then checks rendered pixels through grab(), along with widget state, accessible names and
 * keyboard focus. Table-driven tests loop over cases, and SCOPED_TRACE names the row that failed.
 * Panels built from layouts come from the placeholder view controllers and are read through their
 * named outlets. The device profile and the shared Preferences are process-wide, so each test sets
 * them before it builds the controls that read them.
 */
#include "shell/AnimationEffects.h"
#include "shell/ColorButton.h"
#include "shell/ControlLayer.h"
#include "shell/LayoutLoader.h"
#include "support/PlaceholderHomeViewController.h"
#include "support/PlaceholderPanelViewController.h"
#include "shell/SoundEffects.h"
#include "shell/StoryButton.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryLabel.h"
#include "shell/StoryTextField.h"
#include "shell/Preferences.h"
#include "support/ShellScreen.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using fwtest::ShellScreen;

namespace {

// Adds nothing to ShellScreen; it exists so TEST_F can reach the fixture's helpers under this
// suite's name.
class StyledControlsTest : public ShellScreen
{
};

QColor colourAt(QWidget *widget, QPoint point)
{
    // The point is in logical coordinates but grab() returns an image at the device pixel ratio,
    // so the point is scaled: at ratio 2, (6, 30) reads image pixel (12, 60).
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

TEST_F(StyledControlsTest, DisabledStoryButtonDrawsLightGreyWhateverItsColour)
{
    auto *button = new StoryButton(&screen());
    button->setGeometry(10, 10, 200, 60);
    button->setButtonColor(QColor(0xe5, 0x3e, 0x3e));
    button->setText(QStringLiteral("Read"));
    button->show();
    // Six points in from the left edge at half the 60-point height, a spot where the fill shows,
    // so the pixel is the colour given to setButtonColor.
    EXPECT_EQ(colourAt(button, QPoint(6, 30)), QColor(0xe5, 0x3e, 0x3e));
    button->setEnabled(false);
    // After disabling, the same pixel must be light grey even though the red button colour is
    // still set.
    EXPECT_EQ(colourAt(button, QPoint(6, 30)), QColor(Qt::lightGray));
}

TEST_F(StyledControlsTest, WhiteSwatchShowsTheBlackCheckMarkAndUncheckingRemovesIt)
{
    // Each row pairs a tag and a device kind with the check-mark picture expected for them.
    struct Case {
        int tag;
        bool phone;
        const char *picture;
    };
    // Four rows cover white against another tag on tablet and on phone; each phone row expects the
    // _small variant of its tablet picture.
    const Case cases[] = {
        {ColorButton::whiteTag, false, "color_check_black"},
        {3, false, "color_check"},
        {ColorButton::whiteTag, true, "color_check_black_small"},
        {3, true, "color_check_small"},
    };
    for (const Case &swatchCase : cases) {
        SCOPED_TRACE(swatchCase.picture);
        // The profile is switched before the swatch is built, so the swatch sees the profile from
        // the start.
        useDevice(swatchCase.phone ? DeviceProfile::phone() : DeviceProfile::tablet());
        // Built on the stack, so each row's swatch is destroyed at the end of its iteration and
        // cannot leak into the next row.
        ColorButton swatch(&screen());
        swatch.setTag(swatchCase.tag);
        swatch.resize(56, 56);
        EXPECT_EQ(swatch.checkmarkView(), nullptr);
        swatch.setCheckmarked(true);
        ASSERT_NE(swatch.checkmarkView(), nullptr);
        EXPECT_EQ(swatch.checkmarkPictureName(), QLatin1String(swatchCase.picture));
        // Unchecking must remove the check-mark view, not only hide it, and must leave no QLabel
        // child behind.
        swatch.setCheckmarked(false);
        EXPECT_EQ(swatch.checkmarkView(), nullptr);
        EXPECT_TRUE(swatch.findChildren<QLabel *>().isEmpty());
    }
}

TEST_F(StyledControlsTest, WhiteSwatchCheckMarkIsDrawnDark)
{
    ColorButton swatch(&screen());
    swatch.setTag(ColorButton::whiteTag);
    swatch.setColor(Qt::white);
    swatch.resize(56, 56);
    swatch.show();
    swatch.setCheckmarked(true);
    const QImage picture = swatch.grab().toImage();
    // Counts pixels whose grey level is below 80; a white swatch with no dark mark on it would
    // give close to zero.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 80 ? 1 : 0;
    }
    EXPECT_GT(dark, 20) << "a visible black check mark on white";
}

// Pixels inside the field's rounded outline, `inset` pixels in from it, that
// are not the fill colour; only the ends are looked at (the text and the
// cursor lie between them).
int strayPixelsAtTheEnds(StoryTextField *field, int inset)
{
    // Works in device pixels throughout, because grab() renders at the device pixel ratio.
    const QImage picture = field->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QPainterPath inner;
    // The corner radius is in logical points, so it is scaled to device pixels to match the image.
    const qreal radius = StoryTextField::cornerRadius * ratio;
    // Shrinks the outline by inset on every side and shrinks the radius by the same amount, so the
    // region stays inside the border and its antialiasing; for a 300x50 field at ratio 1 with
    // inset 3, the rectangle runs from (3, 3) to (297, 47).
    inner.addRoundedRect(QRectF(picture.rect()).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    // Only columns within textIndent of either end are examined, which keeps the text and the
    // cursor out of the count.
    const int end = int(StoryTextField::textIndent * ratio);
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool atAnEnd = x < end || x >= picture.width() - end;
            // The pixel's centre, offset by half a pixel, is what is tested against the path, so
            // an edge pixel counts only when most of it lies inside.
            if (atAnEnd && inner.contains(QPointF(x + 0.5, y + 0.5)) && picture.pixelColor(x, y) != field->fillColour())
                ++stray;
        }
    }
    return stray;
}

TEST_F(StyledControlsTest, TextFieldIsOneCleanRoundedShapeInEveryState)
{
    // The three states each expect their own fill and border colours.
    enum class State { Resting, Focused, Disabled };
    const struct {
        const char *name;
        State state;
        QColor fill;
        QColor border;
    } cases[] = {
        {"resting", State::Resting, Qt::white, QColor(189, 195, 199)},
        {"focused", State::Focused, Qt::white, QColor(0x1e, 0x6f, 0xd9)},
        {"disabled", State::Disabled, QColor(236, 240, 241), QColor(223, 228, 230)},
    };
    for (const auto &stateCase : cases) {
        SCOPED_TRACE(stateCase.name);
        auto *field = new StoryTextField(&screen());
        field->setGeometry(10, 10, 300, 50);
        field->show();
        // Keyboard focus needs an active window, and focus arrives asynchronously, so the test
        // waits for it before checking colours.
        if (stateCase.state == State::Focused) {
            screen().activateWindow();
            field->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        }
        // Enabling is set after focusing, so the focused row stays enabled and only the disabled
        // row is turned off.
        field->setEnabled(stateCase.state != State::Disabled);
        EXPECT_EQ(field->fillColour(), stateCase.fill);
        EXPECT_EQ(field->borderColour(), stateCase.border);
        // (150, 25) is the centre of the 300x50 field, well clear of the border.
        EXPECT_EQ(colourAt(field, QPoint(150, 25)), stateCase.fill);
        EXPECT_EQ(colourAt(field, QPoint(150, 0)), stateCase.border) << "the border along the top";
        EXPECT_EQ(strayPixelsAtTheEnds(field, 3), 0) << "nothing but the fill inside the border";
        // The corner pixel must be neither fill nor border, which shows that the outline is
        // rounded and that nothing is painted outside it.
        EXPECT_NE(colourAt(field, QPoint(0, 0)), stateCase.fill) << "the corners are round";
        EXPECT_NE(colourAt(field, QPoint(0, 0)), stateCase.border);
        // Each row makes a new field with new, so it is deleted here before the next row is built.
        delete field;
    }
}

TEST_F(StyledControlsTest, DisabledTextFieldIgnoresTouches)
{
    auto *field = new StoryTextField(&screen());
    field->setGeometry(10, 10, 300, 50);
    field->show();
    field->setEnabled(false);
    // Both a click and typed keys go to the disabled field; neither may give it focus or text.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(100, 25));
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(field->text().isEmpty());
    // Disabling must not shift the text margins away from the standard indent.
    EXPECT_EQ(field->textMargins().left(), StoryTextField::textIndent);
}

TEST_F(StyledControlsTest, ClearButtonIsAFingerSizedNamedTargetThatClearsTheText)
{
    // The heights the layouts give their fields.
    for (const int height : {40, 48, 50, 56}) {
        SCOPED_TRACE(height);
        auto *field = new StoryTextField(&screen());
        field->setGeometry(10, 10, 300, height);
        field->show();
        QToolButton *clear = field->clearButton();
        // With the field empty the clear button is hidden.
        EXPECT_FALSE(clear->isVisible()) << "nothing to clear";
        QTest::keyClicks(field, QStringLiteral("Zoe"));
        ASSERT_TRUE(clear->isVisible());
        // A 32-point minimum in both directions keeps the button finger-sized at every height in
        // the list, including 40.
        EXPECT_GE(clear->width(), 32);
        EXPECT_GE(clear->height(), 32);
        // The button's geometry is in the field's coordinates, so it must lie entirely within the
        // field's own rect.
        EXPECT_TRUE(field->rect().contains(clear->geometry()));
        EXPECT_EQ(clear->accessibleName(), QStringLiteral("Clear text"));
        // The right text margin must be at least the button's width, so typed text never runs
        // under the button.
        EXPECT_GE(field->textMargins().right(), clear->width()) << "the text stops before the button";

        // The spy is created before the click; exactly one textEdited emission shows that clearing
        // is reported as a user edit.
        QSignalSpy edited(field, &QLineEdit::textEdited);
        // Clicks at (2, 2), near the button's corner, so the whole button area must respond to the
        // tap.
        QTest::mouseClick(clear, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(field->text().isEmpty()) << "a tap near the button's corner clears too";
        EXPECT_EQ(edited.count(), 1);
        EXPECT_FALSE(clear->isVisible());

        // Text is set again before disabling, so the hidden button is due to the disabled state
        // and not to an empty field.
        field->setText(QStringLiteral("Leo"));
        field->setEnabled(false);
        EXPECT_FALSE(clear->isVisible()) << "a disabled field cannot be cleared";
        delete field;
    }
}

TEST_F(StyledControlsTest, ATapOutsideTheTextFieldEndsEditingAndStillReachesTheControl)
{
    // The panel is owned by the unique_ptr; it is parented to screen() so it can be shown inside
    // the test screen.
    std::unique_ptr<PlaceholderPanelViewController> panel(PlaceholderPanelViewController::viewControllerItself());
    panel->setParent(&screen());
    panel->setGeometry(screen().rect());
    panel->show();
    auto *field = panel->outlet<StoryTextField>(QStringLiteral("nameField"));
    auto *swatch = panel->outlet<ColorButton>(QStringLiteral("swatch1"));
    QWidget *content = panel->contentView();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    // Clicks ten points in from the left and ten above the bottom of the content view, taken to be
    // a blank area with no control under it.
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, content->height() - 10));
    EXPECT_FALSE(field->hasFocus()) << "a tap on the panel's blank part ends editing";
    // Focus is taken again first, so the swatch tap must both end editing and reach the swatch,
    // which toggles its check mark.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(swatch->checkmarked()) << "the swatch got its tap";
}

TEST_F(StyledControlsTest, PressFeedbackAnimatesAlwaysAndSoundsOnlyWhenSoundsAreOn)
{
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        // Preferences::shared() is global, so each round sets the sound preference before its
        // button is made.
        Preferences::shared().setSoundEffects(soundOn);
        auto *button = new StoryButton(&screen());
        button->setGeometry(10, 10, 200, 60);
        button->show();
        // The last sound played is recorded first, so the sound-off round can show that nothing
        // new was played.
        const QString soundBefore = SoundEffects::lastSoundName();
        bool pulseRunningWhenClicked = false;
        // This slot runs when clicked is emitted and records whether the pulse animation already
        // exists at that moment.
        QObject::connect(button, &QAbstractButton::clicked, [&] {
            pulseRunningWhenClicked = AnimationEffects::pulseAnimation(button) != nullptr;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(pulseRunningWhenClicked) << "the feedback starts before the button's actions";
        // Just after the click the control layer is scaled below 1, meaning it is pressed in.
        EXPECT_LT(ControlLayer::of(button)->scale(), 1.0);
        if (soundOn) {
            EXPECT_TRUE(SoundEffects::lastSoundName().startsWith(QStringLiteral("Pop Pitch")));
        } else {
            EXPECT_EQ(SoundEffects::lastSoundName(), soundBefore);
        }
        // Once every transition has finished, scale and opacity must both be back at exactly 1.
        ASSERT_TRUE(waitForTransitions(button));
        EXPECT_EQ(ControlLayer::of(button)->scale(), 1.0) << "back at rest";
        EXPECT_EQ(ControlLayer::of(button)->opacity(), 1.0);
        delete button;
    }
}

TEST_F(StyledControlsTest, LayoutLoaderBuildsOurControlsWithTagsAndTypefaces)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        std::unique_ptr<PlaceholderPanelViewController> panel(PlaceholderPanelViewController::viewControllerItself());
        ASSERT_NE(panel->view(), nullptr);
        // The loaded view takes the size of the active profile's screen, checked for both tablet
        // and phone.
        EXPECT_EQ(panel->view()->size(), profile.screenSize().toSize());
        EXPECT_NE(panel->outlet<StoryButton>(QStringLiteral("btnClose")), nullptr);
        EXPECT_NE(panel->outlet<StoryTextField>(QStringLiteral("nameField")), nullptr);
        ColorButton *white = panel->outlet<ColorButton>(QStringLiteral("swatch9"));
        ASSERT_NE(white, nullptr);
        // The tag is read through Qt's property system, the same route the layout loader uses to
        // set it.
        EXPECT_EQ(white->property("tag").toInt(), 9);
        EXPECT_TRUE(white->checkmarked());
        auto *title = panel->outlet<StoryLabel>(QStringLiteral("titleLabel"));
        ASSERT_NE(title, nullptr);
        // The typeface name is stored as given, while the font family actually resolved only needs
        // to contain the family name; the family is printed on failure.
        EXPECT_EQ(title->typeface(), QStringLiteral("Montserrat-Bold"));
        EXPECT_TRUE(title->font().family().contains(QStringLiteral("Montserrat"))) << title->font().family().toStdString();
    }
    // Every typeface class name the label knows must map to a non-empty typeface.
    EXPECT_EQ(StoryLabel::typefaceClassNames().size(), 12);
    for (const QString &name : StoryLabel::typefaceClassNames())
        EXPECT_FALSE(StoryLabel::typefaceForClass(name).isEmpty()) << name.toStdString();
}

TEST_F(StyledControlsTest, EveryControlIsNamedAndTabReachesEachOne)
{
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        useDevice(profile);
        auto *home = PlaceholderHomeViewController::viewControllerItself();
        home->setParent(&screen());
        home->setGeometry(screen().rect());
        home->show();
        auto *panel = PlaceholderPanelViewController::viewControllerItself();
        // The panel is presented as a popup from home, and the test waits for the presentation
        // transition to finish before moving focus.
        panel->presentPopupFromViewController(home);
        ASSERT_TRUE(waitForTransitions(&screen()));
        QSet<QWidget *> reached;
        QWidget *start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        // Records the focused widget before each of 40 Tab presses; any focusable button that the
        // cycle does not reach within those presses fails below.
        for (int i = 0; i < 40; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<QAbstractButton *> buttons = panel->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            // A button counts as named if it has an accessible name or, failing that, visible
            // text.
            const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << button->objectName().toStdString();
            // Only buttons that can take focus must have been reached by Tab.
            if (button->focusPolicy() != Qt::NoFocus) {
                EXPECT_TRUE(reached.contains(button)) << button->objectName().toStdString();
            }
        }
        EXPECT_TRUE(reached.contains(panel->outlet(QStringLiteral("nameField"))));
        const QList<QAbstractButton *> homeButtons = home->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : homeButtons) {
            // Buttons inside the panel were already checked above and are skipped here.
            if (panel->isAncestorOf(button))
                continue;
            EXPECT_FALSE((button->accessibleName().isEmpty() ? button->text() : button->accessibleName()).isEmpty())
                << button->metaObject()->className() << " in " << button->parent()->metaObject()->className();
        }
        delete home;
    }
}

} // namespace
