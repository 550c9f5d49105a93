#include "shell/BackgroundWork.h"
#include "shell/WorkerPool.h"
#include "support/ChildProcess.h"
#include "support/SelfChild.h"

#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

// Ending the background work is for good, so each case runs in a child
// process of its own.
namespace {

constexpr int kDrawings = 20;

// Large enough that Qt's smooth scaling hands parts of it to the global pool
// and waits for them, as a round portrait of a camera photo does.
void drawLargePicture()
{
    QImage photo(2048, 1536, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::darkCyan);
    const QImage scaled = photo.scaled(1200, 900, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage canvas(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, 1024, 1024), scaled);
}

WorkerPool &drawingPool()
{
    static WorkerPool pool(1, QThread::LowPriority);
    return pool;
}

std::atomic<int> &drawn()
{
    static std::atomic<int> count{0};
    return count;
}

void queueDrawings()
{
    for (int i = 0; i < kDrawings; ++i)
        BackgroundWork::start(&drawingPool(), [] {
            drawLargePicture();
            ++drawn();
        });
}

// Queues the drawings, ends the background work at once, and says how many
// were drawn and whether new work was still taken.
const fwtest::ChildRegistration finishWhileDrawing(QStringLiteral("finish-while-drawing"), [](const QStringList &) {
    queueDrawings();
    BackgroundWork::finishAll();
    const bool taken = BackgroundWork::start(&drawingPool(), [] { ++drawn(); });
    BackgroundWork::finishAll();
    std::printf("drawn %d taken %d\n", drawn().load(), int(taken));
    return 0;
});

// Queues the drawings and ends the program while they are drawn: the
// application object goes with work still running.
const fwtest::ChildRegistration endWhileDrawing(QStringLiteral("end-while-drawing"), [](const QStringList &) {
    queueDrawings();
    while (drawn() == 0)
        QThread::yieldCurrentThread();
    return 0;
});

TEST(BackgroundWork, FinishingCancelsWhatWaitsLetsTheRunningWorkEndAndRefusesNewWork)
{
    const fwtest::ChildResult child = fwtest::runSelfAsChild(QStringLiteral("finish-while-drawing"), {},
                                                             QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(child.succeeded()) << child.err.constData();
    int drawnCount = -1;
    int taken = -1;
    ASSERT_EQ(std::sscanf(child.out.constData(), "drawn %d taken %d", &drawnCount, &taken), 2) << child.out.constData();
    // One worker: at most the drawing it had begun.
    EXPECT_LE(drawnCount, 1);
    EXPECT_EQ(taken, 0);
}

TEST(BackgroundWork, AProgramEndingWhileWorkersDrawEndsCleanly)
{
    for (int run = 0; run < 5; ++run) {
        // A child that has not ended after 30 s has hung for good.
        const fwtest::ChildResult child = fwtest::runSelfAsChild(QStringLiteral("end-while-drawing"), {},
                                                                 QProcessEnvironment::systemEnvironment(), 30000);
        ASSERT_TRUE(child.succeeded()) << "run " << run << (child.finished ? " ended with status " : " hung, status ")
                                       << child.exitCode << ' ' << child.err.constData();
    }
}

} // namespace
