#pragma once

class QWidget;

// Widgets a screen reader must not list although they are on the display:
// the full-screen layer behind a panel that closes it when tapped (Esc closes
// the panel from the keyboard). They report themselves as not showing.
class ScreenReaderHiding
{
public:
    static void hide(QWidget *widget);
    static bool isHidden(const QWidget *widget);
};
