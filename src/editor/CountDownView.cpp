/*
 * Shows a full-size overlay that counts down from startCount to the start of a recording, one step
 * per tick of a TickSource the caller passes in. Every widget found in the loaded layout is
 * checked for null before use, so a layout without one still works. On the last tick or on Cancel,
 * the view stops and disconnects its tick source, hides, schedules its own deletion and emits
 * countdownFinished or cancelled.
 */
#include "editor/CountDownView.h"

#include "editor/TickSource.h"
#include "platform/Logging.h"
#include "shell/LayoutLoader.h"
#include "shell/StyledFont.h"

#include <QAbstractButton>
#include <QLabel>
#include <QResizeEvent>

using namespace std::chrono_literals;

CountDownView::CountDownView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("countdownView"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_layout = LayoutLoader::loadLayout(QStringLiteral("CountDownView"), this);
    if (m_layout) {
        m_countdownLabel = m_layout->findChild<QLabel *>(QStringLiteral("countdownLabel"));
        m_recordingLabel = m_layout->findChild<QLabel *>(QStringLiteral("recordingLabel"));
        m_cancelButton = m_layout->findChild<QAbstractButton *>(QStringLiteral("cancelButton"));
    }
    for (QWidget *text : {static_cast<QWidget *>(m_countdownLabel), static_cast<QWidget *>(m_recordingLabel),
                          static_cast<QWidget *>(m_cancelButton)}) {
        if (text)
            StyledFont::apply(text, QStringLiteral("Montserrat-Bold"));
    }
    if (m_recordingLabel)
        m_recordingLabel->setText(tr("Recording in..."));
    if (m_cancelButton) {
        m_cancelButton->setText(tr("Cancel"));
        m_cancelButton->setAccessibleName(tr("Cancel the recording"));
        connect(m_cancelButton, &QAbstractButton::clicked, this, &CountDownView::onCancelClicked);
    }
    if (m_countdownLabel)
        m_countdownLabel->setAccessibleName(tr("Seconds until the recording starts"));
    // Covers the parent at once; resizeEvent then stretches the layout to match.
    setGeometry(parent ? parent->rect() : QRect());
    showCount();
}

void CountDownView::resizeEvent(QResizeEvent *event)
{
    if (m_layout)
        m_layout->setGeometry(QRect(QPoint(), event->size()));
    QWidget::resizeEvent(event);
}

void CountDownView::startCountdown(TickSource &ticks)
{
    // Starting a second time drops the earlier source first, so ticks from two sources never both
    // count.
    stopTicks();
    m_ticks = &ticks;
    connect(&ticks, &TickSource::ticked, this, &CountDownView::updateCountdown);
    ticks.start(1s);
}

void CountDownView::updateCountdown()
{
    --m_count;
    // With startCount 3, the third tick takes m_count to 0 and finishes. The count is reset to
    // startCount before showCount runs.
    if (m_count <= 0) {
        stopTicks();
        m_count = startCount;
        takeAway();
        Q_EMIT countdownFinished();
    }
    showCount();
}

void CountDownView::onCancelClicked()
{
    stopTicks();
    qCDebug(lcEditor) << "cancelledCountdown. There is nothing to do.";
    takeAway();
    Q_EMIT cancelled();
}

void CountDownView::stopTicks()
{
    if (!m_ticks)
        return;
    m_ticks->stop();
    // Disconnecting keeps a later tick of the same source from reaching a view that is already on
    // its way out.
    disconnect(m_ticks, nullptr, this, nullptr);
    m_ticks = nullptr;
}

void CountDownView::showCount()
{
    if (m_countdownLabel)
        m_countdownLabel->setText(QString::number(m_count));
}

void CountDownView::takeAway()
{
    hide();
    deleteLater();
}
