/*
 * Exports each book of the shared table as an EPUB, unpacks it and reads it back. The archive's
 * first entry is parsed straight from the ZIP bytes. The package document is read into
 * PackageFacts, and each content and overlay document into DocumentFacts, using Qt's streaming XML
 * reader. checkMetadata and checkNarration compare those facts with the StoryBook that was
 * exported, and ffprobe supplies recording durations to compare with overlay clip times. A second
 * test checks that the EPUB's page pictures match the picture archive's.
 */
#include "export/BookExport.h"
#include "export/ImageSequenceExporter.h"
#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/EpubBookTable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ManifestItem {
    QString href;
    QString type;
    QString properties;
    QString overlay;
};

// What the package document says, read with an XML reader.
struct PackageFacts {
    // Keyed by manifest id. Spine entries are resolved against this map while reading, so the
    // manifest must come before the spine in the document.
    QMap<QString, ManifestItem> items; // by id
    // Spine entries resolved to hrefs, in reading order. An idref with no manifest item yields an
    // empty href.
    QStringList spine; // hrefs
    // A refining meta is keyed by its property with its refines value appended. This keeps each
    // overlay's duration apart from the book's total duration.
    QMultiMap<QString, QString> metadata; // "dc:title", "media:duration#overlay-001", ...
    QString error;

    // Gives an empty string when the key is absent, because QMultiMap::value returns a
    // default-constructed value.
    QString first(const QString &key) const { return metadata.value(key); }
};

QString readXmlError(QXmlStreamReader &xml)
{
    // Empty when the parse succeeded, so callers can assert isEmpty() and print the message with
    // its line number otherwise.
    return xml.hasError() ? xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber())
                          : QString();
}

PackageFacts readPackage(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    PackageFacts facts;
    // Stops at the first XML error. The facts read so far are still returned, together with the
    // error text.
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // An absent attribute reads as an empty string.
        const auto attribute = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toString(); };
        const QString name = xml.name().toString();
        if (name == QLatin1String("item")) {
            facts.items.insert(
                attribute("id"),
                {attribute("href"), attribute("media-type"), attribute("properties"), attribute("media-overlay")});
        } else if (name == QLatin1String("itemref")) {
            facts.spine.append(facts.items.value(attribute("idref")).href);
        } else if (name == QLatin1String("meta") && !attribute("property").isEmpty()) {
            // For example, property "media:duration" with refines "#overlay-001" gives the key
            // "media:duration#overlay-001". The book-level duration has no refines and is keyed
            // "media:duration" alone.
            const QString key = attribute("property") + attribute("refines");
            facts.metadata.insert(key, xml.readElementText());
        } else if (xml.namespaceUri() == QLatin1String("http://purl.org/dc/elements/1.1/")) {
            facts.metadata.insert(QStringLiteral("dc:") + name, xml.readElementText());
        }
    }
    facts.error = readXmlError(xml);
    return facts;
}

// The text of every element with that id in an XHTML or SMIL document, and
// the attributes of the first element of that name.
struct DocumentFacts {
    QMap<QString, QString> textById;
    QMap<QString, QXmlStreamAttributes> firstByName;
    QString error;
};

DocumentFacts readDocument(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    QXmlStreamReader xml(&file);
    DocumentFacts facts;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // Only the first element of each name is recorded, for example the first audio and text
        // elements of an overlay.
        if (!facts.firstByName.contains(name))
            facts.firstByName.insert(name, xml.attributes());
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        // readElementText consumes the whole element including its children, so those children
        // never arrive as start elements. par is skipped so that its text and audio children still
        // reach firstByName.
        if (!id.isEmpty() && name != QLatin1String("par"))
            facts.textById.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
    }
    facts.error = readXmlError(xml);
    return facts;
}

qint64 clockMilliseconds(const QString &clock)
{
    // Accepts only full clock values of the form h:mm:ss.mmm. For example, "0:01:02.345" gives ((0
    // * 60 + 1) * 60 + 2) * 1000 + 345 = 62345 ms. A value that does not match fails the test, and
    // the empty captures then return 0.
    const auto match = QRegularExpression(QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)$")).match(clock);
    EXPECT_TRUE(match.hasMatch()) << qPrintable(clock);
    return ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60
            + match.captured(3).toLongLong())
        * 1000
        + match.captured(4).toLongLong();
}

