/*
 * Gives screen readers and switch access custom accessibility interfaces for some widgets through
 * a factory that install() registers with Qt once. For each widget, the factory checks the
 * hidden-from-screen-readers property first, then whether the widget is a FeedbackButton or
 * ColorButton, then whether it is a QLabel. Anything else gets nullptr, so Qt builds its usual
 * interface. Labels and buttons share one out-of-view test, so a widget clipped away by its scroll
 * area or pager reads as invisible and offscreen.
 */
#include "shell/ControlAccessibility.h"

#include "shell/ColorButton.h"
#include "shell/FeedbackButton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {
// Dynamic property name that hideFromScreenReaders sets and the factory reads. An unset property
// reads as false.
constexpr char kHiddenProperty[] = "fablewickHiddenFromScreenReaders";

// Reports the widget as invisible, offscreen and not focusable, whatever its real state, so screen
// readers and switch access skip it.
class HiddenWidgetAccessible : public QAccessibleWidget
{
public:
    explicit HiddenWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.offscreen = true;
        state.focusable = false;
        return state;
    }
};

// Whether the widget is on the display but wholly outside the part of its
// scroll area or pager in view.
bool scrolledOutOfView(const QWidget *widget)
{
    // Catches only widgets that are shown but fully clipped by their ancestors. A hidden widget
    // (isVisible false) is not flagged here.
    return widget->isVisible() && widget->visibleRegion().isEmpty();
}

void markOutOfView(const QWidget *widget, QAccessible::State &state)
{
    if (scrolledOutOfView(widget)) {
        state.invisible = true;
        state.offscreen = true;
    }
}

// A label: not showing while its scroll area has it out of view.
class OwnLabelAccessible : public QAccessibleWidget
{
public:
    explicit OwnLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        QString said = QAccessibleWidget::text(kind);
        // Falls back to the label's own text only for the Name, and only when the base interface
        // has nothing (for example, no accessibleName is set).
        if (said.isEmpty() && kind == QAccessible::Name)
            said = static_cast<QLabel *>(widget())->text();
        return said;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markOutOfView(widget(), state);
        return state;
    }
};

// One of our buttons: pressed like any button, not showing while its scroll
// area or pager has it out of view, and, when partly in view, placed where
// that part is, so that a switch pressing its middle reaches it.
class OwnButtonAccessible : public QAccessibleWidget
{
public:
    explicit OwnButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    // Example: a 100×40 button with its top 30 px scrolled off has a visible bounding rect of
    // (0,30,100,10). The reported rect is that 100×10 strip in global coordinates, so its middle
    // lies on the part in view. A hidden button, or one wholly out of view, keeps its whole rect.
    QRect rect() const override
    {
        const QRect whole = QAccessibleWidget::rect();
        if (!button()->isVisible() || scrolledOutOfView(button()))
            return whole;
        const QRect inView = button()->visibleRegion().boundingRect();
        return QRect(button()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QString text(QAccessible::Text kind) const override
    {
        QString said = QAccessibleWidget::text(kind);
        if (said.isEmpty() && kind == QAccessible::Name)
            said = button()->text();
        return said;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Checkable, checked and pressed are taken from the button itself, so a ColorButton or
        // toggle reports its real state.
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        markOutOfView(button(), state);
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first, and only while the button is enabled. doAction applies the same
        // condition.
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// The order matters: the hidden property wins over the button and label cases. A hidden label or
// button is therefore never listed.
QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (ControlAccessibility::isHiddenFromScreenReaders(widget))
        return new HiddenWidgetAccessible(widget);
    if (qobject_cast<FeedbackButton *>(widget) || qobject_cast<ColorButton *>(widget))
        return new OwnButtonAccessible(static_cast<QAbstractButton *>(widget));
    if (auto *label = qobject_cast<QLabel *>(widget))
        return new OwnLabelAccessible(label);
    return nullptr;
}
} // namespace

void ControlAccessibility::install()
{
    // The function-local static runs its initializer once, so repeated install() calls, including
    // those from hideFromScreenReaders, register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ControlAccessibility::hideFromScreenReaders(QWidget *widget)
{
    // Installs the factory first, so hiding works even if install() has not yet been called.
    install();
    widget->setProperty(kHiddenProperty, true);
}

bool ControlAccessibility::isHiddenFromScreenReaders(const QWidget *widget)
{
    return widget->property(kHiddenProperty).toBool();
}
