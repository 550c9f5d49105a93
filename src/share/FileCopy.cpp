/*
 * Copies a file by reading it in 1 MiB chunks into a temporary file made by AtomicFile beside the
 * target. The bytes are flushed and synced, and only then is the temporary renamed over the
 * target. Every failing step returns false, with a translated reason if a reason pointer was
 * given. The temporary file is removed whenever the copy does not complete.
 */
#include "share/FileCopy.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace {
// A bounded read, so memory stays at one chunk whatever the file's size.
constexpr qint64 kCopyChunk = 1 << 20;

bool fileCopyFail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

QString fileCopyText(const char *text)
{
    return QCoreApplication::translate("FileCopy", text);
}

bool fileCopyBytes(QFile &from, QFile &to, QString *reason)
{
    QByteArray chunk;
    // read returns empty both at the end of the file and on an error; the error check after the
    // loop tells the two apart.
    while (!(chunk = from.read(kCopyChunk)).isEmpty()) {
        if (to.write(chunk) != chunk.size())
            return fileCopyFail(reason, fileCopyText("The copy could not be written (%1).").arg(to.errorString()));
    }
    if (from.error() != QFileDevice::NoError)
        return fileCopyFail(reason, fileCopyText("The file could not be read (%1).").arg(from.errorString()));
    // flush empties Qt's buffer, and fsync puts the bytes on disk before the rename, so the target
    // never appears renamed but incomplete.
    if (!to.flush() || ::fsync(to.handle()) != 0)
        return fileCopyFail(reason, fileCopyText("The copy could not be written (%1).").arg(to.errorString()));
    return true;
}
} // namespace

bool FileCopy::copy(const QString &source, const QString &target, QString *reason)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return fileCopyFail(reason, fileCopyText("The file could not be read (%1).").arg(from.errorString()));
    QString error;
    const QString temporary = AtomicFile::createTemporaryFor(target, &error);
    if (temporary.isEmpty())
        return fileCopyFail(reason, fileCopyText("The folder cannot be written to (%1).").arg(error));
    QFile to(temporary);
    bool copied = to.open(QIODevice::WriteOnly) && fileCopyBytes(from, to, reason);
    // If opening the temporary failed, fileCopyBytes never ran and left no reason, so the open
    // error is given instead.
    if (!copied && reason && reason->isEmpty())
        *reason = fileCopyText("The copy could not be written (%1).").arg(to.errorString());
    // Closed before the rename, and before the remove on failure.
    to.close();
    if (copied && !AtomicFile::rename(temporary, target, &error)) {
        copied = fileCopyFail(reason, fileCopyText("The copy could not be put in place (%1).").arg(error));
    }
    if (!copied)
        QFile::remove(temporary);
    return copied;
}