// The recording's duration as libavformat reads it (through ffprobe).
double probedSeconds(const QString &path)
{
    return fwtest::runTool(QStringLiteral("ffprobe"),
                           {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                            QStringLiteral("stream=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path})
        .trimmed()
        .toDouble();
}

// The archive's first local header: name, method and extra field length.
struct FirstEntry {
    QByteArray name;
    int method = -1;
    int extraLength = -1;
    QByteArray content;
};

// Only the first 200 bytes are read, which is enough for the mimetype entry when it is written
// first with no extra field. Fields come from fixed offsets in the ZIP local header: method at 8,
// compressed size at 18, name and extra-field lengths at 26 and 28, and the name from 30. A file
// that is too short or lacks the local header signature returns the defaults, with method and
// extra length at -1.
FirstEntry firstEntry(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray head = file.read(200);
    FirstEntry entry;
    if (head.size() < 30 || !head.startsWith("PK\3\4"))
        return entry;
    // Reads the little-endian 16-bit field at the given offset.
    const auto word = [&](int at) { return int(quint8(head[at])) | int(quint8(head[at + 1])) << 8; };
    entry.method = word(8);
    const int nameLength = word(26);
    entry.extraLength = word(28);
    entry.name = head.mid(30, nameLength);
    // For a stored entry the compressed size equals the content length, so this is the raw text.
    // mid clips it at the 200 bytes that were read.
    entry.content = head.mid(30 + nameLength + entry.extraLength, word(18));
    return entry;
}

// Mean absolute difference per 8-bit channel over all pixels, from 0 to 255. The two images must
// have equal sizes, which the caller asserts. For example, images that differ by 3 in one channel
// of every pixel give 3 / 3 = 1.0.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(x.width()) * x.height() * 3);
}

class EpubExportTest : public fwtest::EpubBookTable
{
protected:
    QString unpack(const QString &epub)
    {
        // Numbered subfolders keep successive unpacks apart. The QTemporaryDir removes all of them
        // when the fixture is destroyed.
        const QString folder = m_unpacked.filePath(QString::number(m_count++));
        QDir().mkpath(folder);
        fwtest::runTool(QStringLiteral("unzip"), {QStringLiteral("-q"), epub, QStringLiteral("-d"), folder});
        return folder;
    }

private:
    QTemporaryDir m_unpacked;
    int m_count = 0;
};

QString expectedLanguage()
{
    const QString name = QLocale().bcp47Name();
    // The default locale's BCP 47 name, with the C locale expected to give "en".
    return name == QLatin1String("C") ? QStringLiteral("en") : name;
}

void checkMetadata(const fwtest::EpubTableBook &entry, const PackageFacts &package)
{
    EXPECT_EQ(package.first(QStringLiteral("dc:title")), entry.book->title());
    EXPECT_EQ(package.first(QStringLiteral("dc:creator")), entry.book->user()->name());
    // The identifier must be the book's id, lowercased, as a urn:uuid.
    EXPECT_EQ(package.first(QStringLiteral("dc:identifier")),
              QStringLiteral("urn:uuid:") + entry.book->_id().toLower());
    EXPECT_EQ(package.first(QStringLiteral("dc:language")), expectedLanguage());
    // dcterms:modified must be a UTC time to the second, in the form YYYY-MM-DDThh:mm:ssZ.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(package.first(QStringLiteral("dcterms:modified")))
                    .hasMatch());
    EXPECT_EQ(package.first(QStringLiteral("rendition:layout")), QStringLiteral("pre-paginated"));
    // Only the presence of each accessibility property is checked, not its value.
    for (const char *property : {"schema:accessMode", "schema:accessModeSufficient", "schema:accessibilityFeature",
                                 "schema:accessibilityHazard", "schema:accessibilitySummary"})
        EXPECT_TRUE(package.metadata.contains(QString::fromLatin1(property))) << property;
}

// Each narrated page has an overlay whose clip is its whole recording; the
// overlays' durations add up to the book's.
void checkNarration(const fwtest::EpubTableBook &entry, const PackageFacts &package, const QString &content)
{
    qint64 sum = 0;
    bool anyOverlay = false;
    const auto pages = entry.book->pages();
    for (int index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(index);
        // Content documents are named by the 1-based page number padded to three digits, so index
        // 0 gives page-001.xhtml.
        const QString pageFile = QStringLiteral("page-%1.xhtml").arg(index + 1, 3, 10, QLatin1Char('0'));
        const ManifestItem page = *std::find_if(package.items.cbegin(), package.items.cend(),
                                                [&](const ManifestItem &item) { return item.href == pageFile; });
        const QString recording = pages[index]->recordingPath();
        // A page should carry an overlay exactly when its recording file exists and the table has
        // not marked it as the page whose narration cannot be read.
        const bool readable = QFile::exists(recording) && index != entry.unreadableNarrationPage;
        EXPECT_EQ(!page.overlay.isEmpty(), readable);
        if (page.overlay.isEmpty())
            continue;
        anyOverlay = true;
        const DocumentFacts overlay = readDocument(content + QLatin1Char('/') + package.items.value(page.overlay).href);
        EXPECT_TRUE(overlay.error.isEmpty()) << qPrintable(overlay.error);
        const QXmlStreamAttributes audio = overlay.firstByName.value(QStringLiteral("audio"));
        // The clip must start at 0 and end within 10 ms of the recording's length. Both the source
        // recording and the copy packed into the EPUB are checked, so the clip covers the whole
        // recording.
        const qint64 clipEnd = clockMilliseconds(audio.value(QLatin1String("clipEnd")).toString());
        EXPECT_EQ(clockMilliseconds(audio.value(QLatin1String("clipBegin")).toString()), 0);
        EXPECT_NEAR(double(clipEnd) / 1000, probedSeconds(recording), 0.010);
        EXPECT_NEAR(double(clipEnd) / 1000,
                    probedSeconds(content + QLatin1Char('/') + audio.value(QLatin1String("src")).toString()), 0.010);
        // The overlay's own duration, found in the package under its refined key, must equal its
        // clip end exactly.
        EXPECT_EQ(clockMilliseconds(package.first(QStringLiteral("media:duration#") + page.overlay)), clipEnd);
        const QString textSource
            = overlay.firstByName.value(QStringLiteral("text")).value(QLatin1String("src")).toString();
        // The overlay's text reference must point to a fragment of this page's document.
        EXPECT_TRUE(textSource.startsWith(pageFile + QLatin1Char('#'))) << qPrintable(textSource);
        sum += clipEnd;
    }
    // The book-level duration and the active class are required exactly when at least one page is
    // narrated. The total must equal the sum of the clip ends in milliseconds.
    EXPECT_EQ(package.metadata.contains(QStringLiteral("media:duration")), anyOverlay);
    EXPECT_EQ(package.metadata.contains(QStringLiteral("media:active-class")), anyOverlay);
    if (anyOverlay) {
        EXPECT_EQ(clockMilliseconds(package.first(QStringLiteral("media:duration"))), sum);
    }
}

TEST_F(EpubExportTest, EveryBookReadsBackWithItsPagesTextsAndNarrations)
{
    // Entry names may use only ASCII letters, digits, dot, underscore, slash and hyphen.
    const QRegularExpression generatedName(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    for (const fwtest::EpubTableBook &entry : exportTable(Length::Short)) {
        SCOPED_TRACE(entry.what);
        // The EPUB container rule: the first entry is an uncompressed "mimetype" with no extra
        // field, and its content is exactly application/epub+zip.
        const FirstEntry mimetype = firstEntry(entry.file);
        EXPECT_EQ(mimetype.name, "mimetype");
        EXPECT_EQ(mimetype.method, 0) << "stored";
        EXPECT_EQ(mimetype.extraLength, 0);
        EXPECT_EQ(mimetype.content, "application/epub+zip");
        const QString folder = unpack(entry.file);
        for (const QByteArray &name :
             fwtest::runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), entry.file}).split('\n')) {
            if (!name.isEmpty()) {
                EXPECT_TRUE(generatedName.match(QString::fromUtf8(name)).hasMatch()) << name.constData();
            }
        }
        const QString content = folder + QStringLiteral("/EPUB");
        const PackageFacts package = readPackage(content + QStringLiteral("/package.opf"));
        ASSERT_TRUE(package.error.isEmpty()) << qPrintable(package.error);
        checkMetadata(entry, package);

        const auto pages = entry.book->pages();
        // A book with no pages still gets one content document, which is the cover.
        const int documents = std::max<int>(1, int(pages.size()));
        ASSERT_EQ(package.spine.size(), documents) << "one content document per page, the cover at least";
        EXPECT_EQ(package.items.value(QStringLiteral("picture-001")).properties, QStringLiteral("cover-image"));
        for (int index = 0; index < documents; ++index) {
            const DocumentFacts page = readDocument(content + QLatin1Char('/') + package.spine[index]);
            EXPECT_TRUE(page.error.isEmpty()) << qPrintable(page.error);
            const QString picture
                = page.firstByName.value(QStringLiteral("img")).value(QLatin1String("src")).toString();
            EXPECT_EQ(QImage(content + QLatin1Char('/') + picture).size(), QSize(1920, 1080)) << qPrintable(picture);
            // The first document shows "<title> by <name>" in place of a page title. Every later
            // one shows its page's title, so index 2 expects pages[2]->title().
            const QString expected = index == 0
                ? entry.book->title() + QStringLiteral(" by ") + entry.book->user()->name()
                : pages[index]->title();
            EXPECT_EQ(page.textById.value(QStringLiteral("text")), expected) << index;
        }
        checkNarration(entry, package, content);
        // A table entry with an unreadable narration must produce exactly one warning, prefixed
        // with that page's 1-based number; index 2 gives "Page 3: ". Every other entry must
        // produce no warnings.
        if (entry.unreadableNarrationPage >= 0) {
            EXPECT_EQ(entry.result.warnings.size(), 1);
            EXPECT_TRUE(entry.result.warnings.value(0).startsWith(
                QStringLiteral("Page %1: ").arg(entry.unreadableNarrationPage + 1)))
                << qPrintable(entry.result.warnings.join('\n'));
        } else {
            EXPECT_TRUE(entry.result.warnings.isEmpty()) << qPrintable(entry.result.warnings.join('\n'));
        }
    }
}

