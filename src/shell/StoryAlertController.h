#pragma once

#include "shell/StoryPopupViewController.h"

#include <QRectF>

#include <functional>
#include <vector>

class QBoxLayout;
class StoryButton;

// Alerts and action sheets, shown as panels inside the window (no nested
// event loop: the action's handler runs when its button is pressed).
//
//     auto *alert = StoryAlertController::alertControllerWithTitle(
//         tr("Warning"), tr("Delete \"%1\"? Its pages cannot be brought back.").arg(title),
//         StoryAlertController::Style::Alert);
//     alert->addAction(tr("Confirm"), StoryAlertController::ActionStyle::Default, [=] { remove(); });
//     alert->addAction(tr("Cancel"), StoryAlertController::ActionStyle::Cancel);
//     alert->presentFrom(this);
//
// Enter presses the default action, Esc the cancel action. The default
// action's button (else the cancel action's) has the focus first, so Enter
// on the focused button answers the same; after Tab, Enter presses the
// button Tab reached. An action sheet
// is a popover pointing at its source on a tablet and a sheet along the
// bottom on a phone; a tap outside it cancels. A tap outside an alert does
// nothing: an alert wants an answer.
class StoryAlertController : public StoryPopupViewController
{
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    enum class ActionStyle { Default, Cancel, Destructive };

    static StoryAlertController *alertControllerWithTitle(const QString &title, const QString &message, Style style);

    // An alert with one button that only closes it, shown over `over`.
    static StoryAlertController *presentMessage(QWidget *over, const QString &title, const QString &message,
                                                const QString &button);

    void addAction(const QString &title, ActionStyle style, const std::function<void()> &handler = {});
    // Shows the alert over the window that holds `over`; an action sheet
    // points at sourceRect (in that window's coordinates).
    void presentFrom(QWidget *over, const QRectF &sourceRect = {});

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    Style preferredStyle() const { return m_style; }
    // The buttons in the order the actions were added.
    QList<StoryButton *> actionButtons() const;

    void onHiddenWith_sender(QObject *sender) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusFirstControl() override;

private:
    struct Action {
        QString title;
        ActionStyle style;
        std::function<void()> handler;
        StoryButton *button = nullptr;
    };

    StoryAlertController(const QString &title, const QString &message, Style style);
    void buildContent(const QRectF &sourceRect);
    QWidget *makeContainer();
    void addTexts(QBoxLayout *layout);
    void addButtons(QBoxLayout *layout);
    void fitButtonsToScreen(QBoxLayout *layout, const QRectF &sourceRect);
    // The width the content is laid out at.
    int contentWidth() const;
    void placeContent(const QRectF &sourceRect);
    void press(std::size_t index);
    // The index of the first action of that style, or -1.
    int actionIndex(ActionStyle style) const;

    QString m_title;
    QString m_message;
    Style m_style;
    std::vector<Action> m_actions;
};
