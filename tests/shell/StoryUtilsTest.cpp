/*
 * Checks two static helpers of the story utilities: new identifiers come out in upper-case UUID
 * form and differ from call to call, and the screen measures follow whichever device profile is
 * current. A test may switch the current profile, so the fixture puts the tablet profile back
 * after each test.
 */
#include "platform/DeviceProfile.h"
#include "shell/StoryUtils.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class StoryUtilsTest : public ::testing::Test
{
protected:
    // Restores the tablet profile, because the screen-measure test leaves its last case's profile,
    // the small phone, current.
    void TearDown() override { DeviceProfile::setCurrent(DeviceProfile::tablet()); }
};

TEST_F(StoryUtilsTest, NewIdentifiersAreFreshUpperCaseUuids)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString first = StoryUtils::newUDID();
    const QString second = StoryUtils::newUDID();
    // 36 characters: 32 hex digits in groups of 8, 4, 4, 4 and 12, joined by four hyphens.
    EXPECT_EQ(first.size(), 36);
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, second);
}

TEST_F(StoryUtilsTest, ScreenMeasuresFollowTheDeviceProfileInLandscape)
{
    struct Case
    {
        DeviceProfile profile;
        qreal width;
        qreal height;
    };
    const Case cases[] = {
        {DeviceProfile::tablet(), 1024, 768},
        {DeviceProfile::phone(), 667, 375},
        {DeviceProfile::phoneSmall(), 568, 320},
    };
    for (const Case &c : cases) {
        DeviceProfile::setCurrent(c.profile);
        EXPECT_EQ(StoryUtils::screenWidth(), c.width);
        EXPECT_EQ(StoryUtils::screenHeight(), c.height);
        EXPECT_GT(StoryUtils::screenWidth(), StoryUtils::screenHeight());
    }
}

} // namespace
