#include "shell/ControlAccessibility.h"

#include "shell/ColorButton.h"
#include "shell/FeedbackButton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
constexpr char kHiddenProperty[] = "fablewickHiddenFromScreenReaders";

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

// One of our buttons: pressed like any button, and not showing while its
// scroll area or pager has it out of view.
class OwnButtonAccessible : public QAccessibleWidget
{
public:
    explicit OwnButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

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
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (button()->isVisible() && button()->visibleRegion().isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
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

QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (ControlAccessibility::isHiddenFromScreenReaders(widget))
        return new HiddenWidgetAccessible(widget);
    if (qobject_cast<FeedbackButton *>(widget) || qobject_cast<ColorButton *>(widget))
        return new OwnButtonAccessible(static_cast<QAbstractButton *>(widget));
    return nullptr;
}
} // namespace

void ControlAccessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ControlAccessibility::hideFromScreenReaders(QWidget *widget)
{
    install();
    widget->setProperty(kHiddenProperty, true);
}

bool ControlAccessibility::isHiddenFromScreenReaders(const QWidget *widget)
{
    return widget->property(kHiddenProperty).toBool();
}
