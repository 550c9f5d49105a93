/*
 * Checks where the device identifier is kept and how long reaching the keychain may delay a
 * launch. Each launch runs the test binary as a child with FABLEWICK_HOME pointed at a temporary
 * folder. The child prints the identifier and the milliseconds it took. The parent then reads the
 * preferences file directly, and reads the keychain through a second child. The fixtures build on
 * one another: the base one gives the child no session bus, the keychain ones start a Secret
 * Service session with an unlocked or locked login keyring, and the last one adds a virtual
 * display to watch for password prompts.
 */
#include "shell/DeviceIdentity.h"
#include "shell/KeychainWrapper.h"
#include "shell/UserDefaults.h"
#include "support/ChildProcess.h"
#include "support/SecretServiceSession.h"
#include "support/SelfChild.h"
#include "support/XvfbDisplay.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>

#include <qt6keychain/keychain.h>

#include <cstdio>

namespace {

// This is the key the tests read the identifier under, both in the preferences and in the
// keychain.
const QString kDeviceId = QStringLiteral("kDeviceId");

void printLine(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Flushing at once makes each line reach the parent's output in order, even if a later step
    // dies.
    std::fflush(stdout);
}

// A launch's step: prints the device identifier and how long it took.
const fwtest::ChildRegistration deviceIdentifierChild(QStringLiteral("device-identifier"), [](const QStringList &) {
    // The clock times only the deviceIdentifier call, so the elapsed time compared with
    // maxTotalWaitMs is exactly the delay it adds to a launch.
    QElapsedTimer clock;
    clock.start();
    const QString identifier = DeviceIdentity::deviceIdentifier();
    printLine(identifier + QLatin1Char(' ') + QString::number(clock.elapsed()));
    return 0;
});

QString keychainString(const QString &identifier)
{
    // A missing value prints as "(none)", which the expected step lines compare against.
    return KeychainWrapper::keychainStringFromMatchingIdentifierWithIdentifier(identifier).value_or(
        QStringLiteral("(none)"));
}

const fwtest::ChildRegistration keychainReadChild(QStringLiteral("keychain-read"), [](const QStringList &args) {
    printLine(keychainString(args.value(0)));
    return 0;
});

// Stores raw bytes the way another program could have.
bool storeBytes(const QByteArray &bytes, const QString &identifier)
{
    QKeychain::WritePasswordJob job(QStringLiteral("org.fablewick.Fablewick"));
    // The job lives on this stack frame, so auto-deletion is turned off to keep it alive for
    // error() after the loop.
    job.setAutoDelete(false);
    job.setKey(identifier);
    job.setBinaryData(bytes);
    QEventLoop loop;
    // The write runs asynchronously. The local loop runs until finished fires, so the function
    // returns only once the outcome is known.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Every keychain operation in turn, one line per step: "<step> <answer>".
const fwtest::ChildRegistration keychainOperationsChild(QStringLiteral("keychain-operations"), [](const QStringList &) {
    // All steps act on one item in a fixed order, and the expected lines in
    // KeychainOperationsAnswerAsStored follow the same order.
    const QString id = QStringLiteral("kTestItem");
    printLine(QStringLiteral("read-missing ") + keychainString(id));
    printLine(QStringLiteral("data-missing ") + yesNo(KeychainWrapper::keychainDataForIdentifier(id).has_value()));
    printLine(QStringLiteral("update-missing ") + yesNo(KeychainWrapper::updateKeychainValue(QStringLiteral("x"), id)));
    printLine(QStringLiteral("create ") + yesNo(KeychainWrapper::createKeychainValue(QStringLiteral("first"), id)));
    printLine(QStringLiteral("read ") + keychainString(id));
    // Creating over an existing item is expected to succeed and replace the value, as the next
    // read shows.
    printLine(QStringLiteral("create-existing ")
              + yesNo(KeychainWrapper::createKeychainValue(QStringLiteral("second"), id)));
    printLine(QStringLiteral("read ") + keychainString(id));
    printLine(QStringLiteral("update ") + yesNo(KeychainWrapper::updateKeychainValue(QStringLiteral("thïrd"), id)));
    printLine(QStringLiteral("read ") + keychainString(id));
    // The raw data shows how the text is stored: "thïrd" comes back as the UTF-8 bytes 74 68 c3 af
    // 72 64.
    printLine(QStringLiteral("data ") + QString::fromLatin1(KeychainWrapper::keychainDataForIdentifier(id)->toHex()));
    const QString binaryId = QStringLiteral("kTestBytes");
    // These two bytes are not valid UTF-8. The string read must refuse them, while the data read
    // still returns them.
    printLine(QStringLiteral("store-invalid-utf8 ") + yesNo(storeBytes(QByteArray("\xff\xfe", 2), binaryId)));
    printLine(QStringLiteral("read ") + keychainString(binaryId));
    printLine(QStringLiteral("data ")
              + QString::fromLatin1(KeychainWrapper::keychainDataForIdentifier(binaryId)->toHex()));
    return 0;
});

struct Launch
{
    QString identifier;
    // Stays -1 until a launch fills it in.
    qint64 elapsedMs = -1;
};

class DeviceIdentityTest : public ::testing::Test
{
protected:
    QString preferencesFile() const { return home.path() + QStringLiteral("/Preferences/Fablewick.conf"); }

    QProcessEnvironment launchEnvironment(QProcessEnvironment environment) const
    {
        // Points the child at the temporary folder, the same one preferencesFile reads, so each
        // test starts without stored preferences.
        environment.insert(QStringLiteral("FABLEWICK_HOME"), home.path());
        return environment;
    }

    Launch launch(const QProcessEnvironment &environment) const
    {
        const fwtest::ChildResult run =
            fwtest::runSelfAsChild(QStringLiteral("device-identifier"), {}, launchEnvironment(environment));
        EXPECT_TRUE(run.succeeded()) << run.err.constData();
        // The child's single line "<identifier> <ms>" is split at the space. If words are missing,
        // the identifier comes out empty and the time comes out as 0.
        const QStringList words = QString::fromLocal8Bit(run.out).trimmed().split(QLatin1Char(' '));
        return {words.value(0), words.value(1).toLongLong()};
    }

    QString storedIdentifier() const { return UserDefaults(preferencesFile()).stringForKey(kDeviceId); }

    QTemporaryDir home;
};

// With the session bus address and both display variables removed, the child is expected to find
// no keychain, and the test below relies on that.
QProcessEnvironment environmentWithoutSessionBus()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

TEST_F(DeviceIdentityTest, WithoutAKeychainTheIdentifierLivesInThePreferences)
{
    const Launch first = launch(environmentWithoutSessionBus());
    // The identifier must be a lowercase UUID made of hex groups of 8-4-4-4-12.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(first.identifier)
                    .hasMatch())
        << qPrintable(first.identifier);
    // Finding no keychain must not cost the full keychain wait bound.
    EXPECT_LT(first.elapsedMs, KeychainWrapper::maxTotalWaitMs);
    EXPECT_EQ(storedIdentifier(), first.identifier);
    // A second launch on the same home must read the same identifier back from the preferences.
    EXPECT_EQ(launch(environmentWithoutSessionBus()).identifier, first.identifier);
}

class DeviceIdentityKeychainTest : public DeviceIdentityTest
{
protected:
    void SetUp() override
    {
        // The test skips rather than fails when the programs for a Secret Service are absent.
        // start returns an empty string on success and the reason otherwise.
        const QString missing = fwtest::SecretServiceSession::missingPrograms();
        if (!missing.isEmpty())
            GTEST_SKIP() << "A Secret Service cannot be started here; missing " << qPrintable(missing);
        const QString failure = session.start(keyring());
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }

