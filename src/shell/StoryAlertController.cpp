/*
 * Builds alerts and action sheets in code and runs their actions. addAction only records a title,
 * style and handler. presentFrom covers the window and has buildContent make the container, which
 * is a rounded panel for an alert or ActionSheetFrame's container for a sheet. buildContent adds
 * the title, the message and one button per action, shrinks the buttons if the whole does not fit
 * the screen, and places the result; the popup base then fades it in. Buttons, Enter, Esc and a
 * sheet's outside tap reach an action through press, which closes the panel before it runs the
 * handler.
 */
#include "shell/StoryAlertController.h"

#include "platform/DeviceProfile.h"
#include "shell/ActionSheetFrame.h"
#include "shell/StoryButton.h"
#include "shell/StoryLabel.h"
#include "shell/StoryRoundedCornerView.h"
#include "shell/StoryUtils.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/StyledFont.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace {
// Alerts always have this width, and placeContent centres them at it.
constexpr int kAlertWidth = 320;
// The sheet's width on a tablet, where it is a popover.
constexpr int kSheetWidth = 300;
// Each button's minimum height, and the height fitButtonsToScreen shrinks from when a button's
// hint is smaller.
constexpr int kButtonHeight = 48;
// Still an easy target for a finger.
constexpr int kSmallestButtonHeight = 32;
// Replaces the usual gaps of 12 and 10 once the content has to shrink.
constexpr int kTightSpacing = 6;
// What an alert or sheet leaves clear at the screen's edges.
constexpr int kScreenEdgeGap = 10;

// Default actions get the same blue a StoryButton starts with; cancel actions are grey and
// destructive ones red.
QColor colourFor(StoryAlertController::ActionStyle style)
{
    switch (style) {
    case StoryAlertController::ActionStyle::Cancel:
        return QColor(0x8e, 0x8e, 0x93);
    case StoryAlertController::ActionStyle::Destructive:
        return QColor(0xe5, 0x3e, 0x3e);
    case StoryAlertController::ActionStyle::Default:
        break;
    }
    return QColor(0x3b, 0x8e, 0xd8);
}
} // namespace

StoryAlertController::StoryAlertController(const QString &title, const QString &message, Style style)
    : m_title(title), m_message(message), m_style(style)
{
    setObjectName(QStringLiteral("StoryAlertController"));
    // An alert with no title is announced by its message.
    setAccessibleName(title.isEmpty() ? message : title);
}

StoryAlertController *StoryAlertController::alertControllerWithTitle(const QString &title, const QString &message,
                                                                     Style style)
{
    // Nothing shows or parents the object until presentFrom; once presented, it deletes itself
    // after closing.
    return new StoryAlertController(title, message, style);
}

void StoryAlertController::addAction(const QString &title, ActionStyle style, const std::function<void()> &handler)
{
    // Actions keep the order they are added in. That is the order of the buttons, and the first
    // action of a style is the one actionIndex finds. Buttons are made only in buildContent, so an
    // action added after presentFrom gets no button.
    m_actions.push_back({title, style, handler});
}

QList<StoryButton *> StoryAlertController::actionButtons() const
{
    QList<StoryButton *> buttons;
    for (const Action &action : m_actions)
        buttons.append(action.button);
    return buttons;
}

StoryAlertController *StoryAlertController::presentMessage(QWidget *over, const QString &title,
                                                          const QString &message, const QString &button)
{
    auto *alert = alertControllerWithTitle(title, message, Style::Alert);
    alert->addAction(button, ActionStyle::Default);
    alert->presentFrom(over);
    // With no handler, the single button only closes the alert. Esc and Enter also press it,
    // because it is the only action.
    return alert;
}

void StoryAlertController::presentFrom(QWidget *over, const QRectF &sourceRect)
{
    // The panel spans the whole window, not just `over`, so the dimming and the background button
    // cover everything.
    QWidget *screen = over->window();
    setGeometry(screen->rect());
    // Built before presenting, so that focusFirstControl finds the buttons.
    buildContent(sourceRect);
    presentPopupFromViewController(screen);
}

QWidget *StoryAlertController::makeContainer()
{
    if (m_style == Style::ActionSheet)
        return ActionSheetFrame::makeContainer(this);
    return new StoryRoundedCornerView(this);
}

