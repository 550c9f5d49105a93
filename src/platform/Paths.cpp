/*
 * Resolves the documents and temporary folders. A folder set in code wins, then an environment
 * variable, then the platform default. The overrides are function-local statics, so setting an
 * empty string brings back the fallback chain. isSafeComponent vets a single name before it is
 * joined to a folder.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString &documentsOverride()
{
    static QString folder;
    return folder;
}

QString &temporaryOverride()
{
    static QString folder;
    return folder;
}
} // namespace

namespace Paths {

QString bundleIdentifier()
{
    return QStringLiteral("org.fablewick.Fablewick");
}

QString documentsFolder()
{
    if (!documentsOverride().isEmpty())
        return documentsOverride();
    // Documents go under the Documents subfolder of FABLEWICK_HOME. cleanPath drops duplicate
    // slashes and "." or ".." segments.
    const QString home = qEnvironmentVariable("FABLEWICK_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home + QStringLiteral("/Documents"));
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // writableLocation returns empty when no location is known, so a folder is then built from the
    // home folder and the bundle identifier.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share/") + bundleIdentifier();
    return QDir::cleanPath(base + QStringLiteral("/Documents"));
}

QString temporaryFolder()
{
    if (!temporaryOverride().isEmpty())
        return temporaryOverride();
    const QString tmp = qEnvironmentVariable("FABLEWICK_TMP");
    return QDir::cleanPath(tmp.isEmpty() ? QDir::tempPath() : tmp);
}

void setDocumentsFolder(const QString &folder)
{
    documentsOverride() = folder;
}

void setTemporaryFolder(const QString &folder)
{
    temporaryOverride() = folder;
}

bool isSafeComponent(const QString &name)
{
    // "." and ".." would name the folder itself or its parent instead of an entry in it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(u'\0'));
}

} // namespace Paths
