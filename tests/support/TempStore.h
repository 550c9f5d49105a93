#pragma once

#include "platform/DeviceProfile.h"
#include "store/StoryDataManager.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

namespace fwtest {

// A fresh documents and temporary folder for one test, with a root object
// of its own on the tablet profile. The previous folders and profile are
// restored afterwards.
class TempStore : public ::testing::Test
{
public:
    static QVariantMap readPlist(const QString &path);
    static void writePlist(const QString &path, const QVariantMap &content);
    static void writeText(const QString &path, const QByteArray &content);

protected:
    void SetUp() override;
    void TearDown() override;

    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }
    QString temporary() const { return m_dir.filePath(QStringLiteral("tmp")); }
    QString dataFolder() const { return documents() + QStringLiteral("/Data"); }
    StoryDataManager &root() { return *m_root; }
    // A fresh root object on the same folder, as after a restart.
    std::shared_ptr<StoryDataManager> reopenRoot();


private:
    QTemporaryDir m_dir;
    std::shared_ptr<StoryDataManager> m_root;
};

// Switches the device profile for the scope of one test.
class ScopedDevice
{
public:
    explicit ScopedDevice(const DeviceProfile &profile);
    ~ScopedDevice();

private:
    DeviceProfile m_previous;
};

} // namespace fwtest
