#include "export/PdfExporter.h"

#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/ExportRun.h"
#include "export/PdfDocumentInfo.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int kPointsPerInch = 72;

QString failureBecause(const QFile &file)
{
    return QCoreApplication::translate("PdfExporter", "The PDF file could not be written (%1).").arg(file.errorString());
}
} // namespace

bool PdfExporter::exportPdf(ExportSource &source, QSize frameSize, const QString &path, const PdfDocumentInfo &info,
                            ExportRun &run)
{
    const QString failure = QCoreApplication::translate("PdfExporter", "The PDF file could not be written.");
    // The writer does not tell failed writes; the file it writes to does.
    // It is read back too, to add the author the writer cannot write.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        run.fail(failureBecause(file));
        return false;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kPointsPerInch);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setPageSize(QPageSize(frameSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&writer)) {
        run.fail(failure);
        return false;
    }
    // The frames are opaque, so their pixels are embedded as JPEG; pixels
    // with an alpha channel would add a deflated mask to every page.
    const bool finished = FrameWorker::forEachFrame(source, frameSize, run, [&](int index, const QImage &frame) {
        if (index > 0)
            writer.newPage();
        if (!frame.isNull())
            painter.drawImage(QRect(QPoint(0, 0), frameSize), frame);
    });
    const bool written = painter.end() && info.appendTo(file) && file.flush() && file.error() == QFileDevice::NoError;
    if (!finished)
        return false;
    if (!written) {
        run.fail(file.error() == QFileDevice::NoError ? failure : failureBecause(file));
        return false;
    }
    run.reportProgress(source.pageCount() + 1, source.pageCount() + 1);
    return true;
}
