#pragma once

#include <QString>

// Where the application keeps its files. FABLEWICK_HOME (documents folder is
// $FABLEWICK_HOME/Documents) and FABLEWICK_TMP override the defaults; code
// and tests can also set the folders directly.
namespace Paths {

QString bundleIdentifier(); // "org.fablewick.Fablewick"
QString documentsFolder();
QString temporaryFolder();

// Explicit folders win over the environment; an empty string restores the default.
void setDocumentsFolder(const QString &folder);
void setTemporaryFolder(const QString &folder);

// A single folder or file name that cannot leave the folder it is joined to:
// not empty, not "." or "..", no path separator, no NUL.
bool isSafeComponent(const QString &name);

} // namespace Paths
