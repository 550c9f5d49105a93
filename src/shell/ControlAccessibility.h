#pragma once

class QWidget;

// What screen readers and switch access are told about our controls beyond
// what Qt tells: a control or label that lies outside the part of its scroll
// area or pager in view is not showing (a colour swatch scrolled away, a tool
// page not shown, a row below the list's end), a button partly in view is
// where that part is, and some widgets are never listed although they are on the
// display (the full-screen layer behind a panel that closes it when tapped;
// Esc closes the panel from the keyboard).
class ControlAccessibility
{
public:
    // Once per program, before the first window shows.
    static void install();
    static void hideFromScreenReaders(QWidget *widget);
    static bool isHiddenFromScreenReaders(const QWidget *widget);
};