    // Subclasses override this to start the session with a locked keyring instead.
    virtual fwtest::SecretServiceSession::LoginKeyring keyring() const
    {
        return fwtest::SecretServiceSession::LoginKeyring::Unlocked;
    }

    QString keychainValue(const QString &identifier) const
    {
        const fwtest::ChildResult run =
            fwtest::runSelfAsChild(QStringLiteral("keychain-read"), {identifier}, session.environment());
        // The keychain is read by a child running in the session's environment, the same
        // environment the launches use.
        return QString::fromLocal8Bit(run.out).trimmed();
    }

    fwtest::SecretServiceSession session;
};

TEST_F(DeviceIdentityKeychainTest, AFirstLaunchKeepsTheSameIdentifierInPreferencesAndKeychain)
{
    const Launch first = launch(session.environment());
    // 36 characters is the length of a UUID: 32 hex digits and four hyphens.
    EXPECT_EQ(first.identifier.size(), 36);
    EXPECT_EQ(first.identifier, first.identifier.toLower());
    EXPECT_EQ(storedIdentifier(), first.identifier);
    EXPECT_EQ(keychainValue(kDeviceId), first.identifier);
}

TEST_F(DeviceIdentityKeychainTest, DeletedPreferencesAreRestoredFromTheKeychain)
{
    const Launch first = launch(session.environment());
    // Once the preferences file is gone, only the keychain still holds the identifier. The next
    // launch must recover it from there and write it back to the preferences.
    ASSERT_TRUE(QFile::remove(preferencesFile()));
    EXPECT_EQ(launch(session.environment()).identifier, first.identifier);
    EXPECT_EQ(storedIdentifier(), first.identifier);
}

TEST_F(DeviceIdentityKeychainTest, KeychainOperationsAnswerAsStored)
{
    const fwtest::ChildResult run =
        fwtest::runSelfAsChild(QStringLiteral("keychain-operations"), {}, session.environment());
    ASSERT_TRUE(run.succeeded()) << run.err.constData();
    const QStringList steps{
        QStringLiteral("read-missing (none)"),
        QStringLiteral("data-missing no"),
        QStringLiteral("update-missing no"),
        QStringLiteral("create yes"),
        QStringLiteral("read first"),
        QStringLiteral("create-existing yes"),
        QStringLiteral("read second"),
        QStringLiteral("update yes"),
        QStringLiteral("read thïrd"),
        QStringLiteral("data 7468c3af7264"),
        QStringLiteral("store-invalid-utf8 yes"),
        QStringLiteral("read (none)"),
        QStringLiteral("data fffe"),
    };
    // The steps are compared as one joined string, so a mismatch shows every step at once.
    EXPECT_EQ(QString::fromUtf8(run.out).trimmed().toStdString(), steps.join(QLatin1Char('\n')).toStdString());
}

TEST_F(DeviceIdentityKeychainTest, AKeychainThatDoesNotAnswerDelaysTheLaunchAtMostTheBound)
{
    // While frozen, the keyring does not answer. The launch must still produce an identifier
    // within the wait bound plus 500 ms of slack, and store it in the preferences.
    session.freezeKeyring();
    const Launch frozen = launch(session.environment());
    session.thawKeyring();
    EXPECT_EQ(frozen.identifier.size(), 36);
    EXPECT_LE(frozen.elapsedMs, KeychainWrapper::maxTotalWaitMs + 500);
    EXPECT_EQ(storedIdentifier(), frozen.identifier);
}

class DeviceIdentityLockedKeychainTest : public DeviceIdentityKeychainTest
{
protected:
    // Only the keyring's state changes; everything else in the parent fixture's SetUp is reused.
    fwtest::SecretServiceSession::LoginKeyring keyring() const override
    {
        return fwtest::SecretServiceSession::LoginKeyring::Locked;
    }
};

TEST_F(DeviceIdentityLockedKeychainTest, ALockedKeychainDelaysTheLaunchAtMostTheBound)
{
    const Launch locked = launch(session.environment());
    EXPECT_EQ(locked.identifier.size(), 36);
    EXPECT_LE(locked.elapsedMs, KeychainWrapper::maxTotalWaitMs + 500);
    EXPECT_EQ(storedIdentifier(), locked.identifier);
}

// A fresh account, a kiosk or a desktop without a keyring: the Secret Service
// runs but has no default keyring, and asking it to store anything would put
// a "choose a password" window on the screen.
class DeviceIdentityWithoutAKeyringTest : public DeviceIdentityTest
{
protected:
    void SetUp() override
    {
        // The Secret Service and the virtual display are both needed, so their missing programs
        // are listed together.
        const QString missing = fwtest::SecretServiceSession::missingPrograms() + fwtest::XvfbDisplay::missingPrograms();
        if (!missing.isEmpty())
            GTEST_SKIP() << "A Secret Service on a display cannot be started here; missing " << qPrintable(missing);
        const QString noDisplay = display.start();
        ASSERT_TRUE(noDisplay.isEmpty()) << qPrintable(noDisplay);
        // The session is given the display so that any window it raises would appear where
        // namedWindows can see it.
        session.setDisplay(display.name());
        const QString failure = session.start(fwtest::SecretServiceSession::LoginKeyring::Locked);
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }

    fwtest::XvfbDisplay display;
    fwtest::SecretServiceSession session;
};

TEST_F(DeviceIdentityWithoutAKeyringTest, NoPasswordPromptAppearsAndTheIdentifierLivesInThePreferences)
{
    const Launch first = launch(session.environment());
    EXPECT_EQ(first.identifier.size(), 36);
    EXPECT_EQ(storedIdentifier(), first.identifier);
    // A prompt would be a window of its own, shown a moment after the request.
    QDeadlineTimer watch(5000);
    // Polls every 250 ms for five seconds, because a prompt may appear after the launch has
    // already returned.
    while (!watch.hasExpired()) {
        ASSERT_EQ(display.namedWindows().join(QStringLiteral(", ")).toStdString(), "") << "a window appeared";
        QThread::msleep(250);
    }
    // A later launch must still get the same identifier, now from the preferences.
    EXPECT_EQ(launch(session.environment()).identifier, first.identifier);
}

} // namespace
