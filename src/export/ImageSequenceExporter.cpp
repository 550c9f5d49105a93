#include "export/ImageSequenceExporter.h"

#include "export/ExportRules.h"
#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/OpaquePicture.h"
#include "platform/Logging.h"
#include "platform/ZipWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace {
constexpr int kHighestQuality = 100;

QByteArray jpegData(const QImage &picture)
{
    QByteArray data;
    if (picture.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kHighestQuality);
    if (!writer.write(opaquePicture(picture)))
        data.clear();
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    qCWarning(lcExport) << "error saving file:" << file.errorString();
    return false;
}
} // namespace

QString ImageSequenceExporter::pictureName(const QString &bookTitle, int index, int pageCount)
{
    if (index >= pageCount)
        return QStringLiteral("last.jpg");
    return ExportRules::fileNameComponent(bookTitle + QLatin1Char('_') + QString::number(index + 1),
                                          QStringLiteral(".jpg"));
}

bool ImageSequenceExporter::createZip(ExportSource &source, QSize frameSize, const QString &folder,
                                      const QString &bookTitle, const QString &archivePath,
                                      const ExportProgress &progress)
{
    ZipWriter archive(archivePath);
    bool archived = archive.open();
    const int total = source.pageCount() + 1;
    const int pageCount = source.pageCount();
    {
        FrameWorker pictures([&](int index, const QImage &frame) {
            const QString name = pictureName(bookTitle, index, pageCount);
            const QByteArray data = jpegData(frame);
            if (!data.isEmpty() && writeFile(folder + QLatin1Char('/') + name, data) && archived)
                archived = archive.addData(name, data, ZipWriter::Compression::Store);
        });
        for (int index = 0; index < total; ++index) {
            pictures.add(index, source.pendingFrame(index, frameSize));
            if (progress && index + 1 < total)
                progress(index + 1, total);
        }
    }
    archived = archived && archive.close();
    if (!archived)
        qCWarning(lcExport) << "cannot write the picture archive";
    if (progress)
        progress(total, total);
    return archived;
}
