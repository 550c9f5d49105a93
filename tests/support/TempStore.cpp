/*
 * A lighter store fixture without a screen. It points the path settings at a temporary folder,
 * sets the tablet profile and installs a shared root. The plist and text helpers create parent
 * folders before writing. ScopedDevice sets a profile for a scope and puts the previous one back
 * when the scope ends.
 */
#include "support/TempStore.h"

#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fwtest {

void TempStore::SetUp()
{
    // If the temporary folder could not be made, the assertion returns before any global setting
    // changes.
    ASSERT_TRUE(m_dir.isValid());
    QDir().mkpath(documents());
    QDir().mkpath(temporary());
    Paths::setDocumentsFolder(documents());
    Paths::setTemporaryFolder(temporary());
    DeviceProfile::setCurrent(DeviceProfile::tablet());
    m_root = reopenRoot();
    StoryDataManager::setSharedStoryDataManager(m_root);
}

void TempStore::TearDown()
{
    StoryDataManager::setSharedStoryDataManager(nullptr);
    Paths::setDocumentsFolder(QString());
    Paths::setTemporaryFolder(QString());
    // Teardown sets the tablet profile rather than the profile that was current before SetUp.
    DeviceProfile::setCurrent(DeviceProfile::tablet());
}

std::shared_ptr<StoryDataManager> TempStore::reopenRoot()
{
    return std::make_shared<StoryDataManager>(QStringLiteral("Data"), documents());
}

QVariantMap TempStore::readPlist(const QString &path)
{
    const auto map = PropertyList::readDictionaryFile(path);
    // A missing or unreadable file fails the test, but an empty map is returned so the caller can
    // carry on.
    EXPECT_TRUE(map.has_value()) << qPrintable(path);
    return map.value_or(QVariantMap());
}

void TempStore::writePlist(const QString &path, const QVariantMap &content)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(PropertyList::writeFile(path, content));
}

void TempStore::writeText(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope, which flushes what was written.
    file.write(content);
}

ScopedDevice::ScopedDevice(const DeviceProfile &profile) : m_previous(DeviceProfile::current())
{
    DeviceProfile::setCurrent(profile);
}

ScopedDevice::~ScopedDevice()
{
    DeviceProfile::setCurrent(m_previous);
}

} // namespace fwtest
