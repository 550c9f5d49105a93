/*
 * Runs the grown-up check popover: a randomly chosen two-finger swipe direction, and, as a
 * keyboard alternative, a spelled-out digit sequence to type and confirm with Enter. viewDidLoad
 * binds the outlets and sets the first typed challenge. Each non-spontaneous show builds a fresh
 * swipe recognizer with a new direction. A swipe, a correct answer, the test-mode button, the
 * close button and closePopup all end in report, which calls the completion handler at most once.
 * Randomness comes from the global generator unless setRandomGenerator has installed another one,
 * which then serves every instance.
 */
#include "grownup/AdultGatePopoverViewController.h"

#include "grownup/SwipeChallengeText.h"
#include "platform/DeviceProfile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace {
// Null means random() uses QRandomGenerator::global().
QRandomGenerator *g_randomGenerator = nullptr;

struct Challenge {
    SwipeGestureRecognizer::Direction direction;
    const char *word;
};

// Indexed by the two lowest bits of a random number.
constexpr Challenge kChallenges[] = {
    {SwipeGestureRecognizer::Right, QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "Right")},
    {SwipeGestureRecognizer::Left, QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "Left")},
    {SwipeGestureRecognizer::Up, QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "Up")},
    {SwipeGestureRecognizer::Down, QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "Down")},
};

// Indexed by digit 0–9. The words are only marked for translation here and are translated with
// tr() where they are used.
constexpr const char *kDigitWords[] = {
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "zero"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "one"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "two"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "three"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "four"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "five"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "six"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "seven"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "eight"),
    QT_TRANSLATE_NOOP("AdultGatePopoverViewController", "nine"),
};
} // namespace

AdultGatePopoverViewController *AdultGatePopoverViewController::viewControllerItself()
{
    return fromLayout<AdultGatePopoverViewController>();
}

void AdultGatePopoverViewController::setRandomGenerator(QRandomGenerator *generator)
{
    g_randomGenerator = generator;
}

QRandomGenerator &AdultGatePopoverViewController::random()
{
    return g_randomGenerator ? *g_randomGenerator : *QRandomGenerator::global();
}

bool AdultGatePopoverViewController::launchedInTestMode()
{
    // Only an argument that is exactly "testMode" counts.
    return QCoreApplication::arguments().contains(QLatin1String("testMode"));
}

void AdultGatePopoverViewController::viewDidLoad()
{
    StoryPopupViewController::viewDidLoad();
    setAccessibleName(tr("Grown-up check"));
    m_headerLabel = outlet<QLabel>(QStringLiteral("headerLabel"));
    m_titleLabelView = outlet<QWidget>(QStringLiteral("titleLabelView"));
    m_titleLabel = outlet<QLabel>(QStringLiteral("titleLabel"));
    m_keyboardLabel = outlet<QLabel>(QStringLiteral("keyboardLabel"));
    m_answerField = outlet<QLineEdit>(QStringLiteral("answerField"));
    m_hiddenDismissButton = outlet<QAbstractButton>(QStringLiteral("hiddenDismissButton"));

    if (m_headerLabel)
        m_headerLabel->setText(tr("Grown-up check!"));
    if (m_titleLabel) {
        m_titleLabel->setTextFormat(Qt::RichText);
        m_titleLabel->setFont(SwipeChallengeText::sentenceFont());
    }
    if (auto *close = outlet<QAbstractButton>(QStringLiteral("btnClose")))
        connect(close, &QAbstractButton::clicked, this, [this, close] { closeActionWithSender(close); });
    if (m_hiddenDismissButton) {
        // Without "testMode" the button does not exist at all: hidden is not enough, since the
        // accessibility bus can still press a hidden button.
        if (launchedInTestMode())
            connect(m_hiddenDismissButton, &QAbstractButton::clicked, this, &AdultGatePopoverViewController::cheatDismiss);
        else
            delete m_hiddenDismissButton.data();
    }
    if (m_answerField) {
        // The length limit and the validator both hold input to digitsToType digits. The validator
        // accepts partial input, and the answer is checked only when Enter is pressed.
        m_answerField->setMaxLength(digitsToType);
        m_answerField->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitsToType)), m_answerField));
        connect(m_answerField, &QLineEdit::returnPressed, this, &AdultGatePopoverViewController::checkTypedAnswer);
    }
    // The first challenge uses the neutral wording; later wrong answers switch to "Not quite".
    newTypedChallenge(false);
}

void AdultGatePopoverViewController::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar keeps the challenge it showed.
    if (!event->spontaneous())
        viewWillAppear();
    StoryPopupViewController::showEvent(event);
}

