/*
 * Checks Preferences over a UserDefaults file. Each preference starts from its launch default and
 * emits exactly one change signal when set. Its new value must read back through a second
 * UserDefaults opened on the same file, under the key named in its case. A second test scans the
 * program's sources to confirm that those key strings appear only in Preferences.cpp.
 */
#include "TestPaths.h"
#include "shell/Preferences.h"
#include "shell/UserDefaults.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class PreferencesTest : public ::testing::Test
{
protected:
    QString file() const { return folder.path() + QStringLiteral("/Fablewick.conf"); }
    QTemporaryDir folder;
};

// Each preference: its default on a fresh install, a value set, the signal
// that tells, and the value read back by a program started afterwards.
TEST_F(PreferencesTest, EachPreferenceHasItsDefaultSignalsItsChangeAndOutlivesTheProgram)
{
    // One row per preference: the stored key, a reader that turns the value into a QVariant, a
    // setter, the launch default, the value set, and the change signal as a SIGNAL string for
    // QSignalSpy.
    struct Case {
        const char *key;
        std::function<QVariant(const Preferences &)> read;
        std::function<void(Preferences &)> set;
        QVariant fresh;
        QVariant changed;
        const char *signal;
    };
    const QMap<QString, int> completion{{QStringLiteral("1.2"), 3}};
    // An unset session font reads as "none", and a review-completion map with no "1.2" entry reads
    // as 0, so every reader yields a comparable QVariant.
    const Case cases[] = {
        {"soundEffectSetting", [](const Preferences &p) { return QVariant(p.soundEffects()); },
         [](Preferences &p) { p.setSoundEffects(false); }, true, false, SIGNAL(soundEffectsChanged(bool))},
        {"adultGateSetting", [](const Preferences &p) { return QVariant(p.adultGate()); },
         [](Preferences &p) { p.setAdultGate(false); }, true, false, SIGNAL(adultGateChanged(bool))},
        {"onboardingDismissed", [](const Preferences &p) { return QVariant(p.onboardingDismissed()); },
         [](Preferences &p) { p.setOnboardingDismissed(true); }, false, true,
         SIGNAL(onboardingDismissedChanged(bool))},
        {"sessionFont", [](const Preferences &p) { return QVariant(p.sessionFont().value_or(QStringLiteral("none"))); },
         [](Preferences &p) { p.setSessionFont(QStringLiteral("Lato")); }, QStringLiteral("none"),
         QStringLiteral("Lato"), SIGNAL(sessionFontChanged(QString))},
        {"kReviewCompletion", [](const Preferences &p) { return QVariant(p.reviewCompletion().value(QStringLiteral("1.2"))); },
         [&](Preferences &p) { p.setReviewCompletion(completion); }, 0, 3, SIGNAL(reviewCompletionChanged())},
        {"kAppRatingStatus", [](const Preferences &p) { return QVariant(p.appRatingStatus()); },
         [](Preferences &p) { p.setAppRatingStatus(true); }, false, true, SIGNAL(appRatingStatusChanged(bool))},
        {"kDeviceId", [](const Preferences &p) { return QVariant(p.deviceId()); },
         [](Preferences &p) { p.setDeviceId(QStringLiteral("abc")); }, QString(), QStringLiteral("abc"),
         SIGNAL(deviceIdChanged(QString))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts with no file, so values set by earlier cases cannot leak into this
        // one's fresh reading.
        QFile::remove(file());
        {
            // The store and preferences live in an inner scope, so they are gone before the file
            // is opened again, as a restarted program would find it.
            UserDefaults store(file());
            Preferences preferences(store);
            preferences.registerLaunchDefaults();
            EXPECT_EQ(c.read(preferences), c.fresh);
            QSignalSpy told(&preferences, c.signal);
            c.set(preferences);
            EXPECT_EQ(told.size(), 1);
            EXPECT_EQ(c.read(preferences), c.changed);
        }
        UserDefaults reopened(file());
        Preferences restarted(reopened);
        EXPECT_EQ(c.read(restarted), c.changed);
        // The raw key must exist in the reopened store, not merely read back through the accessor.
        EXPECT_TRUE(reopened.objectForKey(QLatin1String(c.key)).isValid()) << "stored under its documented name";
    }
}

// A key is spelled once, where its preference is: every other part of the
// program goes through the named accessors.
TEST(PreferencesKeysTest, NoKeyIsSpelledOutsideThePreferences)
{
    // Kept in their quoted forms, so only places that write a key as a string literal count as
    // spelling it.
    const QStringList keys = {QStringLiteral("\"soundEffectSetting\""), QStringLiteral("\"adultGateSetting\""),
                              QStringLiteral("\"onboardingDismissed\""), QStringLiteral("\"sessionFont\""),
                              QStringLiteral("\"kReviewCompletion\""), QStringLiteral("\"kAppRatingStatus\""),
                              QStringLiteral("\"lastPictureFolder\"")};
    QDirIterator sources(QStringLiteral(FABLEWICK_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (sources.hasNext()) {
        const QString path = sources.next();
        if (path.endsWith(QLatin1String("/shell/Preferences.cpp")))
            continue;
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        ++read;
        for (const QString &key : keys)
            EXPECT_FALSE(text.contains(key)) << path.toStdString() << " spells " << key.toStdString();
    }
    // More than 100 files read shows that the iterator found the source tree; with a wrong
    // FABLEWICK_SOURCE_DIR the test would otherwise pass with nothing scanned.
    EXPECT_GT(read, 100);
}

} // namespace
