#include "share/BookPrinter.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

namespace {
// The pages are pictures of about 1920 x 1080 pixels: rendering them larger
// than this adds no detail, and a sheet at 1200 dpi would take 140 million.
constexpr int kPrintMaxPixelSide = 4096;

// The largest rectangle of the page's shape inside the area, centred in it.
QRect printFittedRect(QSizeF page, const QRect &area)
{
    const QSize fitted = page.scaled(area.size(), Qt::KeepAspectRatio).toSize();
    const QPoint offset((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
    return {area.topLeft() + offset, fitted};
}

// Renders over white: the renderer leaves transparent what the page does
// not paint, and a picture without transparency prints without a mask.
QImage printRenderPage(QPdfDocument &document, int index, QSize drawnSize)
{
    const QSize size = drawnSize.boundedTo(drawnSize.scaled(kPrintMaxPixelSide, kPrintMaxPixelSide, Qt::KeepAspectRatio));
    const QImage rendered = document.render(index, size);
    if (rendered.isNull())
        return {};
    QImage opaque(rendered.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, rendered);
    return opaque;
}

QPageLayout::Orientation printOrientationFor(QSizeF page)
{
    return page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
} // namespace

BookPrinter::BookPrinter(Progress progress) : m_progress(std::move(progress)) {}

BookPrinter::Result BookPrinter::printDocument(const QString &path, QPrinter &printer)
{
    QPdfDocument document;
    const QPdfDocument::Error error = document.load(path);
    if (error == QPdfDocument::Error::FileNotFound)
        return {false, tr("The PDF book could not be found.")};
    if (error != QPdfDocument::Error::None || document.pageCount() <= 0)
        return {false, tr("The PDF book could not be read.")};

    int first = 0;
    int last = document.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = qMin(last, printer.toPage() - 1);
        if (first > last)
            return {false, tr("The book has no pages in the chosen range.")};
    }

    QPainter painter;
    const auto abandon = [&](const QString &reason) {
        printer.abort();
        painter.end();
        return Result{false, reason};
    };
    for (int index = first; index <= last; ++index) {
        if (m_cancelled)
            return abandon(QString());
        const QSizeF pageSize = document.pagePointSize(index);
        // Takes effect on the sheet begun next.
        printer.setPageOrientation(printOrientationFor(pageSize));
        const bool sheetBegun = index == first ? painter.begin(&printer) : printer.newPage();
        if (!sheetBegun)
            return abandon(tr("The printer could not be used."));
        const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
        const QRect target = printFittedRect(pageSize, area);
        const QImage picture = printRenderPage(document, index, target.size());
        if (picture.isNull())
            return abandon(tr("Page %1 of the PDF book could not be read.").arg(index + 1));
        painter.drawImage(target, picture);
        if (m_progress)
            m_progress(index - first + 1, last - first + 1);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {false, tr("The printer could not finish the book.")};
    return {true, QString()};
}
