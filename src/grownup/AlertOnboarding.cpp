/*
 * Shows the tutorial card over a root widget. showOver() parents this view to the root, styles the
 * button, builds an AlertPageViewController for the pages, then grows the card from openingScale
 * to full size along a spring curve. placeCard() sets the geometry of the card, the bottom button,
 * the pager and the backdrop from one scale, so a resize of the root or a new button title lays
 * everything out again through it. hideAlert() runs once, guarded by m_closing: it stores the
 * preference, gives focus back and fades out before deleting the view. paintEvent() draws the
 * dimmed backdrop and the card's rounded body behind the child widgets.
 */
#include "grownup/AlertOnboarding.h"

#include "grownup/AlertPageViewController.h"
#include "shell/Preferences.h"
#include "shell/PopupBackgroundButton.h"
#include "shell/SoundEffects.h"
#include "shell/StyledFont.h"
#include "shell/ViewAnimations.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariantAnimation>

#include <cmath>

namespace {
const QColor kOnboardingBackdrop(0, 0, 0, 128);

// A spring released at rest with damping ratio 0.5 that has settled to within
// a hundredth by the end of the animation: it overshoots by about a sixth.
qreal onboardingSpring(qreal progress)
{
    // At progress 1 the formula still leaves about a hundredth; returning exactly 1 makes the card
    // end at its full size.
    if (progress >= 1)
        return 1;
    constexpr qreal damping = 0.5;
    constexpr qreal frequency = 9.2;
    // The damped angular frequency, 9.2 × √0.75 ≈ 7.97.
    const qreal damped = frequency * std::sqrt(1 - damping * damping);
    // At progress 1 this is e^-4.6 ≈ 0.01, the hundredth left at the end.
    const qreal decay = std::exp(-damping * frequency * progress);
    // At progress 0 the decay is 1, the cosine 1 and the sine 0, so the curve starts at 0 with
    // zero slope.
    return 1 - decay * (std::cos(damped * progress) + damping * frequency / damped * std::sin(damped * progress));
}
} // namespace

AlertOnboarding::AlertOnboarding(const QList<Alert> &arrayOfAlerts) : m_arrayOfAlerts(arrayOfAlerts)
{
    setObjectName(QStringLiteral("AlertOnboarding"));
    setAccessibleName(tr("Tutorial"));
    // Lets the overlay itself take key presses, which keyPressEvent() handles.
    setFocusPolicy(Qt::StrongFocus);
    m_configuration.fontTitleLabel = StyledFont::font(QStringLiteral("Avenir-Heavy"), 20);
    m_configuration.fontDescriptionLabel = StyledFont::font(QStringLiteral("Avenir-Book"), 16);
    m_configuration.fontButtonText = StyledFont::font(QStringLiteral("Avenir-Black"), 18);
    m_configuration.titleNextButton = tr("NEXT");
    m_configuration.titleSkipButton = tr("SKIP");
    m_configuration.titleGotItButton = tr("GOT IT !");

    auto *backdrop = new PopupBackgroundButton(this);
    backdrop->setObjectName(QStringLiteral("background"));
    backdrop->setAccessibleName(tr("Close tutorial"));
    // The backdrop reacts on press rather than on click; it goes through onClick(), so with
    // nextInsteadOfSkip a tap outside turns a page instead of closing.
    connect(backdrop, &QAbstractButton::pressed, this, &AlertOnboarding::onClick);
    m_background = backdrop;

    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("alertView"));
    m_buttonBottom = new QPushButton(m_card);
    m_buttonBottom->setObjectName(QStringLiteral("buttonBottom"));
    // The card takes the keys (Enter and Space press this button).
    m_buttonBottom->setFocusPolicy(Qt::NoFocus);
    connect(m_buttonBottom, &QAbstractButton::clicked, this, &AlertOnboarding::onClick);
}

