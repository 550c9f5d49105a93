/*
 * Encodes each frame as a JPEG at quality 100, saves it into the folder and stores the same bytes
 * uncompressed in a zip archive. FrameWorker hands the frames over in order on the calling thread,
 * so files and archive entries follow page order.
 */
#include "export/ImageSequenceExporter.h"

#include "export/ExportRules.h"
#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/ExportRun.h"
#include "platform/Logging.h"
#include "platform/ZipWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>

namespace {
constexpr int kHighestQuality = 100;

QByteArray jpegData(const QImage &picture)
{
    QByteArray data;
    // A null picture, or one the writer rejects, yields empty data, and the caller then skips it.
    if (picture.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kHighestQuality);
    if (!writer.write(picture))
        data.clear();
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial picture.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    qCWarning(lcExport) << "error saving file:" << file.errorString();
    return false;
}
} // namespace

QString ImageSequenceExporter::pictureName(const QString &bookTitle, int index, int pageCount)
{
    // Any index from pageCount on is the back page. With 3 pages, indexes 0 to 2 give
    // "<title>_1.jpg" to "<title>_3.jpg", and 3 gives "last.jpg".
    if (index >= pageCount)
        return QStringLiteral("last.jpg");
    return ExportRules::fileNameComponent(bookTitle + QLatin1Char('_') + QString::number(index + 1),
                                          QStringLiteral(".jpg"));
}

bool ImageSequenceExporter::createZip(ExportSource &source, QSize frameSize, const QString &folder,
                                      const QString &bookTitle, const QString &archivePath, ExportRun &run)
{
    ZipWriter archive(archivePath);
    bool archived = archive.open();
    const int pageCount = source.pageCount();
    const bool finished = FrameWorker::forEachFrame(source, frameSize, run, [&](int index, const QImage &frame) {
        const QString name = pictureName(bookTitle, index, pageCount);
        const QByteArray data = jpegData(frame);
        // A picture that cannot be encoded or saved is left out of both the folder and the archive
        // without marking the archive failed. After one failed addData, no further entries are
        // added.
        if (!data.isEmpty() && writeFile(folder + QLatin1Char('/') + name, data) && archived)
            archived = archive.addData(name, data, ZipWriter::Compression::Store);
    });
    // Closing happens even after a cancel, and a failed close also counts as an archive failure.
    archived = archive.close() && archived;
    if (!finished)
        return false;
    if (!archived) {
        qCWarning(lcExport) << "cannot write the picture archive:" << archive.errorString();
        run.fail(QCoreApplication::translate("ImageSequenceExporter", "The picture archive could not be written."));
        return false;
    }
    // Reports the last step only after the archive is closed, as ExportProgress requires.
    run.reportProgress(pageCount + 1, pageCount + 1);
    return true;
}