void StoryAlertController::buildContent(const QRectF &sourceRect)
{
    QWidget *content = makeContainer();
    content->setObjectName(QStringLiteral("contentView"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(ActionSheetFrame::contentMargins(content));
    layout->setSpacing(12);
    addTexts(layout);
    addButtons(layout);
    // contentView must be set before placeContent reads it. Setting it also installs the
    // background button just under the content.
    setContentView(content);
    // Measured only after every label and button is in the layout, because the overflow depends on
    // all of them.
    fitButtonsToScreen(layout, sourceRect);
    placeContent(sourceRect);
}

// Many actions on the smallest phone: the gaps and then the buttons shrink,
// no lower than a finger's size, so that the title stays on the screen.
void StoryAlertController::fitButtonsToScreen(QBoxLayout *layout, const QRectF &sourceRect)
{
    QWidget *content = layout->parentWidget();
    // For example, a 568-point screen leaves 548 points for the content.
    int room = qRound(StoryUtils::screenHeight()) - 2 * kScreenEdgeGap;
    // A popover shows above or below what it points at, on the side with room.
    if (qobject_cast<StoryVerticalPopoverView *>(content) && sourceRect.isValid())
        room = qRound(StoryVerticalPopoverView::roomBesideSource(sourceRect)) - kScreenEdgeGap;
    const int width = contentWidth();
    // Nothing is shrunk when the content fits. Nothing is shrunk when there are no buttons, which
    // also keeps the division below from dividing by zero.
    if (ActionSheetFrame::heightFor(content, width) <= room || m_actions.empty())
        return;
    layout->setSpacing(kTightSpacing);
    // The layout's last item is the buttons' row that addButtons added.
    if (QLayout *row = layout->itemAt(layout->count() - 1)->layout())
        row->setSpacing(kTightSpacing);
    const int overflow = ActionSheetFrame::heightFor(content, width) - room;
    const int buttonHeight = m_actions.front().button->sizeHint().height();
    // The overflow is shared out, rounding up. An overflow of 50 over 4 buttons takes 13 from
    // each, so a 48-point button becomes 35. No button goes below 32, so the content can still
    // overflow.
    const int perButton = (overflow + int(m_actions.size()) - 1) / int(m_actions.size());
    for (Action &action : m_actions)
        action.button->setFixedHeight(qMax(kSmallestButtonHeight, qMax(buttonHeight, kButtonHeight) - perButton));
    // The sheet is measured again from these heights, not from the ones its
    // layouts keep from before (the buttons' row keeps its own).
    if (QLayout *row = layout->itemAt(layout->count() - 1)->layout())
        row->invalidate();
    layout->invalidate();
}

int StoryAlertController::contentWidth() const
{
    if (m_style == Style::Alert)
        return kAlertWidth;
    if (DeviceProfile::current().isTablet())
        return kSheetWidth;
    // On a phone the sheet spans the screen less a margin on each side, up to ActionSheetFrame's
    // phone width.
    return qMin(qRound(StoryUtils::screenWidth()) - 2 * ActionSheetFrame::margin, ActionSheetFrame::phoneSheetWidth);
}

void StoryAlertController::addTexts(QBoxLayout *layout)
{
    // An empty title or message adds no label, so an alert can consist of buttons alone.
    if (!m_title.isEmpty()) {
        auto *title = new StoryLabel(layout->parentWidget(), QStringLiteral("Lato-Bold"));
        title->setObjectName(QStringLiteral("titleLabel"));
        title->setFont(StyledFont::font(QStringLiteral("Lato-Bold"), 20));
        title->setText(m_title);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    if (!m_message.isEmpty()) {
        auto *message = new StoryLabel(layout->parentWidget(), QStringLiteral("Lato-Regular"));
        message->setObjectName(QStringLiteral("messageLabel"));
        message->setFont(StyledFont::font(QStringLiteral("Lato-Regular"), 16));
        message->setText(m_message);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
}

void StoryAlertController::addButtons(QBoxLayout *layout)
{
    // Exactly two alert actions sit side by side; any other count, and every sheet, stacks the
    // buttons.
    const bool sideBySide = m_style == Style::Alert && m_actions.size() == 2;
    auto *row = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row->setSpacing(10);
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        Action &action = m_actions[i];
        action.button = new StoryButton(layout->parentWidget());
        action.button->setText(action.title);
        action.button->setButtonColor(colourFor(action.style));
        action.button->setMinimumHeight(kButtonHeight);
        // Each button keeps its index rather than the action itself, and press checks that index
        // against m_actions.
        connect(action.button, &QAbstractButton::clicked, this, [this, i] { press(i); });
        row->addWidget(action.button);
    }
    layout->addLayout(row);
}

void StoryAlertController::placeContent(const QRectF &sourceRect)
{
    QWidget *content = contentView();
    // A sheet's placement is left to ActionSheetFrame, at the tablet width.
    if (m_style == Style::ActionSheet) {
        ActionSheetFrame::place(content, sourceRect, kSheetWidth);
        return;
    }
    const QSize screen(qRound(StoryUtils::screenWidth()), qRound(StoryUtils::screenHeight()));
    const int height = ActionSheetFrame::heightFor(content, kAlertWidth);
    // An alert is centred: on a 375-wide screen its left edge is at (375 - 320) / 2 = 27.
    content->setGeometry((screen.width() - kAlertWidth) / 2, (screen.height() - height) / 2, kAlertWidth, height);
}

void StoryAlertController::press(std::size_t index)
{
    // Once the panel is closing, a second tap or key press during the fade does nothing.
    if (isClosing() || index >= m_actions.size())
        return;
    // The handler is copied and run after closePopup, so the panel is already closing when the
    // handler runs. Any new panel the handler presents then passes over this one in coveredBy.
    const std::function<void()> handler = m_actions[index].handler;
    closePopup();
    if (handler)
        handler();
}

int StoryAlertController::actionIndex(ActionStyle style) const
{
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style == style)
            return static_cast<int>(i);
    }
    return -1;
}

void StoryAlertController::onHiddenWith_sender(QObject *)
{
    // A tap outside an alert is ignored.
    if (m_style != Style::ActionSheet)
        return;
    const int cancel = actionIndex(ActionStyle::Cancel);
    // A tap outside a sheet counts as its cancel action, handler included; a sheet without a
    // cancel action just closes.
    if (cancel >= 0)
        press(static_cast<std::size_t>(cancel));
    else
        closePopup();
}

void StoryAlertController::keyPressEvent(QKeyEvent *event)
{
    // A single action answers both Esc and Enter, whatever its style.
    const bool onlyOne = m_actions.size() == 1;
    if (event->key() == Qt::Key_Escape) {
        const int cancel = actionIndex(ActionStyle::Cancel);
        // When there is no cancel action, qMax picks index 0 for the single action. An alert with
        // several actions and no cancel ignores Esc and does not pass it on to the base, which
        // would close it.
        if (cancel >= 0 || onlyOne)
            press(static_cast<std::size_t>(qMax(cancel, 0)));
        else if (m_style == Style::ActionSheet)
            closePopup(); // as a tap outside it does
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is never passed to the base either, even when nothing is pressed.
        const int preferred = actionIndex(ActionStyle::Default);
        if (preferred >= 0 || onlyOne)
            press(static_cast<std::size_t>(qMax(preferred, 0)));
        return;
    }
    StoryPopupViewController::keyPressEvent(event);
}

void StoryAlertController::focusFirstControl()
{
    // The button that gets focus first is the one Enter presses.
    int first = actionIndex(ActionStyle::Default);
    if (first < 0)
        first = actionIndex(ActionStyle::Cancel);
    // Buttons exist only after buildContent; until then the base chooses what to focus.
    if (first >= 0 && m_actions[static_cast<std::size_t>(first)].button)
        m_actions[static_cast<std::size_t>(first)].button->setFocus(Qt::TabFocusReason);
    else
        StoryPopupViewController::focusFirstControl();
}

void StoryAlertController::paintEvent(QPaintEvent *)
{
    // Alerts always dim the screen; sheets dim it only when ActionSheetFrame says so.
    if (m_style == Style::Alert || ActionSheetFrame::dimsScreen())
        ActionSheetFrame::paintDimming(this);
}
