#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Replaces a file in one piece. The bytes go to a temporary file beside it;
// every write, the close and the sync to disk are checked, and only then is
// the temporary file renamed over the old one and the folder synced, so the
// new name survives a power cut. On any failure (a full disk, a file-size
// limit, a read-only folder) the previous file stays byte for byte, the
// temporary file is removed and the answer is false with the reason in
// errorString when given. Bytes equal to the file already on disk are not
// written again, so reading the store never writes it.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *errorString = nullptr);
// The picture encoded in memory (PNG, JPEG, ...) and written as above; a null
// picture is a failure.
bool writeImage(const QString &path, const QImage &image, const char *format, QString *errorString = nullptr);

// Temporary files are named "." + the file's name + ".saving-" + six random
// characters. A process that dies while writing leaves one behind; nothing
// else is named so, which lets a sweep remove exactly these.
bool isTemporaryName(const QString &fileName);
// Creates a new, empty temporary file beside path with the permissions the
// file at path has (or the usual ones); its name, or empty with the reason.
QString createTemporaryFor(const QString &path, QString *errorString = nullptr);

// Renames a file or folder, then syncs the folder that holds the new name
// (and the old one's, when they differ) so that a power cut cannot undo it.
bool rename(const QString &from, const QString &to, QString *errorString = nullptr);
// Flushes a folder's entries to the disk.
bool syncFolder(const QString &folder);

} // namespace AtomicFile
