/*
 * Checks the platform helpers against fixed inputs: device profiles read from names, screen
 * strings and command-line arguments, folder lookups driven by environment variables and explicit
 * overrides, the check on single path components, and the textual form of generated identifiers.
 * The Paths test changes process-wide state and puts it back before it ends, so later tests see
 * the default folders.
 */
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "platform/Uuid.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(DeviceProfile, NamesAndCustomScreens)
{
    // Names match without regard to case. A WxH@S string may have spaces around the x and has
    // scale 1 when @S is left out. The idiom follows from the size: 800x600 reads as a phone and
    // 1366x1024 as a tablet. A zero size, a missing height and a scale of 0 are rejected. Invalid
    // rows leave idiom, size and scale at their defaults, which are never read because the loop
    // moves on.
    const struct {
        const char *name;
        bool valid;
        DeviceProfile::Idiom idiom;
        QSizeF size;
        qreal scale;
    } cases[] = {
        {"tablet", true, DeviceProfile::Idiom::Tablet, {1024, 768}, 2},
        {"Phone", true, DeviceProfile::Idiom::Phone, {667, 375}, 2},
        {"phone-small", true, DeviceProfile::Idiom::Phone, {568, 320}, 2},
        {"480x320@2", true, DeviceProfile::Idiom::Phone, {480, 320}, 2},
        {"1366x1024@2", true, DeviceProfile::Idiom::Tablet, {1366, 1024}, 2},
        {"800 x 600", true, DeviceProfile::Idiom::Phone, {800, 600}, 1},
        {"812x375@3", true, DeviceProfile::Idiom::Phone, {812, 375}, 3},
        {"toaster", false, {}, {}, 0},
        {"0x0@2", false, {}, {}, 0},
        {"100x@2", false, {}, {}, 0},
        {"1024x768@0", false, {}, {}, 0},
    };
    for (const auto &c : cases) {
        const auto profile = DeviceProfile::fromName(QString::fromLatin1(c.name));
        // A validity mismatch stops the whole test at the first bad name, and the streamed name
        // says which one it was.
        ASSERT_EQ(profile.has_value(), c.valid) << c.name;
        if (!profile)
            continue;
        EXPECT_EQ(profile->idiom(), c.idiom) << c.name;
        EXPECT_EQ(profile->screenSize(), c.size) << c.name;
        EXPECT_EQ(profile->scale(), c.scale) << c.name;
    }
    EXPECT_EQ(DeviceProfile::fromArguments({QStringLiteral("app"), QStringLiteral("--device"), QStringLiteral("phone")}),
              DeviceProfile::phone());
    EXPECT_EQ(DeviceProfile::fromArguments({QStringLiteral("app"), QStringLiteral("--screen"), QStringLiteral("700x400@2")})
                  ->screenSize(),
              QSizeF(700, 400));
    // A flag with no value after it yields no profile rather than a default one.
    EXPECT_FALSE(DeviceProfile::fromArguments({QStringLiteral("app"), QStringLiteral("--device")}).has_value());
}

TEST(Paths, EnvironmentAndExplicitFolders)
{
    qputenv("FABLEWICK_HOME", "/srv/kids");
    qputenv("FABLEWICK_TMP", "/srv/tmp/");
    // Documents sits under the home variable's folder, and the temporary folder loses its trailing
    // slash, so /srv/tmp/ reads back as /srv/tmp.
    EXPECT_EQ(Paths::documentsFolder(), QStringLiteral("/srv/kids/Documents"));
    EXPECT_EQ(Paths::temporaryFolder(), QStringLiteral("/srv/tmp"));
    // An explicit folder takes precedence over the environment.
    Paths::setDocumentsFolder(QStringLiteral("/elsewhere"));
    EXPECT_EQ(Paths::documentsFolder(), QStringLiteral("/elsewhere"));
    // An empty string clears the override, and this happens before the variables are unset so that
    // the fallback below, and later tests, get the default folder.
    Paths::setDocumentsFolder(QString());
    qunsetenv("FABLEWICK_HOME");
    qunsetenv("FABLEWICK_TMP");
    EXPECT_TRUE(Paths::documentsFolder().endsWith(QLatin1String("/Documents")));
    EXPECT_EQ(Paths::bundleIdentifier(), QStringLiteral("org.fablewick.Fablewick"));
}

TEST(Paths, SafeComponents)
{
    // Dots inside, at either end or in front of a name are accepted as long as the name is not
    // only dots.
    for (const char *name : {"A1B2", "img_0007.png", "..a", "a..", ".hidden"})
        EXPECT_TRUE(Paths::isSafeComponent(QString::fromLatin1(name))) << name;
    for (const char *name : {"", ".", "..", "a/b", "/", "a\\b", "../x"})
        EXPECT_FALSE(Paths::isSafeComponent(QString::fromLatin1(name))) << name;
    // The NUL is appended as a QChar because a Latin-1 C string would end at it.
    EXPECT_FALSE(Paths::isSafeComponent(QStringLiteral("a") + QChar(u'\0')));
}

TEST(Uuid, FormAndCase)
{
    const QRegularExpression upper(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QRegularExpression lower(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(upper.match(Uuid::upper()).hasMatch());
    EXPECT_TRUE(lower.match(Uuid::lower()).hasMatch());
    // Two calls must give different values, not a fixed string in the right shape.
    EXPECT_NE(Uuid::upper(), Uuid::upper());
}

} // namespace
