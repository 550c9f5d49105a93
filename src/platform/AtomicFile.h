#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Replaces a file in one piece. The bytes go to a temporary file beside it;
// every write, the close and the sync to disk are checked, and only then is
// the temporary file renamed over the old one. On any failure (a full disk, a
// file-size limit, a read-only folder) the previous file stays byte for byte,
// the temporary file is removed and the answer is false with the reason in
// errorString when given. Bytes equal to the file already on disk are not
// written again, so reading the store never writes it.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes, QString *errorString = nullptr);
// The picture encoded in memory (PNG, JPEG, ...) and written as above; a null
// picture is a failure.
bool writeImage(const QString &path, const QImage &image, const char *format, QString *errorString = nullptr);

} // namespace AtomicFile
