/*
 * Runs the tool beside a helper process that holds the store. Listing and exporting commands must
 * answer while the lock is held and leave every file and folder unchanged in both bytes and
 * modification time. A command that adds an author must wait for the lock and then take it. SetUp
 * builds two authors and a book through the store, then rewrites their plists in older forms.
 * storeTree snapshots contents and nanosecond times, and changedSince compares a later snapshot
 * with one taken before.
 */
#include "TestPaths.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"
#include "support/StoreHolder.h"
#include "support/TempStore.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <sys/stat.h>

namespace {

struct Entry {
    QByteArray bytes;
    qint64 modifiedNs = 0;
    // Defaulted equality compares bytes and time together, so rewriting the same bytes still
    // counts as a change.
    bool operator==(const Entry &) const = default;
};

qint64 modifiedNs(const QString &path)
{
    struct stat status = {};
    // A failed stat gives -1 instead of failing the test; the entry then differs from any real
    // time.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // Nanoseconds from st_mtim, so two writes within the same second still show as different
    // times.
    return qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// The command-line tool beside a window that holds the store: the reading
// commands answer without waiting and write nothing; the others wait.
class CliReadingTest : public fwtest::TempStore
{
protected:
    void SetUp() override
    {
        fwtest::TempStore::SetUp();
        const auto mia = root().addUserWithAName(QStringLiteral("Mia"), {});
        const auto leo = root().addUserWithAName(QStringLiteral("leo"), {});
        ASSERT_TRUE(mia && leo);
        const auto book = mia->addBookWithTitle(QStringLiteral("The Sea"), 3);
        ASSERT_TRUE(book && book->addPageWithTitle(QStringLiteral("Waves")));
        m_miaId = mia->_id();
        m_leoId = leo->_id();
        m_bookId = book->_id();
        // Files in older forms, which loading would otherwise write back.
        writePlist(dataFolder() + QStringLiteral("/data.plist"), {{QStringLiteral("users"), QVariantList{m_miaId, m_leoId}}});
        writePlist(mia->metaPath(), {{QStringLiteral("name"), QStringLiteral("Mia")},
                                     {QStringLiteral("books"), QVariantList{QVariantMap{{QStringLiteral("id"), m_bookId},
                                                                                       {QStringLiteral("title"), QStringLiteral("The Sea")}}}}});
        writePlist(leo->metaPath(), {{QStringLiteral("name"), QStringLiteral("leo")}});
    }

    void TearDown() override
    {
        // The holder is killed and reaped before the temporary store is removed, including in a
        // test that never started it.
        m_holder.kill();
        m_holder.waitForFinished();
        fwtest::TempStore::TearDown();
    }

    void holdStore(int milliseconds)
    {
        // milliseconds is how long the holder keeps the store before letting go.
        ASSERT_TRUE(fwtest::startStoreHolder(m_holder, dataFolder(), milliseconds));
    }

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Run cli(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FABLEWICK_TMP"), temporary());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(FABLEWICK_CLI_PATH), QStringList{QStringLiteral("--data"), documents()} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Every file and folder of the store with its bytes and modification time.
    QMap<QString, Entry> storeTree() const
    {
        QMap<QString, Entry> tree;
        // Hidden entries are included, so the lock file is compared too; folders get empty bytes
        // and are compared by time alone.
        QDirIterator it(documents(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            const QByteArray bytes = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            tree.insert(path, {bytes, modifiedNs(path)});
        }
        // The root folder is added by hand because the iterator lists only what lies inside it; a
        // file created or removed directly in it shows through the root's time.
        tree.insert(documents(), {{}, modifiedNs(documents())});
        return tree;
    }

    // The files and folders added, removed or changed since `before`.
    QStringList changedSince(const QMap<QString, Entry> &before) const
    {
        const QMap<QString, Entry> now = storeTree();
        QStringList changed;
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            // A path that is gone, or whose bytes or time differ, is listed here; the second loop
            // adds paths that are new.
            if (!now.contains(it.key()) || now.value(it.key()) != it.value())
                changed.append(it.key());
        }
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            if (!before.contains(it.key()))
                changed.append(it.key());
        }
        return changed;
    }

    QString m_miaId;
    QString m_leoId;
    QString m_bookId;
    QProcess m_holder;
};

TEST_F(CliReadingTest, ReadingCommandsAnswerWhileTheStoreIsHeldAndWriteNothing)
{
    // Held for ten minutes, far longer than the commands take, so every one of them runs while the
    // lock is taken.
    holdStore(600000);
    const QMap<QString, Entry> before = storeTree();
    const QString packagePath = temporary() + QLatin1Char('/') + m_bookId + QStringLiteral(".fablewick");
    const struct {
        QStringList arguments;
        QString expectedOut;
    } cases[] = {
        {{QStringLiteral("authors")}, m_leoId + QStringLiteral("\tleo\n") + m_miaId + QStringLiteral("\tMia\n")},
        {{QStringLiteral("books"), QStringLiteral("mia")}, m_bookId + QStringLiteral("\tThe Sea\t1 page(s)\tcover 3\n")},
        {{QStringLiteral("export-package"), QStringLiteral("Mia"), QStringLiteral("the sea"), QStringLiteral("-o"), temporary()},
         packagePath + QLatin1Char('\n')},
        {{QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("The Sea"), QStringLiteral("--format"),
          QStringLiteral("pdf")}, {}},
        {{QStringLiteral("export"), QStringLiteral("Mia"), QStringLiteral("The Sea"), QStringLiteral("--format"),
          QStringLiteral("images")}, {}},
    };
    for (const auto &c : cases) {
        const QString command = c.arguments.join(QLatin1Char(' '));
        SCOPED_TRACE(command.toStdString());
        const Run run = cli(c.arguments);
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        if (!c.expectedOut.isEmpty())
            EXPECT_EQ(run.out, c.expectedOut);
        else
            EXPECT_GT(QFileInfo(run.out.trimmed()).size(), 0) << qPrintable(run.out);
        const QStringList changed = changedSince(before);
        EXPECT_TRUE(changed.isEmpty()) << qPrintable(changed.join(QStringLiteral(", ")));
    }
    // The holder is still running, so none of the commands ran after it had let go.
    EXPECT_EQ(m_holder.state(), QProcess::Running);
}

TEST_F(CliReadingTest, ACommandThatChangesTheStoreWaitsForTheLock)
{
    // Held for only 1.5 seconds, so the waiting command gets the lock well within its 60-second
    // limit.
    holdStore(1500);
    const Run run = cli({QStringLiteral("add-author"), QStringLiteral("Ada")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // It held the lock itself (the holder names itself in the lock file), so
    // it waited until the first holder had let go.
    QFile lockFile(dataFolder() + QStringLiteral("/.lock"));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lockFile.readAll().endsWith(" fablewick-cli\n"));
    EXPECT_TRUE(cli({QStringLiteral("authors")}).out.contains(QStringLiteral("\tAda\n")));
}

} // namespace
