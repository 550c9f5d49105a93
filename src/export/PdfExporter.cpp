#include "export/PdfExporter.h"

#include "export/ExportSource.h"
#include "export/FrameWorker.h"
#include "export/OpaquePicture.h"
#include "platform/Logging.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int kPointsPerInch = 72;
} // namespace

bool PdfExporter::exportPdf(ExportSource &source, QSize frameSize, const QString &path,
                            const ExportProgress &progress)
{
    QPdfWriter writer(path);
    writer.setResolution(kPointsPerInch);
    writer.setCreator(QString());
    writer.setPageSize(QPageSize(frameSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&writer)) {
        qCWarning(lcExport) << "cannot create the PDF file";
        return false;
    }
    const int total = source.pageCount() + 1;
    {
        // Only the worker paints until it has finished.
        FrameWorker pages([&](int index, const QImage &frame) {
            if (index > 0)
                writer.newPage();
            // Opaque pixels are embedded as JPEG; pixels with an alpha
            // channel would add a deflated mask to every page.
            const QImage picture = opaquePicture(frame);
            if (!picture.isNull())
                painter.drawImage(QRect(QPoint(0, 0), frameSize), picture);
        });
        for (int index = 0; index < total; ++index) {
            pages.add(index, source.pendingFrame(index, frameSize));
            if (progress && index + 1 < total)
                progress(index + 1, total);
        }
    }
    const bool written = painter.end();
    if (progress)
        progress(total, total);
    return written;
}