void AdultGatePopoverViewController::viewWillAppear()
{
    // In the scaled application window the screens sit in a graphics proxy, which hands
    // touches on only when it accepts them itself.
    if (QGraphicsProxyWidget *proxy = window()->graphicsProxyWidget())
        proxy->setAcceptTouchEvents(true);
    // The old recognizer is deleted first, so only the current challenge's direction can pass.
    delete m_swipeRecognizer.data();
    m_swipeRecognizer = new SwipeGestureRecognizer(this);
    m_swipeRecognizer->setNumberOfTouchesRequired(2);
    connect(m_swipeRecognizer, &SwipeGestureRecognizer::recognized, this,
            &AdultGatePopoverViewController::swipeRecognizedWithRecognizer);
    connect(m_swipeRecognizer, &SwipeGestureRecognizer::tapped, this, &AdultGatePopoverViewController::tappedAt);
    // Masking with 3 selects one of the four entries. A random 6 gives 6 & 3 = 2, which is Up.
    const Challenge &challenge = kChallenges[random().generate() & 3U];
    m_swipeRecognizer->setDirection(challenge.direction);
    if (m_titleLabel) {
        const QString sentence = tr("Swipe _##_ with two fingers to continue.");
        const QString word = tr(challenge.word);
        m_titleLabel->setText(SwipeChallengeText::richText(sentence, word, DeviceProfile::current().scale()));
        // The accessible name gets the plain sentence, since the label itself shows rich text.
        m_titleLabel->setAccessibleName(SwipeChallengeText::plainText(sentence, word));
    }
}

void AdultGatePopoverViewController::focusFirstControl()
{
    if (m_answerField)
        m_answerField->setFocus(Qt::OtherFocusReason);
    else
        StoryPopupViewController::focusFirstControl();
}

void AdultGatePopoverViewController::newTypedChallenge(bool afterWrongAnswer)
{
    m_typedAnswer.clear();
    QStringList words;
    for (int i = 0; i < digitsToType; ++i) {
        // bounded(10) yields 0–9. The typed answer and the spoken words are built in the same
        // order, so 4, 0, 7 expects "407".
        const int digit = int(random().bounded(10));
        m_typedAnswer += QChar(u'0' + digit);
        words << tr(kDigitWords[digit]);
    }
    const QString spelled = QLocale().createSeparatedList(words);
    const QString instruction = afterWrongAnswer
                                    ? tr("Not quite. Type the digits %1, then press Enter.").arg(spelled)
                                    : tr("No touch screen? Type the digits %1, then press Enter.").arg(spelled);
    if (m_keyboardLabel)
        m_keyboardLabel->setText(instruction);
    if (m_answerField) {
        m_answerField->clear();
        m_answerField->setAccessibleDescription(instruction);
    }
}

void AdultGatePopoverViewController::checkTypedAnswer()
{
    // Enter does nothing once there is no handler. A wrong answer replaces the digits rather than
    // allowing another try at the same ones.
    if (!m_answerField || !m_completionHandler)
        return;
    if (m_answerField->text() == m_typedAnswer)
        report(true);
    else
        newTypedChallenge(true);
}

void AdultGatePopoverViewController::swipeRecognizedWithRecognizer(SwipeGestureRecognizer *recognizer)
{
    // Only a gesture that has ended counts as a pass.
    if (recognizer->state() == SwipeGestureRecognizer::State::Ended)
        report(true);
}

void AdultGatePopoverViewController::cheatDismiss()
{
    report(true);
}

void AdultGatePopoverViewController::closeActionWithSender(QObject *)
{
    report(false);
}

void AdultGatePopoverViewController::closePopup()
{
    // While a handler is waiting, closing reports a failure and leaves the dismissal to that
    // handler.
    if (m_completionHandler)
        report(false);
    else
        StoryPopupViewController::closePopup();
}

void AdultGatePopoverViewController::tappedAt(QPointF position)
{
    QWidget *content = contentView();
    // The tap is mapped into the content's parent, because geometry() is in parent coordinates. A
    // tap outside the content goes to the background button's handler.
    if (content && !content->geometry().contains(content->parentWidget()->mapFrom(this, position.toPoint())))
        onHiddenWith_sender(backgroundButton());
}

void AdultGatePopoverViewController::report(bool passed)
{
    // m_reported stops a second outcome, such as a swipe after a correct Enter, from calling the
    // handler again.
    if (!m_completionHandler || m_reported)
        return;
    m_reported = true;
    m_completionHandler(passed);
}