void AlertOnboarding::showOver(QWidget *root)
{
    // A second call, or a null root, does nothing, so the card is never parented twice.
    if (m_root || !root)
        return;
    m_root = root;
    // Remembered so that hideAlert() can hand focus back.
    m_focusBeforeShowing = root->window()->focusWidget();
    setParent(root);
    setGeometry(root->rect());
    // The root's Resize events reach eventFilter(), which lays the card out again.
    root->installEventFilter(this);
    // The pager must exist before the first placeCard(), or it would get no geometry.
    buildCard();
    QWidget::show();
    raise();
    focusFirstControl();

    // Example: over a 1000×800 root with the 0.8 ratios, the open card is 800×640; at scale 0.3 it
    // starts as 240×192 at (380, 304).
    auto *opening = new QVariantAnimation(this);
    opening->setDuration(openingMs);
    opening->setStartValue(openingScale);
    opening->setEndValue(1.0);
    QEasingCurve spring;
    spring.setCustomType(onboardingSpring);
    opening->setEasingCurve(spring);
    connect(opening, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { placeCard(value.toReal()); });
    // The screen below is pictured once the card is open: by then it has laid
    // out and drawn what it shows on appearing.
    connect(opening, &QAbstractAnimation::finished, this, &AlertOnboarding::coverRoot);
    // DeleteWhenStopped clears this pointer when the opening ends, which tells
    // onOrientationChange() that coverRoot() is no longer pending.
    m_opening = opening;
    // Places the small card before the first frame, so the full-size layout never flashes.
    placeCard(openingScale);
    opening->start(QAbstractAnimation::DeleteWhenStopped);
}

void AlertOnboarding::buildCard()
{
    styleButton();
    m_container = new AlertPageViewController(this, m_card);
    connect(m_container, &AlertPageViewController::stepChanged, this, &AlertOnboarding::updateButtonTitle);
    // The pager already emitted stepChanged for step 0 in its constructor, before this connect, so
    // the first title is set here by hand.
    updateButtonTitle(m_container->currentStep());
}

void AlertOnboarding::styleButton()
{
    m_buttonBottom->setFont(m_configuration.fontButtonText);
    // Only the bottom corners are rounded, to match the card that paintEvent() fills behind the
    // button.
    m_buttonBottom->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: none;"
                       " border-bottom-left-radius: %3px; border-bottom-right-radius: %3px; }"
                       " QPushButton:pressed { background-color: %4; }")
            .arg(m_configuration.colorButtonBottomBackground.name(), m_configuration.colorButtonText.name())
            .arg(cornerRadius)
            .arg(m_configuration.colorButtonBottomBackground.darker(115).name()));
}

void AlertOnboarding::updateButtonTitle(int step)
{
    QString title = m_configuration.titleSkipButton;
    // The size is cast to int. On the last page the button reads GOT IT, elsewhere NEXT or SKIP,
    // depending on nextInsteadOfSkip.
    if (step == int(m_arrayOfAlerts.size()) - 1)
        title = m_configuration.titleGotItButton;
    else if (m_configuration.nextInsteadOfSkip)
        title = m_configuration.titleNextButton;
    m_buttonBottom->setText(title);
    m_buttonBottom->setAccessibleName(title);
    // A longer title can need a taller button, so the card is laid out again at its current scale.
    if (m_card)
        placeCard(m_scale);
}

QRect AlertOnboarding::openCardRect() const
{
    return cardRect(1);
}

QRect AlertOnboarding::cardRect(qreal scale) const
{
    // Example: at scale 1 over 1000×800 the card is 800×640 at (100, 80).
    const QSizeF open(width() * m_configuration.percentageRatioWidth, height() * m_configuration.percentageRatioHeight);
    const QSizeF size = open * scale;
    const QPointF topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    return QRectF(topLeft, size).toRect();
}

