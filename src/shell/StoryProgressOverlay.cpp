/*
 * Blocks a window with a dimmed layer and a centred box that shows a status, an optional progress
 * bar and an optional detail line. showOver makes the overlay, covers the window with it and gives
 * it focus. setProgress updates the bar and detail and re-centres the box when its height changes;
 * dismiss hides the overlay and deletes it later. Pointer, touch, wheel and key input aimed at it
 * is swallowed.
 */
#include "shell/StoryProgressOverlay.h"

#include "shell/StoryLabel.h"
#include "shell/StoryRoundedCornerView.h"
#include "shell/StyledFont.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int kBoxWidth = 300;
} // namespace

StoryProgressOverlay::StoryProgressOverlay(QWidget *screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("progressOverlay"));
    setGeometry(screen->rect());
    // Strong focus lets the overlay take the keys, which event then swallows.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_box = new StoryRoundedCornerView(this);
    auto *layout = new QVBoxLayout(m_box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    m_status = new StoryLabel(m_box, QStringLiteral("Lato-Bold"));
    m_status->setFont(StyledFont::font(QStringLiteral("Lato-Bold"), 20));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_bar = new QProgressBar(m_box);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(12);
    m_bar->setAccessibleName(tr("Progress"));
    // The bar and detail stay hidden until setProgress, so a box with only a status is shorter.
    m_bar->hide();
    layout->addWidget(m_bar);
    m_detail = new StoryLabel(m_box, QStringLiteral("Lato-Regular"));
    m_detail->setFont(StyledFont::font(QStringLiteral("Lato-Regular"), 16));
    m_detail->setAlignment(Qt::AlignCenter);
    m_detail->hide();
    layout->addWidget(m_detail);
}

StoryProgressOverlay *StoryProgressOverlay::showOver(QWidget *any, const QString &status)
{
    auto *overlay = new StoryProgressOverlay(any->window());
    // An empty status shows a generic wait message instead.
    overlay->setStatus(status.isEmpty() ? tr("Please wait...") : status);
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::OtherFocusReason);
    return overlay;
}

QString StoryProgressOverlay::status() const
{
    return m_status->text();
}

void StoryProgressOverlay::setStatus(const QString &status)
{
    m_status->setText(status);
    setAccessibleName(status);
    // The box's height follows the wrapped text at a width of 300, and the box is centred in the
    // overlay.
    const int height = m_box->layout()->totalHeightForWidth(kBoxWidth);
    m_box->setGeometry((width() - kBoxWidth) / 2, (this->height() - height) / 2, kBoxWidth, height);
}

void StoryProgressOverlay::setProgress(int done, int total, const QString &detail)
{
    // The box's height changes only when the bar first appears or the detail appears or vanishes;
    // other updates leave its geometry alone.
    const bool relayout = m_bar->isHidden() || m_detail->isHidden() != detail.isEmpty();
    // The words first: whoever follows the bar reads them with its value.
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
    m_bar->setAccessibleDescription(detail);
    m_bar->show();
    // A total of zero becomes 1, so the range is never empty. done is clamped: 7 of 5 shows a full
    // bar, and -1 shows an empty one.
    m_bar->setRange(0, qMax(total, 1));
    m_bar->setValue(qBound(0, done, qMax(total, 1)));
    if (relayout)
        setStatus(status());
}

QString StoryProgressOverlay::detail() const
{
    return m_detail->text();
}

void StoryProgressOverlay::dismiss()
{
    // The overlay disappears at once, but its deletion waits for the event loop.
    hide();
    deleteLater();
}

// Everything aimed below the overlay stops here.
bool StoryProgressOverlay::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void StoryProgressOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An alpha of 110 out of 255 dims what lies below without hiding it.
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}
