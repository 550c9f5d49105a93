#include "platform/PropertyList.h"
#include "store/StoryPage.h"
#include "support/ChildProcess.h"
#include "support/TempStore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

using fwtest::TempStore;

// The child: saves one page over and over, a stroke more each time, and
// says so once the first save is done.
const fwtest::ChildRegistration saveLoop(QStringLiteral("save-loop"), [](const QStringList &args) {
    StoryPage page(QStringLiteral("P"), args.value(0));
    for (int i = 0;; ++i) {
        if (i == 1) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
        StoryLine line(i % 29, i % 6, i % 4);
        line.setVertexes(QList<QPointF>(200, QPointF(i, i * 0.5)));
        page.addLineWithALine(line);
    }
    return 0;
});

class KilledSaveTest : public TempStore
{
};

TEST_F(KilledSaveTest, PageFileAlwaysParsesAfterAKill)
{
    const QString book = dataFolder() + QStringLiteral("/U/B");
    const QString pageFile = book + QStringLiteral("/P/data.plist");
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        child.start(fwtest::selfExecutable(), {QStringLiteral("--child"), QStringLiteral("save-loop"), book});
        ASSERT_TRUE(child.waitForStarted());
        // Start-up time varies a lot (sanitizers, a busy machine): kill at a
        // random moment of the saving loop, not of the start-up.
        ASSERT_TRUE(child.waitForReadyRead(60000));
        QThread::msleep(QRandomGenerator::global()->bounded(60));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());
        const auto content = PropertyList::readDictionaryFile(pageFile);
        ASSERT_TRUE(content.has_value()) << "round " << round;
        EXPECT_EQ(content->size(), 7);
    }
    // The next start picks the page up where the last complete save left it.
    StoryPage page(QStringLiteral("P"), book);
    EXPECT_FALSE(page.lines().isEmpty());
}

} // namespace
