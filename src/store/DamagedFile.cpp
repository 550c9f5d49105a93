#include "store/DamagedFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// The aside name shares the file's bytes: the store replaces files by
// renaming a new one over them, so the old bytes stay with the aside name.
// Where links are not possible the bytes are copied.
bool linkOrCopy(const QString &path, const QString &aside, QString *errorString)
{
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    const int linkError = errno;
    if (QFile::copy(path, aside))
        return true;
    if (errorString) {
        *errorString = QStringLiteral("cannot keep the damaged file %1 aside: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(linkError)));
    }
    return false;
}
} // namespace

QString DamagedFile::asidePath(const QString &path, const QDateTime &time)
{
    const QString base = path + QStringLiteral(".damaged-") + time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n);
    return candidate;
}

std::optional<QString> DamagedFile::keepAside(const QString &path, QString *errorString)
{
    if (!QFileInfo::exists(path))
        return QString();
    const QString aside = asidePath(path, QDateTime::currentDateTime());
    if (!linkOrCopy(path, aside, errorString))
        return std::nullopt;
    AtomicFile::syncFolder(QFileInfo(path).path());
    return aside;
}
