#include "platform/AtomicFile.h"
#include "platform/AtomicFileOutput.h"
#include "platform/PropertyList.h"
#include "support/FileLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using fwtest::ScopedFileSizeLimit;
using fwtest::ScopedTmpfs;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

ino_t inodeOf(const QString &path)
{
    return statOf(path).st_ino;
}

QByteArray patterned(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

// Only the file itself is left: no temporary file beside it.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The previous file of every size survives a write that a file-size limit
// cuts short, whether nothing or half of the new bytes would fit; small
// writes matter most, since buffered writers report them as written.
TEST(AtomicFile, FileSizeLimitKeepsThePreviousFileByteForByte)
{
    const qsizetype sizes[] = {1, 2, 100, 4095, 4096, 4097, 65536, 1024 * 1024};
    for (const qsizetype size : sizes) {
        for (const bool half : {false, true}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("data.plist"));
            const QByteArray previous = patterned(size, 'a');
            ASSERT_TRUE(AtomicFile::write(path, previous));
            const QByteArray next = patterned(size, 'A') + "more";
            bool written = true;
            QString error;
            {
                const ScopedFileSizeLimit limit(half ? rlim_t(next.size() / 2) : 0);
                written = AtomicFile::write(path, next, &error);
            }
            SCOPED_TRACE(testing::Message() << "size " << size << (half ? ", half fits" : ", nothing fits"));
            EXPECT_FALSE(written);
            EXPECT_TRUE(error.contains(path)) << qPrintable(error);
            EXPECT_EQ(readAll(path), previous);
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("data.plist")});
        }
    }
}

TEST(AtomicFile, FullFileSystemKeepsThePreviousFiles)
{
    const ScopedTmpfs disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString plist = disk.path() + QStringLiteral("/data.plist");
    const QString picture = disk.path() + QStringLiteral("/photo.png");
    const QVariantMap authors{{QStringLiteral("users"), QVariantList{QStringLiteral("A"), QStringLiteral("B")}}};
    ASSERT_TRUE(PropertyList::writeFile(plist, authors));
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(AtomicFile::writeImage(picture, photo, "PNG"));
    const QByteArray previousPlist = readAll(plist);
    const QByteArray previousPicture = readAll(picture);
    disk.fill();

    QImage other(64, 64, QImage::Format_RGB32);
    other.fill(Qt::blue);
    EXPECT_FALSE(PropertyList::writeFile(plist, QVariantMap{{QStringLiteral("users"), QVariantList{}}}));
    EXPECT_FALSE(AtomicFile::write(plist, "x"));
    EXPECT_FALSE(AtomicFile::writeImage(picture, other, "PNG"));
    EXPECT_EQ(readAll(plist), previousPlist);
    EXPECT_EQ(readAll(picture), previousPicture);
    EXPECT_EQ(filesIn(disk.path()).size(), 3); // the two files and the filler
}

// Reading the store must not write it: equal bytes leave the file alone,
// even where nothing could be written.
TEST(AtomicFile, EqualBytesAreNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.plist"));
    const QByteArray bytes = patterned(5000, 'k');
    ASSERT_TRUE(AtomicFile::write(path, bytes));
    const ino_t before = inodeOf(path);
    {
        const ScopedFileSizeLimit limit(0);
        EXPECT_TRUE(AtomicFile::write(path, bytes));
    }
    EXPECT_EQ(inodeOf(path), before);

    ASSERT_TRUE(AtomicFile::write(path, patterned(5000, 'm')));
    EXPECT_NE(inodeOf(path), before);
    EXPECT_EQ(readAll(path), patterned(5000, 'm'));
}

TEST(AtomicFile, ReplacingKeepsThePermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.plist"));
    ASSERT_TRUE(AtomicFile::write(path, "one"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_TRUE(AtomicFile::write(path, "two"));
    EXPECT_EQ(statOf(path).st_mode & 0777, 0600u);
}

TEST(AtomicFile, UnwritableFolderIsAFailureWithTheReason)
{
    QString error;
    EXPECT_FALSE(AtomicFile::write(QStringLiteral("/nonexistent-folder/data.plist"), "x", &error));
    EXPECT_TRUE(error.contains(QLatin1String("/nonexistent-folder"))) << qPrintable(error);
    EXPECT_FALSE(AtomicFile::writeImage(QStringLiteral("/tmp/never.png"), QImage(), "PNG", &error));
}

// A writer that dies leaves its temporary file; its name tells it apart
// from every file the store keeps, so a sweep removes exactly these.
TEST(AtomicFile, TemporaryFilesAreKnownByTheirNames)
{
    QTemporaryDir dir;
    const QString temporary = AtomicFile::createTemporaryFor(dir.filePath(QStringLiteral("data.plist")));
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_TRUE(AtomicFile::isTemporaryName(QFileInfo(temporary).fileName())) << qPrintable(temporary);
    for (const char *name : {"data.plist", ".data.plist", ".lock", "data.plist.saving-AbC123"})
        EXPECT_FALSE(AtomicFile::isTemporaryName(QString::fromLatin1(name))) << name;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Another writer's file reaches its name only when committed: before that,
// and when it is never committed, the earlier file stays and nothing else
// is left in the folder.
TEST(AtomicFileOutput, TargetChangesOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("book.pdf"));
    writeBytes(target, "earlier");
    {
        AtomicFileOutput output(target);
        writeBytes(output.temporaryPath(), "partial");
        EXPECT_EQ(readAll(target), "earlier");
    }
    EXPECT_EQ(readAll(target), "earlier");
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("book.pdf")});
    {
        AtomicFileOutput output(target);
        writeBytes(output.temporaryPath(), "complete");
        ASSERT_TRUE(output.commit()) << qPrintable(output.errorString());
    }
    EXPECT_EQ(readAll(target), "complete");
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("book.pdf")});
}

// An output that cannot be made or put in place is a failure with the
// reason, told of the target rather than of the temporary name.
TEST(AtomicFileOutput, FailuresNameTheTarget)
{
    const AtomicFileOutput missingFolder(QStringLiteral("/nonexistent-folder/book.pdf"));
    EXPECT_TRUE(missingFolder.temporaryPath().isEmpty());
    EXPECT_TRUE(missingFolder.errorString().contains(QLatin1String("No such file"))) << qPrintable(missingFolder.errorString());

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("book.pdf"));
    AtomicFileOutput output(target);
    EXPECT_EQ(output.aboutTarget(QStringLiteral("cannot finish ") + output.temporaryPath()),
              QStringLiteral("cannot finish ") + target);
    ASSERT_TRUE(QFile::remove(output.temporaryPath()));
    EXPECT_FALSE(output.commit());
    EXPECT_TRUE(output.errorString().contains(target)) << qPrintable(output.errorString());
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
