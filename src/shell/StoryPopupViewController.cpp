/*
 * Shows a panel over a screen and closes it. The content view comes either from the layout's
 * outlet or from setContentView, which puts the full-screen background button just under it.
 * presentPopupFromViewController parents the panel to the presenter, fades it in and focuses it.
 * closePopup acts only once: it restores focus and fades out before deleting, or it dismisses a
 * panel that was presented modally.
 */
#include "shell/StoryPopupViewController.h"

#include "shell/PopupBackgroundButton.h"
#include "shell/StoryUtils.h"
#include "shell/ViewAnimations.h"

#include <QAbstractAnimation>
#include <QKeyEvent>

StoryPopupViewController::StoryPopupViewController(QWidget *parent) : StoryViewController(parent) {}

void StoryPopupViewController::viewDidLoad()
{
    // A content view set in code before loading takes precedence over the outlet.
    if (!m_contentView)
        setContentView(outlet(QStringLiteral("contentView")));
}

void StoryPopupViewController::setContentView(QWidget *content)
{
    m_contentView = content;
    if (content && !m_backgroundButton)
        installBackgroundButton();
}

void StoryPopupViewController::installBackgroundButton()
{
    // Made a sibling of the content so that stackUnder can put it just below: taps on the content
    // reach the content, and taps elsewhere reach the button.
    auto *button = new PopupBackgroundButton(m_contentView->parentWidget());
    button->setGeometry(0, 0, qRound(StoryUtils::screenWidth()), qRound(StoryUtils::screenHeight()));
    button->stackUnder(m_contentView);
    button->show();
    connect(button, &QAbstractButton::clicked, this, [this, button] { onHiddenWith_sender(button); });
    m_backgroundButton = button;
}

void StoryPopupViewController::presentPopupFromViewController(QWidget *presenter,
                                                              const std::function<void(bool)> &completion)
{
    m_isPresentedByMyself = true;
    // Remembered so that closePopup can give the focus back.
    m_focusBeforeShowing = presenter->window()->focusWidget();
    setParent(presenter);
    setGeometry(presenter->rect());
    show();
    raise();
    if (m_coversPresenter)
        coverBelow(coveredBy(presenter));
    setRunningTransition(ViewAnimations::fade(this, 0, 1, fadeDurationMs));
    focusFirstControl();
    if (completion)
        completion(true);
}

QWidget *StoryPopupViewController::focusArea()
{
    return m_contentView ? m_contentView.data() : this;
}

void StoryPopupViewController::closePopup()
{
    if (m_closing)
        return;
    // Set first, so repeated calls, such as a tap during the fade, do nothing.
    m_closing = true;
    Q_EMIT closing();
    if (!m_isPresentedByMyself) {
        dismissViewController();
        return;
    }
    // While the panel fades out, taps go through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    uncoverBelow();
    if (m_focusBeforeShowing)
        m_focusBeforeShowing->setFocus(Qt::OtherFocusReason);
    QAbstractAnimation *fadeOut = ViewAnimations::fade(this, 1, 0, fadeDurationMs);
    setRunningTransition(fadeOut);
    // The panel is deleted only once the fade has finished and it can no longer be seen.
    connect(fadeOut, &QAbstractAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
}

// A screen's own view, or, over the whole window, the topmost screen shown.
// A panel still fading out is passing, not what the new one covers: a picture
// of it would stay on the display after it has gone.
QWidget *StoryPopupViewController::coveredBy(QWidget *presenter) const
{
    if (auto *screen = qobject_cast<StoryViewController *>(presenter))
        return screen->view();
    const QObjectList &children = presenter->children();
    // Children are kept in stacking order, so walking backwards finds the topmost screen first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *screen = qobject_cast<StoryViewController *>(*it);
        if (!screen || screen == this || !screen->isVisible())
            continue;
        if (auto *panel = qobject_cast<StoryPopupViewController *>(screen); panel && panel->isClosing())
            continue;
        return screen->view() ? screen->view() : screen;
    }
    return nullptr;
}

void StoryPopupViewController::onHiddenWith_sender(QObject *)
{
    closePopup();
}

void StoryPopupViewController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        closePopup();
        return;
    }
    StoryViewController::keyPressEvent(event);
}