TEST_F(EpubExportTest, PagePicturesAreThePictureExportsPages)
{
    // Three pages with a photo on the second. The pattern varies in every channel, so a difference
    // in scaling or placement between the two exports would raise the mean difference.
    auto book = makeBook(QStringLiteral("Ann"), QStringLiteral("Trip"), {std::nullopt, 1.0, std::nullopt});
    QImage photo(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (y * 5) % 256));
    }
    book->pages()[1]->addImageWithAImage(photo);
    // Both exports of the same book are unpacked into separate folders so they can be compared.
    const QString epub = unpack(BookExport::exportBookAsEpub(*book).path);
    const QString pictures = unpack(BookExport::createZip(*book).path);
    const PackageFacts package = readPackage(epub + QStringLiteral("/EPUB/package.opf"));
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Page pictures have the manifest ids picture-001 to picture-003. The matching archive
        // entry is named by ImageSequenceExporter::pictureName for the same index out of 3.
        const QString id = QStringLiteral("picture-%1").arg(index + 1, 3, 10, QLatin1Char('0'));
        const QImage page(epub + QStringLiteral("/EPUB/") + package.items.value(id).href);
        const QImage exported(pictures + QLatin1Char('/')
                              + ImageSequenceExporter::pictureName(book->title(), index, 3));
        ASSERT_EQ(page.size(), exported.size());
        // An average below 2 out of 255 allows for separate JPEG encoding while still catching a
        // different rendering.
        EXPECT_LT(meanDifference(page, exported), 2.0);
    }
}

} // namespace
