/*
 * Finds the top-level desktop window that displays a widget. If the widget's window is embedded in
 * a graphics scene, it steps to the window of the scene's first view, repeating for nested scenes.
 * It stops at a scene with no views and returns null for a null widget.
 */
#include "shell/DesktopWindow.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

QWidget *DesktopWindow::of(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    while (window && window->graphicsProxyWidget()) {
        const QList<QGraphicsView *> views = window->graphicsProxyWidget()->scene()->views();
        if (views.isEmpty())
            break;
        window = views.first()->window();
    }
    return window;
}
