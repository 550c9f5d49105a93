/*
 * Turns a book into an EPUB archive. describeBook first fills an EpubBook with the title, the
 * geometry in points and each page's narration length. exportEpub then opens the archive, which
 * begins with mimetype and the container. It queues one job per page on a FrameWorker; each job
 * draws and encodes its page into its own slot, and the worker's callback writes that slot into
 * the archive. The navigation, style sheet and package come last, built from the book after every
 * page has filled in its subtitle and picture kind.
 */
#include "export/EpubExporter.h"

#include "export/AacRecording.h"
#include "export/EpubBook.h"
#include "export/EpubDocumentInfo.h"
#include "export/EpubDocuments.h"
#include "export/EpubPictureEncoder.h"
#include "export/ExportRun.h"
#include "export/ExportSource.h"
#include "export/FfmpegHandles.h"
#include "export/FrameWorker.h"
#include "export/VideoFrameRenderer.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/ZipWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <vector>

namespace {
// Frames are drawn at two pixels per point of the e-book's page.
constexpr int kEpubPixelsPerPoint = 2;

// What a worker job leaves for one page: the chosen picture bytes, whether they are JPEG rather
// than PNG, and the page's subtitle.
struct EpubEncodedPage {
    QByteArray picture;
    bool jpeg = false;
    QString subtitle;
};

// Runs inside the worker job. The picture data may be empty when neither format could be encoded.
EpubEncodedPage encodeEpubPage(const ExportSource::PageFrame &frame)
{
    EpubPictureEncoder::Picture picture = EpubPictureEncoder::smaller(frame.picture);
    return {std::move(picture.data), picture.jpeg, frame.subtitle};
}

// Falls back to "en" when the locale gives no tag or is the C locale, so the book never declares
// an empty or "C" language.
QString programLanguage()
{
    const QString name = QLocale().bcp47Name();
    return name.isEmpty() || name == QLatin1String("C") ? QStringLiteral("en") : name;
}

// Halves position and size: a 200×100 pixel area at (40, 20) becomes 100×50 points at (20, 10).
QRectF inPoints(const QRectF &pixels)
{
    return {pixels.topLeft() / kEpubPixelsPerPoint, pixels.size() / kEpubPixelsPerPoint};
}

// Subtitles and picture kinds are not known yet; addEpubPage fills them in as each page is
// written.
EpubBook describeBook(const ExportSource &source, QSize frameSize, const EpubDocumentInfo &info, ExportRun &run)
{
    const VideoFrameRenderer geometry(DeviceProfile::current());
    EpubBook book;
    book.title = info.title;
    book.author = info.author;
    book.identifier = info.identifier;
    book.language = programLanguage();
    book.modified = QDateTime::currentDateTimeUtc();
    // A 1920×1080 frame gives a 960×540-point page.
    book.pageSize = frameSize / kEpubPixelsPerPoint;
    book.subtitleArea = inPoints(geometry.subtitleTextArea(frameSize));
    book.authorArea = inPoints(geometry.authorNameArea(frameSize, info.author));
    // A book without pages still has its cover.
    book.pages.resize(std::max(1, source.pageCount()));
    // Loops over the source's pages, not book.pages, so the cover of an empty book gets no
    // narration lookup.
    for (int index = 0; index < source.pageCount(); ++index) {
        const QString recording = source.recordingPath(index);
        book.pages[index].narrationMilliseconds = AacRecording::milliseconds(recording);
        // A zero length marks a page without narration. Only a recording file that exists but
        // yields zero is warned about; a page that never had a recording stays silent without a
        // warning.
        if (!book.pages[index].narrationMilliseconds && QFile::exists(recording))
            run.warn(index,
                     QCoreApplication::translate("EpubExporter",
                                                 "the narration could not be read, the page is not read aloud"));
    }
    return book;
}

// The archive's entries: "mimetype" first, stored and bare, as readers
// recognise the format by it; the documents deflated, pictures and sound
// stored as they are already compressed.
class EpubArchive
{
public:
    // If opening or either leading entry fails, m_ok stays false and every later add is skipped,
    // so the failure only shows at close.
    explicit EpubArchive(const QString &path) : m_zip(path)
    {
        m_ok = m_zip.open()
            && m_zip.addBareData(QStringLiteral("mimetype"), QByteArrayLiteral("application/epub+zip"),
                                 ZipWriter::Compression::Store)
            && m_zip.addData(QStringLiteral("META-INF/container.xml"), EpubDocuments::container(),
                             ZipWriter::Compression::Deflate);
    }

