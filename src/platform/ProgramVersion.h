#pragma once

#include <QString>

// The program's version as the build names it ("0.1.0"), for what the
// program writes into the files it makes.
namespace ProgramVersion {

QString text();

} // namespace ProgramVersion
