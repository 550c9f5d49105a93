#include "shell/AnimationEffects.h"
#include "shell/ColorButton.h"
#include "shell/ControlLayer.h"
#include "shell/LayoutLoader.h"
#include "shell/PlaceholderHomeViewController.h"
#include "shell/PlaceholderPanelViewController.h"
#include "shell/SoundEffects.h"
#include "shell/StoryButton.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryLabel.h"
#include "shell/StoryTextField.h"
#include "shell/UserDefaults.h"
#include "support/ShellScreen.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QTest>

using fwtest::ShellScreen;

namespace {

class StyledControlsTest : public ShellScreen
{
};

QColor colourAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

TEST_F(StyledControlsTest, DisabledStoryButtonDrawsLightGreyWhateverItsColour)
{
    auto *button = new StoryButton(&screen());
    button->setGeometry(10, 10, 200, 60);
    button->setButtonColor(QColor(0xe5, 0x3e, 0x3e));
    button->setText(QStringLiteral("Read"));
    button->show();
    EXPECT_EQ(colourAt(button, QPoint(6, 30)), QColor(0xe5, 0x3e, 0x3e));
    button->setEnabled(false);
    EXPECT_EQ(colourAt(button, QPoint(6, 30)), QColor(Qt::lightGray));
}

TEST_F(StyledControlsTest, WhiteSwatchShowsTheBlackCheckMarkAndUncheckingRemovesIt)
{
    struct Case {
        int tag;
        bool phone;
        const char *picture;
    };
    const Case cases[] = {
        {ColorButton::whiteTag, false, "color_check_black"},
        {3, false, "color_check"},
        {ColorButton::whiteTag, true, "color_check_black_small"},
        {3, true, "color_check_small"},
    };
    for (const Case &swatchCase : cases) {
        SCOPED_TRACE(swatchCase.picture);
        useDevice(swatchCase.phone ? DeviceProfile::phone() : DeviceProfile::tablet());
        ColorButton swatch(&screen());
        swatch.setTag(swatchCase.tag);
        swatch.resize(56, 56);
        EXPECT_EQ(swatch.checkmarkView(), nullptr);
        swatch.setCheckmarked(true);
        ASSERT_NE(swatch.checkmarkView(), nullptr);
        EXPECT_EQ(swatch.checkmarkPictureName(), QLatin1String(swatchCase.picture));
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
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 80 ? 1 : 0;
    }
    EXPECT_GT(dark, 20) << "a visible black check mark on white";
}

TEST_F(StyledControlsTest, DisabledTextFieldShowsItsDisabledPictureAndIgnoresTouches)
{
    auto *field = new StoryTextField(&screen());
    field->setGeometry(10, 10, 300, 50);
    field->show();
    EXPECT_EQ(field->backgroundPictureName(), QStringLiteral("tf_bg"));
    field->setEnabled(false);
    EXPECT_EQ(field->backgroundPictureName(), QStringLiteral("tf_bg_disabled"));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(100, 25));
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(field->textMargins().left(), StoryTextField::textIndent);
}

TEST_F(StyledControlsTest, ATapOutsideTheTextFieldEndsEditingAndStillReachesTheControl)
{
    std::unique_ptr<PlaceholderPanelViewController> panel(PlaceholderPanelViewController::viewControllerItself());
    panel->setParent(&screen());
    panel->setGeometry(screen().rect());
    panel->show();
    auto *field = panel->outlet<StoryTextField>(QStringLiteral("nameField"));
    auto *swatch = panel->outlet<ColorButton>(QStringLiteral("swatch1"));
    QWidget *content = panel->contentView();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, content->height() - 10));
    EXPECT_FALSE(field->hasFocus()) << "a tap on the panel's blank part ends editing";
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(swatch->checkmarked()) << "the swatch got its tap";
}

TEST_F(StyledControlsTest, PressFeedbackAnimatesAlwaysAndSoundsOnlyWhenSoundsAreOn)
{
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        UserDefaults::standardUserDefaults().setBool(soundOn, QStringLiteral("soundEffectSetting"));
        auto *button = new StoryButton(&screen());
        button->setGeometry(10, 10, 200, 60);
        button->show();
        const QString soundBefore = SoundEffects::lastSoundName();
        bool pulseRunningWhenClicked = false;
        QObject::connect(button, &QAbstractButton::clicked, [&] {
            pulseRunningWhenClicked = AnimationEffects::pulseAnimation(button) != nullptr;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(pulseRunningWhenClicked) << "the feedback starts before the button's actions";
        EXPECT_LT(ControlLayer::of(button)->scale(), 1.0);
        if (soundOn) {
            EXPECT_TRUE(SoundEffects::lastSoundName().startsWith(QStringLiteral("Pop Pitch")));
        } else {
            EXPECT_EQ(SoundEffects::lastSoundName(), soundBefore);
        }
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
        EXPECT_EQ(panel->view()->size(), profile.screenSize().toSize());
        EXPECT_NE(panel->outlet<StoryButton>(QStringLiteral("btnClose")), nullptr);
        EXPECT_NE(panel->outlet<StoryTextField>(QStringLiteral("nameField")), nullptr);
        ColorButton *white = panel->outlet<ColorButton>(QStringLiteral("swatch9"));
        ASSERT_NE(white, nullptr);
        EXPECT_EQ(white->property("tag").toInt(), 9);
        EXPECT_TRUE(white->checkmarked());
        auto *title = panel->outlet<StoryLabel>(QStringLiteral("titleLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->typeface(), QStringLiteral("Montserrat-Bold"));
        EXPECT_TRUE(title->font().family().contains(QStringLiteral("Montserrat"))) << title->font().family().toStdString();
    }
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
        panel->presentPopupFromViewController(home);
        ASSERT_TRUE(waitForTransitions(&screen()));
        QSet<QWidget *> reached;
        QWidget *start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        for (int i = 0; i < 40; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<QAbstractButton *> buttons = panel->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << button->objectName().toStdString();
            if (button->focusPolicy() != Qt::NoFocus) {
                EXPECT_TRUE(reached.contains(button)) << button->objectName().toStdString();
            }
        }
        EXPECT_TRUE(reached.contains(panel->outlet(QStringLiteral("nameField"))));
        const QList<QAbstractButton *> homeButtons = home->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : homeButtons) {
            if (panel->isAncestorOf(button))
                continue;
            EXPECT_FALSE((button->accessibleName().isEmpty() ? button->text() : button->accessibleName()).isEmpty())
                << button->metaObject()->className() << " in " << button->parent()->metaObject()->className();
        }
        delete home;
    }
}

} // namespace
