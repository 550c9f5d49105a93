/*
 * Draws and drives the switch. Every change of the checked state sends toggled() to slideTo(),
 * which animates m_knobPosition from where the knob is to 0 or 1. Each animation value stores that
 * position and repaints. paintEvent reads the position to blend the track colour and to place the
 * knob. setCheckedWithoutAnimation skips the slide by blocking signals and setting the position
 * directly.
 */
#include "shell/ToggleSwitch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kSwitchOnColor(76, 217, 100);
const QColor kSwitchOffColor(229, 229, 234);
const QColor kSwitchFocusColor(52, 152, 219);

// Blends each channel in a straight line: share 0 gives from, share 1 gives to, and 0.5 gives the
// midpoint of each channel. Alpha is left at fromRgbF's default, opaque.
QColor switchMix(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_slide.setDuration(slideMs);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_knobPosition = value.toReal();
        update();
    });
    // Taps, keys and toggleAnimated() all change the state through setChecked, so each of them
    // reaches slideTo through this connection.
    connect(this, &QAbstractButton::toggled, this, &ToggleSwitch::slideTo);
}

void ToggleSwitch::setCheckedWithoutAnimation(bool on)
{
    // Keeps toggled() from starting a slide here, and also keeps anyone listening from hearing of
    // the change.
    const QSignalBlocker quiet(this);
    setChecked(on);
    // A slide still running would otherwise go on overwriting the position set below.
    m_slide.stop();
    m_knobPosition = on ? 1 : 0;
    update();
}

void ToggleSwitch::toggleAnimated()
{
    setChecked(!isChecked());
}

QSize ToggleSwitch::sizeHint() const
{
    return {58, 34};
}

void ToggleSwitch::slideTo(bool on)
{
    m_slide.stop();
    // Starting from the knob's present position, not from 0 or 1, lets a second toggle in
    // mid-slide turn the knob back from where it is.
    m_slide.setStartValue(m_knobPosition);
    m_slide.setEndValue(on ? 1.0 : 0.0);
    m_slide.start();
}

bool ToggleSwitch::hitButton(const QPoint &position) const
{
    // The whole widget takes presses, not only the knob or the track.
    return rect().contains(position);
}

void ToggleSwitch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() flips the checkable button and emits clicked(), as Space already does in the
        // base class.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = track.height() / 2;
    QColor fill = switchMix(kSwitchOffColor, kSwitchOnColor, m_knobPosition);
    if (!isEnabled())
        fill.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    if (hasFocus()) {
        painter.setPen(QPen(kSwitchFocusColor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius + 1, radius + 1);
    }
    // With the 58x34 size hint, the track is 54x30 and the knob 26. travel is 54-26-4=24, so the
    // knob's left edge runs from track.left()+2 when off to +26 when on.
    const qreal knobSize = track.height() - 4;
    const qreal travel = track.width() - knobSize - 4;
    const QRectF knob(track.left() + 2 + travel * m_knobPosition, track.top() + 2, knobSize, knobSize);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}
