/*
 * Builds and runs the share sheet popup. The application's activities come first and the four
 * standard ones follow; the sheet parents all of them to itself. shownActivities filters that list
 * by the excluded types and canPerformWithActivityItem each time it is called. presentFrom lays
 * the tiles out in a grid sized by columnCount, adds Cancel on phones, and places the grid with
 * ActionSheetFrame. Choosing a tile hides the sheet and runs the activity. tell emits completed at
 * most once, either when the activity ends or when the sheet closes without a choice.
 */
#include "share/ShareSheetViewController.h"

#include "platform/DeviceProfile.h"
#include "share/CopyToPasteboardActivity.h"
#include "share/MailActivity.h"
#include "share/PrintActivity.h"
#include "share/SaveCopyActivity.h"
#include "share/ShareActivityButton.h"
#include "shell/ActionSheetFrame.h"
#include "shell/StoryButton.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace {
constexpr int kSheetSpacing = 10;
constexpr int kSheetColumnsOnTablet = 3;
constexpr int kSheetPhoneWidth = 640;
constexpr int kSheetPhoneMinWidth = 300;
constexpr int kSheetCancelHeight = 44;
} // namespace

ShareSheetViewController::ShareSheetViewController(const CustomUrlActivityProvider &item,
                                                   std::vector<ShareActivity *> activities)
    : m_item(item), m_activities(std::move(activities))
{
    setObjectName(QStringLiteral("ShareSheetViewController"));
    setAccessibleName(tr("Share"));
    m_mail = new MailActivity(this);
    const std::vector<ShareActivity *> standard{new SaveCopyActivity(this), m_mail,
                                                new CopyToPasteboardActivity(this), new PrintActivity(this)};
    m_activities.insert(m_activities.end(), standard.begin(), standard.end());
    // The sheet keeps every activity for as long as it lives.
    for (ShareActivity *activity : m_activities)
        activity->setParent(this);
}

ShareSheetViewController *ShareSheetViewController::initWithActivityItem(
    const CustomUrlActivityProvider &item, std::vector<ShareActivity *> applicationActivities)
{
    return new ShareSheetViewController(item, std::move(applicationActivities));
}

void ShareSheetViewController::setSubject(const QString &subject)
{
    m_mail->setSubject(subject);
}

void ShareSheetViewController::setExcludedActivityTypes(const QStringList &types)
{
    // Must be set before presentFrom, because the tiles are built from shownActivities at that
    // point.
    m_excluded = types;
}

std::vector<ShareActivity *> ShareSheetViewController::shownActivities() const
{
    std::vector<ShareActivity *> shown;
    for (ShareActivity *activity : m_activities) {
        // Exclusion is checked first, so an excluded activity is never asked whether it can handle
        // the item.
        if (!m_excluded.contains(activity->activityType()) && activity->canPerformWithActivityItem(m_item))
            shown.push_back(activity);
    }
    return shown;
}

void ShareSheetViewController::presentFrom(QWidget *over, const QRectF &anchor)
{
    m_over = over;
    QWidget *screen = over->window();
    setGeometry(screen->rect());
    buildContent(anchor);
    presentPopupFromViewController(screen);
}

QSize ShareSheetViewController::tileSize() const
{
    return DeviceProfile::current().isTablet() ? QSize(124, 118) : QSize(88, 96);
}

// As many tiles in a row as fit, spread over the rows so the last row is as
// full as it can be (four tiles as two by two, not three and one).
int ShareSheetViewController::columnCount() const
{
    int fitting = kSheetColumnsOnTablet;
    if (!DeviceProfile::current().isTablet()) {
        // Example: with a 390-wide phone screen and a margin of 8, width is 374 and fitting is
        // (374 - 16 + 10) / 98 = 3.
        const int width = qMin(qRound(DeviceProfile::current().screenSize().width()) - 2 * ActionSheetFrame::margin,
                               kSheetPhoneWidth);
        fitting = qMax(1, (width - 2 * ActionSheetFrame::margin + kSheetSpacing) / (tileSize().width() + kSheetSpacing));
    }
    // At least one, so a sheet with no activities still gets one column and never divides by zero.
    const int count = qMax(1, int(shownActivities().size()));
    const int rows = (count + fitting - 1) / fitting;
    // Example: 4 activities with 3 fitting gives 2 rows of 2; 5 activities gives 2 rows of 3.
    return (count + rows - 1) / rows;
}