void AlertOnboarding::placeCard(qreal scale)
{
    // Stored so that a resize or a new title keeps the scale the opening has reached.
    m_scale = scale;
    const QRect card = cardRect(scale);
    m_card->setGeometry(card);
    // A tenth of the card, or as much as the title's line needs (an Arabic
    // line is taller than a Latin one).
    const int buttonHeight = qMax(qRound(card.height() * buttonHeightRatio), m_buttonBottom->sizeHint().height());
    m_buttonBottom->setGeometry(0, card.height() - buttonHeight, card.width(), buttonHeight);
    if (m_container)
        m_container->setGeometry(0, 0, card.width(), card.height() - buttonHeight);
    m_background->setGeometry(rect());
    // Keeps the backdrop under the card, so taps on the card never reach it.
    m_background->stackUnder(m_card);
    // The backdrop and the card's body are painted by this view, so it must repaint when the card
    // moves.
    update();
}

void AlertOnboarding::onOrientationChange()
{
    // Not shown yet: there is nothing to lay out.
    if (!m_root)
        return;
    setGeometry(m_root->rect());
    placeCard(m_scale);
    // The root lays its own view out after this: the picture of it is taken then.
    if (!m_opening)
        QMetaObject::invokeMethod(this, &AlertOnboarding::coverRoot, Qt::QueuedConnection);
}

void AlertOnboarding::coverRoot()
{
    // A queued call that arrives after hideAlert() has uncovered the screen must not cover it
    // again.
    if (m_closing)
        return;
    // The screen below stays in sight but out of the keyboard's and screen readers' reach.
    if (auto *screen = qobject_cast<StoryViewController *>(m_root.data()); screen && screen->view())
        coverBelow(screen->view());
}

void AlertOnboarding::onClick()
{
    // showNextPage() returns false on the last page, so the click then closes.
    if (m_configuration.nextInsteadOfSkip && m_container && m_container->showNextPage())
        return;
    hideAlert();
}

void AlertOnboarding::hideAlert()
{
    if (m_closing)
        return;
    // Set first: repeated clicks, key presses and a pending coverRoot() then do nothing.
    m_closing = true;
    if (m_opening)
        m_opening->stop();
    // Clicks during the fade pass through to the screen below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SoundEffects::playRandomPopSound();
    Preferences::shared().setOnboardingDismissed(true);
    // The screen below becomes reachable, and gets focus back, at the start of the fade rather
    // than after it.
    uncoverBelow();
    if (m_focusBeforeShowing)
        m_focusBeforeShowing->setFocus(Qt::OtherFocusReason);
    QAbstractAnimation *fadeOut = ViewAnimations::fade(this, 1, 0, closingMs);
    setRunningTransition(fadeOut);
    // Only after the fade: hide, tell listeners, then delete.
    connect(fadeOut, &QAbstractAnimation::finished, this, [this] {
        QWidget::hide();
        Q_EMIT removed();
        deleteLater();
    });
}

void AlertOnboarding::focusFirstControl()
{
    setFocus(Qt::OtherFocusReason);
}

void AlertOnboarding::keyPressEvent(QKeyEvent *event)
{
    // While closing, or before the pager exists, keys go to the base class.
    if (m_closing || !m_container) {
        StoryViewController::keyPressEvent(event);
        return;
    }
    // The arrow pointing the way the text reads turns to the next page.
    const int nextArrow = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int previousArrow = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int key = event->key();
    if (key == previousArrow || key == Qt::Key_PageUp) {
        m_container->showPreviousPage();
        return;
    }
    if (key == nextArrow || key == Qt::Key_PageDown) {
        m_container->showNextPage();
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        hideAlert();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // animateClick() shows the button pressed and emits clicked, so Enter and Space take the
        // same path as a tap.
        m_buttonBottom->animateClick();
        break;
    default:
        StoryViewController::keyPressEvent(event);
    }
}

bool AlertOnboarding::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed, never consumed.
    if (watched == m_root && event->type() == QEvent::Resize)
        onOrientationChange();
    return StoryViewController::eventFilter(watched, event);
}

void AlertOnboarding::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black at half opacity dims the whole screen; the card's rounded body is then filled on top
    // of it, under the card's widgets.
    painter.fillRect(rect(), kOnboardingBackdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(m_card->geometry()), cornerRadius, cornerRadius);
    painter.fillPath(card, m_configuration.colorForAlertViewBackground);
}
