#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QTouchEvent;

// Recognises a swipe made with a set number of fingers in one direction on a
// view. Added to a view, it watches the touches that start anywhere in it
// except on a control (a button or a text field keeps its own taps). A touch
// sequence is a swipe when exactly the required number of fingers took part
// and every one of them travelled at least minimumDistance points along the
// direction, mostly straight. On the last finger's lift the state becomes
// Ended and recognized() is emitted; anything else does nothing, and the next
// touch starts afresh. A one-finger touch that hardly moved is reported as a
// tap instead.
class SwipeGestureRecognizer : public QObject
{
    Q_OBJECT
public:
    // The direction values of the platform's swipe recognizer.
    enum Direction { Right = 1, Left = 2, Up = 4, Down = 8 };
    enum class State { Possible = 0, Ended = 3, Failed = 5 };

    static constexpr qreal minimumDistance = 60;
    static constexpr qreal tapSlop = 10;

    explicit SwipeGestureRecognizer(QWidget *view);
    ~SwipeGestureRecognizer() override;

    QWidget *view() const { return m_view; }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = touches; }
    State state() const { return m_state; }

Q_SIGNALS:
    void recognized(SwipeGestureRecognizer *recognizer);
    // A one-finger tap at that point of the view.
    void tapped(QPointF position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Track {
        QPointF start;
        QPointF last;
    };

    bool startsOnControl(const QTouchEvent &event) const;
    void follow(const QTouchEvent &event);
    void finish();
    bool isTap() const;
    bool travelledInDirection(const Track &track) const;

    QPointer<QWidget> m_view;
    Direction m_direction = Right;
    int m_touchesRequired = 1;
    State m_state = State::Possible;
    QHash<int, Track> m_tracks;
    qsizetype m_mostFingers = 0;
};
