#pragma once

#include <QUrl>

class StoryViewController;

// Opens a web address in the desktop's browser for a grown-up: only after the
// adult gate (while it is switched on), and only an address the settings
// accepted. Logs "Open <address>: true|false" with the desktop's answer.
class ExternalLink
{
public:
    static void openBehindGate(StoryViewController *presenter, const QUrl &address);
    // Without the gate, for a grown-up already past it.
    static bool open(const QUrl &address);
};
