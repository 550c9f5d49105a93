/*
 * Tests UserDefaults, a key-value store written to one file, with defaults registered in memory on
 * each instance. Each test gets a fresh temporary folder from the fixture and builds UserDefaults
 * on a path inside it. It then registers defaults as a launch would and checks reads, writes, and
 * what a second instance on the same file sees. Registered values answer reads but never reach the
 * file; stored values persist and win over them. The last test uses the process-wide standard
 * instance through FABLEWICK_HOME and puts the variable back at the end.
 */
#include "shell/UserDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Key names shared by the tests, so a registration and a later read cannot drift apart.
const QString soundEffectSetting = QStringLiteral("soundEffectSetting");
const QString adultGateSetting = QStringLiteral("adultGateSetting");

// The two registrations every launch makes.
void registerLaunchDefaults(UserDefaults &defaults)
{
    // Two separate calls, so the tests also show that a second registration keeps the first one's
    // keys.
    defaults.registerDefaults({{soundEffectSetting, true}});
    defaults.registerDefaults({{adultGateSetting, true}});
}

class UserDefaultsTest : public ::testing::Test
{
protected:
    // Only a path: nothing creates the file, and several tests rely on it not existing until a
    // value is stored.
    QString file() const { return folder.path() + QStringLiteral("/Fablewick.conf"); }

    QTemporaryDir folder;
};

TEST_F(UserDefaultsTest, AFreshInstallReadsTheRegisteredDefaultsWithoutWritingThem)
{
    UserDefaults defaults(file());
    registerLaunchDefaults(defaults);
    EXPECT_TRUE(defaults.boolForKey(soundEffectSetting));
    EXPECT_TRUE(defaults.boolForKey(adultGateSetting));
    // Keys that were never registered or stored read as false or as an invalid QVariant.
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("onboardingDismissed")));
    EXPECT_FALSE(defaults.objectForKey(QStringLiteral("sessionFont")).isValid());
    // Registering and reading must not create the file.
    EXPECT_FALSE(QFile::exists(file()));

    defaults.setObject(QStringLiteral("sessionFont"), QStringLiteral("Lato"));
    // Reads the raw file bytes. A missing file gives an empty array, so the checks below then fail
    // on sessionFont instead of crashing.
    const QByteArray written = [&] {
        QFile stored(file());
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    }();
    EXPECT_TRUE(written.contains("sessionFont")) << written.constData();
    // Even after a write the file holds only stored keys, never the registered defaults.
    EXPECT_FALSE(written.contains("soundEffectSetting")) << written.constData();
    EXPECT_FALSE(written.contains("adultGateSetting")) << written.constData();
}

TEST_F(UserDefaultsTest, StoredValuesOutliveARestartAndWinOverRegisteredDefaults)
{
    {
        // The inner scope destroys this instance before the second one reads the same file.
        UserDefaults defaults(file());
        registerLaunchDefaults(defaults);
        defaults.setBool(soundEffectSetting, false);
        // A nested map checks that structured values survive the file, not just plain strings and
        // booleans.
        defaults.setObject(QStringLiteral("kReviewCompletion"), QVariantMap{{QStringLiteral("1.0"), 3}});
        defaults.setObject(QStringLiteral("sessionFont"), QStringLiteral("Chalkduster"));
    }
    UserDefaults restarted(file());
    registerLaunchDefaults(restarted);
    EXPECT_FALSE(restarted.boolForKey(soundEffectSetting));
    EXPECT_TRUE(restarted.boolForKey(adultGateSetting));
    EXPECT_EQ(restarted.objectForKey(QStringLiteral("kReviewCompletion")).toMap(),
              (QVariantMap{{QStringLiteral("1.0"), 3}}));
    EXPECT_EQ(restarted.stringForKey(QStringLiteral("sessionFont")), QStringLiteral("Chalkduster"));
}

TEST_F(UserDefaultsTest, RemovingAStoredValueBringsBackTheRegisteredDefault)
{
    UserDefaults defaults(file());
    registerLaunchDefaults(defaults);
    defaults.setBool(adultGateSetting, false);
    defaults.removeObjectForKey(adultGateSetting);
    EXPECT_TRUE(defaults.boolForKey(adultGateSetting));
    // A new instance with nothing registered sees no value, so the removal reached the file and
    // not just the memory.
    EXPECT_FALSE(UserDefaults(file()).objectForKey(adultGateSetting).isValid());
}

TEST_F(UserDefaultsTest, TheStandardPreferencesLiveUnderTheApplicationHome)
{
    // The old value is saved so the environment can be put back for later tests.
    const QByteArray previousHome = qgetenv("FABLEWICK_HOME");
    qputenv("FABLEWICK_HOME", folder.path().toUtf8());
    // Dropping the shared instance makes the next standardUserDefaults call read FABLEWICK_HOME
    // again.
    UserDefaults::resetStandardUserDefaults();
    UserDefaults &standard = UserDefaults::standardUserDefaults();
    EXPECT_EQ(standard.filePath(), folder.path() + QStringLiteral("/Preferences/Fablewick.conf"));
    standard.setBool(soundEffectSetting, false);

    // A restart forgets what was registered but keeps what was stored.
    standard.registerDefaults({{adultGateSetting, false}});
    // Resetting after the registration shows that registered defaults belong to an instance, while
    // stored values live in the file.
    UserDefaults::resetStandardUserDefaults();
    EXPECT_FALSE(UserDefaults::standardUserDefaults().boolForKey(soundEffectSetting));
    EXPECT_FALSE(UserDefaults::standardUserDefaults().objectForKey(adultGateSetting).isValid());

    qputenv("FABLEWICK_HOME", previousHome);
    // Reset again so later users of the standard instance build it from the restored home.
    UserDefaults::resetStandardUserDefaults();
}

} // namespace
