#pragma once

#include <QString>

// Whether the Qt platform the program is about to use has a display to
// draw on, asked before the application object exists: Qt aborts the
// process when it cannot connect to one.
namespace DisplayCheck {

bool displayAvailable();
QString missingDisplayMessage();

} // namespace DisplayCheck
