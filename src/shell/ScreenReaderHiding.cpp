/*
 * Marks widgets with a dynamic property and installs an accessibility factory the first time one
 * is hidden. For each marked widget, the factory gives an interface reporting it invisible,
 * offscreen and not focusable.
 */
#include "shell/ScreenReaderHiding.h"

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

QAccessibleInterface *hiddenWidgetFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && ScreenReaderHiding::isHidden(widget))
        return new HiddenWidgetAccessible(widget);
    // Returning null lets Qt fall back to its usual interface for widgets that are not marked.
    return nullptr;
}
} // namespace

void ScreenReaderHiding::hide(QWidget *widget)
{
    // The factory is installed on the first hide() only; later calls just set the property.
    static const bool installed = [] {
        QAccessible::installFactory(hiddenWidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kHiddenProperty, true);
}

bool ScreenReaderHiding::isHidden(const QWidget *widget)
{
    return widget->property(kHiddenProperty).toBool();
}
