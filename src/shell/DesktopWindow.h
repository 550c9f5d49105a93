#pragma once

class QWidget;

// The desktop's window that shows a widget. The screens live in a scaled
// scene; a dialog parented inside it would be drawn into the scene, scaled
// with the screen (too small on a phone's screen, with a title bar of Qt's
// own), instead of being a dialog of its own on the desktop.
class DesktopWindow
{
public:
    static QWidget *of(QWidget *widget);
};