void ShareSheetViewController::buildContent(const QRectF &anchor)
{
    QWidget *content = ActionSheetFrame::makeContainer(this);
    content->setObjectName(QStringLiteral("contentView"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(ActionSheetFrame::contentMargins(content));
    grid->setSpacing(kSheetSpacing);
    addButtons(grid);
    if (!DeviceProfile::current().isTablet())
        addCancelButton(grid);
    setContentView(content);
    const int columns = columnCount();
    const QMargins margins = grid->contentsMargins();
    // Example: 3 tablet columns of 124-wide tiles give 3 * 134 - 10 = 392 pixels, plus the left
    // and right margins.
    const int popoverWidth = columns * (tileSize().width() + kSheetSpacing) - kSheetSpacing + margins.left()
        + margins.right();
    // On a phone the sheet is as wide as its tiles, and wide enough for Cancel.
    ActionSheetFrame::place(content, anchor, popoverWidth, qBound(kSheetPhoneMinWidth, popoverWidth, kSheetPhoneWidth));
}

void ShareSheetViewController::addButtons(QGridLayout *grid)
{
    const int columns = columnCount();
    for (ShareActivity *activity : shownActivities()) {
        auto *button = new ShareActivityButton(activity, tileSize(), grid->parentWidget());
        const int index = int(m_buttons.size());
        // Fills the grid row by row, the same order that moveFocus relies on.
        grid->addWidget(button, index / columns, index % columns, Qt::AlignCenter);
        connect(button, &QAbstractButton::clicked, this, [this, activity] { choose(activity); });
        connect(button, &ShareActivityButton::arrowPressed, this, &ShareSheetViewController::moveFocus);
        m_buttons.append(button);
    }
}

void ShareSheetViewController::addCancelButton(QGridLayout *grid)
{
    m_cancelButton = new StoryButton(grid->parentWidget());
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setAccessibleName(tr("Cancel"));
    m_cancelButton->setButtonColor(QColor(0x8e, 0x8e, 0x93));
    m_cancelButton->setMinimumHeight(kSheetCancelHeight);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &ShareSheetViewController::closePopup);
    grid->addWidget(m_cancelButton, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
}

// Arrows move through the tiles as they are laid out: along a row, and up
// or down a column.
void ShareSheetViewController::moveFocus(int key)
{
    // indexOf gives -1 when focus is on Cancel or on no tile at all, and the arrow is then
    // ignored.
    const int current = int(m_buttons.indexOf(qobject_cast<ShareActivityButton *>(focusWidget())));
    if (current < 0 || m_buttons.isEmpty())
        return;
    const int columns = columnCount();
    int next = current;
    if (key == Qt::Key_Left)
        next = current - 1;
    else if (key == Qt::Key_Right)
        next = current + 1;
    else if (key == Qt::Key_Up)
        next = current - columns;
    else if (key == Qt::Key_Down)
        next = current + columns;
    // Moves past either end of the list are dropped, except Down from the last row, which goes to
    // Cancel when it exists. Left and Right run on into the neighbouring row, because the indexes
    // go row by row.
    if (next >= 0 && next < m_buttons.size())
        m_buttons.at(next)->setFocus(Qt::TabFocusReason);
    else if (key == Qt::Key_Down && m_cancelButton)
        m_cancelButton->setFocus(Qt::TabFocusReason);
}

void ShareSheetViewController::focusFirstControl()
{
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::TabFocusReason);
    else
        StoryPopupViewController::focusFirstControl();
}

void ShareSheetViewController::keyPressEvent(QKeyEvent *event)
{
    // Up from Cancel always goes to the first tile, whichever column it is in.
    if (m_cancelButton && m_cancelButton->hasFocus() && event->key() == Qt::Key_Up && !m_buttons.isEmpty()) {
        m_buttons.first()->setFocus(Qt::TabFocusReason);
        return;
    }
    StoryPopupViewController::keyPressEvent(event);
}

void ShareSheetViewController::paintEvent(QPaintEvent *)
{
    if (ActionSheetFrame::dimsScreen() && !m_chosen)
        ActionSheetFrame::paintDimming(this);
}

// The sheet steps out of sight while the chosen activity runs (a save or
// print dialog takes its place) and closes once the activity has ended.
void ShareSheetViewController::choose(ShareActivity *activity)
{
    // A second click, or a click while the sheet is closing, is ignored, so at most one activity
    // runs per sheet.
    if (m_chosen || isClosing())
        return;
    m_chosen = activity;
    hide();
    uncoverBelow();
    // Single-shot, so a repeated activityDidFinish cannot reach activityEnded twice. It is
    // connected before prepare and perform, so an activity that finishes inside performActivity is
    // still heard.
    connect(activity, &ShareActivity::activityDidFinish, this, &ShareSheetViewController::activityEnded,
            Qt::SingleShotConnection);
    activity->prepareWithActivityItem(m_item);
    // Falls back to the sheet's parent if the widget given to presentFrom has since been
    // destroyed.
    activity->performActivity(m_over ? m_over.data() : parentWidget());
}

void ShareSheetViewController::activityEnded(bool done, const QString &reason)
{
    tell(m_chosen ? m_chosen->activityType() : QString(), done, reason);
    StoryPopupViewController::closePopup();
}

void ShareSheetViewController::closePopup()
{
    // While an activity runs, Cancel and other closes are refused; once tell has run, they go
    // through.
    if (m_chosen && !m_told)
        return; // the running activity closes the sheet when it ends
    tell(QString(), false, QString());
    StoryPopupViewController::closePopup();
}

void ShareSheetViewController::tell(const QString &activityType, bool done, const QString &reason)
{
    // Whichever path ends the sheet, completed is emitted at most once.
    if (m_told)
        return;
    m_told = true;
    Q_EMIT completed(activityType, done, reason);
}