    void addDocument(const QString &name, const QByteArray &data)
    {
        // Once any add fails, no further entries are written.
        m_ok = m_ok && m_zip.addData(inContent(name), data, ZipWriter::Compression::Deflate);
    }
    void addMedia(const QString &name, const QByteArray &data)
    {
        m_ok = m_ok && m_zip.addData(inContent(name), data, ZipWriter::Compression::Store);
    }
    void addMediaFile(const QString &name, const QString &path)
    {
        m_ok = m_ok && m_zip.addFile(inContent(name), path, ZipWriter::Compression::Store);
    }
    // Closes the zip even after a failed add, then logs and returns the combined result.
    bool close()
    {
        const bool closed = m_zip.close();
        if (!(m_ok && closed))
            qCWarning(lcExport) << "cannot write the e-book:" << m_zip.errorString();
        return m_ok && closed;
    }

private:
    // Every entry except mimetype and the container lies under the content folder.
    static QString inContent(const QString &name) { return EpubDocuments::contentFolder() + QLatin1Char('/') + name; }

    ZipWriter m_zip;
    bool m_ok = false;
};

void addEpubPage(EpubArchive &archive, EpubBook &book, int index, EpubEncodedPage encoded, const ExportSource &source)
{
    // The page's subtitle and picture kind are stored in the book before its picture name and page
    // document are made from it.
    EpubPage &page = book.pages[index];
    page.subtitle = encoded.subtitle;
    page.jpegPicture = encoded.jpeg;
    archive.addMedia(page.pictureFile(index), encoded.picture);
    archive.addDocument(EpubBook::pageFile(index, QStringLiteral("xhtml")), EpubDocuments::page(book, index));
    // A page with no narration length gets neither audio nor media overlay.
    if (!page.narrationMilliseconds)
        return;
    // The recording is copied from its file and stored, not re-encoded.
    archive.addMediaFile(EpubBook::pageFile(index, QStringLiteral("m4a"), QStringLiteral("audio")),
                         source.recordingPath(index));
    archive.addDocument(EpubBook::pageFile(index, QStringLiteral("smil")), EpubDocuments::mediaOverlay(book, index));
}

ExportSource::PendingPageFrame pendingEpubPage(ExportSource &source, int index, QSize frameSize, ExportRun &run)
{
    if (source.pageCount() > 0)
        return source.pendingPageFrame(index, frameSize, run);
    // For a book with no pages, its single page is drawn as an empty cover with no subtitle.
    return [cover = source.pendingEmptyCover(frameSize)] { return ExportSource::PageFrame{cover(), QString()}; };
}
} // namespace

bool EpubExporter::exportEpub(ExportSource &source, QSize frameSize, const QString &path, const EpubDocumentInfo &info,
                              ExportRun &run)
{
    Ffmpeg::limitLogging();
    EpubBook book = describeBook(source, frameSize, info, run);
    // At least 1, because describeBook always keeps a cover page.
    const int pageCount = int(book.pages.size());
    // The last step is the book's own documents, as the other exports' is
    // their back page.
    const int total = pageCount + 1;
    // An open failure is not checked here. Pages are still drawn, their adds are skipped, and
    // close reports the failure.
    EpubArchive archive(path);
    source.prepare(frameSize);
    // Each page is encoded where it is drawn; the worker hands on only its
    // index, and the encoded page waits in its slot.
    std::vector<EpubEncodedPage> encoded(static_cast<size_t>(pageCount));
    {
        // Takes the page out of its slot, writes it and empties the slot, so encoded pictures do
        // not pile up in memory. The image handed over is empty and unused.
        FrameWorker frames([&](int index, const QImage &) {
            if (run.isCancelled())
                return;
            addEpubPage(archive, book, index, std::move(encoded[size_t(index)]), source);
            encoded[size_t(index)] = {};
            // Page index 3 of a 10-page book reports 4 of 11; the last step is kept for the book's
            // documents.
            run.reportProgress(index + 1, total);
        });
        for (int index = 0; index < pageCount && !run.isCancelled(); ++index) {
            // The picture travels in the slot, so the job returns an empty image.
            frames.add(index, [page = pendingEpubPage(source, index, frameSize, run), slot = &encoded[size_t(index)]] {
                *slot = encodeEpubPage(page());
                return QImage();
            });
        }
        // A cancelled run does not finish the queue.
        if (!run.isCancelled())
            frames.finish();
    }
    if (run.isCancelled()) {
        run.fail(QCoreApplication::translate("EpubExporter", "The export was cancelled."));
        return false;
    }
    // These come after every page, because addEpubPage filled in the page entries they are built
    // from.
    archive.addDocument(QStringLiteral("nav.xhtml"), EpubDocuments::navigation(book));
    archive.addDocument(QStringLiteral("style.css"), EpubDocuments::styleSheet(book));
    archive.addDocument(QStringLiteral("package.opf"), EpubDocuments::package(book));
    if (!archive.close()) {
        run.fail(QCoreApplication::translate("EpubExporter", "The e-book could not be written."));
        return false;
    }
    // Full progress is reported only once the archive has closed successfully.
    run.reportProgress(total, total);
    return true;
}
