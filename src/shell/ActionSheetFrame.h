#pragma once

#include <QMargins>
#include <QRectF>

class QWidget;

// Where an action sheet sits and how it looks around its content: on a
// tablet a popover pointing at its source, leaving the screen clear; on a
// phone a panel along the bottom over a dimmed screen. Alerts and the share
// sheet build their content into the container made here.
class ActionSheetFrame
{
public:
    static constexpr int margin = 20;
    static constexpr int phoneSheetWidth = 420;

    // A popover on a tablet, a rounded panel on a phone; a child of panel.
    static QWidget *makeContainer(QWidget *panel);
    // The container's inner margins, clear of a popover's arrow.
    static QMargins contentMargins(const QWidget *container);
    // Sizes and places the container: popoverWidth wide against sourceRect
    // (screen coordinates) on a tablet; across the bottom of the screen, at
    // most phoneWidth wide, on a phone.
    static void place(QWidget *container, const QRectF &sourceRect, int popoverWidth,
                      int phoneWidth = phoneSheetWidth);
    // The height the container's layout wants at that width.
    static int heightFor(QWidget *container, int width);
    // Whether the screen under the sheet is dimmed (not under a popover).
    static bool dimsScreen();
    // The dimming of a screen under a panel.
    static void paintDimming(QWidget *panel);
};
