/*
 * Loads icons/<name>.svg from the resources, or returns a null QIcon when that file is absent.
 */
#include "share/ShareIcon.h"

#include "shell/Resources.h"

#include <QFileInfo>

QIcon ShareIcon::named(const QString &name)
{
    const QString path = Resources::folder() + QStringLiteral("/icons/") + name + QStringLiteral(".svg");
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}
