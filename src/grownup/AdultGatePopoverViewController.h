#pragma once

#include "grownup/SwipeGestureRecognizer.h"
#include "shell/StoryPopupViewController.h"

#include <QPointer>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRandomGenerator;

// The adult gate: asks for a two-finger swipe in a direction named on
// screen, drawn at random each time the gate shows. Without a touch screen a
// grown-up types the digits spelled out below it (a fresh number after every
// wrong answer), which a child who cannot read yet does not pass by chance.
//
// The gate only reports: true once passed, false when closed (its close
// button, Esc, a tap outside). It never closes itself; the presenter's
// completion handler does. Without a completion handler the gestures and
// buttons do nothing. The hidden pass button exists only when the program
// was started with "testMode".
class AdultGatePopoverViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    using CompletionHandler = std::function<void(bool passed)>;

    static constexpr int digitsToType = 4;

    static AdultGatePopoverViewController *viewControllerItself();

    void setCompletionHandler(const CompletionHandler &handler) { m_completionHandler = handler; }

    SwipeGestureRecognizer *swipeRecognizer() const { return m_swipeRecognizer; }
    // The digits the keyboard challenge asks for now.
    QString typedChallengeAnswer() const { return m_typedAnswer; }

    void swipeRecognizedWithRecognizer(SwipeGestureRecognizer *recognizer);
    void cheatDismiss();
    void closeActionWithSender(QObject *sender);
    // Esc and a tap outside close the gate unpassed.
    void closePopup() override;

    // The source of the challenges' random draws; null for the system's.
    static void setRandomGenerator(QRandomGenerator *generator);
    static bool launchedInTestMode();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void focusFirstControl() override;

private:
    void viewWillAppear();
    void showSwipeChallenge(SwipeGestureRecognizer::Direction direction);
    void newTypedChallenge(bool afterWrongAnswer);
    void checkTypedAnswer();
    void tappedAt(QPointF position);
    void report(bool passed);
    static QRandomGenerator &random();

    QPointer<QLabel> m_headerLabel;
    QPointer<QWidget> m_titleLabelView;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_keyboardLabel;
    QPointer<QLineEdit> m_answerField;
    QPointer<QAbstractButton> m_hiddenDismissButton;
    QPointer<SwipeGestureRecognizer> m_swipeRecognizer;
    CompletionHandler m_completionHandler;
    QString m_typedAnswer;
    bool m_reported = false;
};
