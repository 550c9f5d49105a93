#pragma once

class QWidget;

// Screens whose controls are placed by position (as most layouts place them)
// are mirrored for a right-to-left language, as Qt's own layouts mirror
// theirs: every control placed by position moves to the mirror place in its
// container. What the controls draw is not mirrored: a page, a picture or a
// sticker keeps its sides. Controls placed by a Qt layout are left to it.
class LayoutMirror
{
public:
    // Mirrors the view's controls when the view is laid out right to left;
    // once per view (a control loaded from a layout of its own is mirrored
    // by its own loading).
    static void mirrorIfRightToLeft(QWidget *view);

private:
    static void mirrorChildren(QWidget *container);
    static bool placedByPosition(const QWidget *child);
};
