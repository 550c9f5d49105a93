#pragma once

#include <QString>

namespace Uuid {

// A fresh identifier: 36 characters, 8-4-4-4-12 hexadecimal digits, upper case.
QString upper();
// The same form in lower case (the device identifier).
QString lower();

} // namespace Uuid
