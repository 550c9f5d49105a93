/*
 * Writes the XML and CSS documents of a fixed-layout EPUB 3 from an EpubBook: the container, the
 * package with its metadata, manifest and spine, the navigation page, the style sheet, one XHTML
 * page per book page and a SMIL media overlay for a page. Every XML document goes through EpubXml,
 * which filters text to the characters XML 1.0 allows and closes any elements still open when it
 * finishes. Ids tie the documents together: page-NNN, picture-NNN, narration-NNN and overlay-NNN
 * in the manifest, plus the text and picture element ids that the overlays point at.
 */
#include "export/EpubDocuments.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {
const QString kXhtmlNamespace = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString kOpsNamespace = QStringLiteral("http://www.idpf.org/2007/ops");
// Named as the active class in the package metadata and styled in the style sheet, so both places
// must use this one constant.
const QString kActiveClass = QStringLiteral("-epub-media-overlay-active");

bool epubAllowedInXml(char32_t c)
{
    // The Char production of XML 1.0: the surrogate range D800 to DFFF, FFFE and FFFF, and the
    // other control characters all fall outside it.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Text as XML 1.0 can carry it: control characters and broken surrogates
// are dropped; the writer escapes the rest.
QString epubXmlText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    // Works on code points, so a valid surrogate pair is tested and kept as a single character.
    for (const char32_t c : text.toUcs4()) {
        if (epubAllowedInXml(c))
            kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

// One XML document written into a byte array.
class EpubXml
{
public:
    // m_bytes is declared before m_xml, so it already exists when the writer is pointed at it;
    // reordering the two members would break this.
    EpubXml() : m_xml(&m_bytes)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
        m_xml.writeStartDocument();
    }
    // Gives direct access to the writer for fixed names and values that need no filtering.
    QXmlStreamWriter *operator->() { return &m_xml; }
    void text(const QString &value) { m_xml.writeCharacters(epubXmlText(value)); }
    void attribute(const QString &name, const QString &value) { m_xml.writeAttribute(name, epubXmlText(value)); }
    void element(const QString &name, const QString &value)
    {
        // Writes a start tag, the filtered text and the end tag as one child element.
        m_xml.writeStartElement(name);
        text(value);
        m_xml.writeEndElement();
    }
    QByteArray finish()
    {
        // writeEndDocument closes every element still open. That is why the public document
        // functions return without closing their outer elements.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

QString bookTitle(const EpubBook &book)
{
    // Filtered before trimming, so a title made only of control characters falls back to the
    // translated default.
    const QString title = epubXmlText(book.title).trimmed();
    return title.isEmpty() ? QCoreApplication::translate("EpubDocuments", "Untitled book") : title;
}

QString byAuthor(const EpubBook &book)
{
    // Left unfiltered here; its one caller writes it through text(), which filters it.
    return QCoreApplication::translate("EpubDocuments", "by %1").arg(book.author);
}

QString pageLabel(const EpubBook &book, int index)
{
    // Worked example: index 2 with the subtitle "Rain" gives "Page 3: Rain". The cover is always
    // "Cover", whatever its subtitle says.
    if (index == 0)
        return QCoreApplication::translate("EpubDocuments", "Cover");
    const QString subtitle = epubXmlText(book.pages[index].subtitle).trimmed();
    const QString number = QString::number(index + 1);
    return subtitle.isEmpty() ? QCoreApplication::translate("EpubDocuments", "Page %1").arg(number)
                              : QCoreApplication::translate("EpubDocuments", "Page %1: %2").arg(number, subtitle);
}

QString pictureDescription(const EpubBook &book, int index)
{
    // Page pictures are numbered from 1, like the labels. The cover names the author only when the
    // author text is not blank.
    if (index > 0)
        return QCoreApplication::translate("EpubDocuments", "The picture of page %1").arg(index + 1);
    return book.author.trimmed().isEmpty()
        ? QCoreApplication::translate("EpubDocuments", "The cover")
        : QCoreApplication::translate("EpubDocuments", "The cover, drawn by %1").arg(book.author);
}

QString overlayId(int index)
{
    // Index 0 gives overlay-001. The same id names the manifest item and is the target of its
    // media:duration refinement.
    return QStringLiteral("overlay-%1").arg(index + 1, 3, 10, QLatin1Char('0'));
}

QString itemId(const QString &kind, int index)
{
    return kind + QStringLiteral("-%1").arg(index + 1, 3, 10, QLatin1Char('0'));
}

// The element of a page that its narration reads: the subtitle, the front
// page's title and author, or the picture when the page has no text.
QString narratedElement(const EpubBook &book, int index)
{
    // Must match the ids written by writeCoverText, writeSubtitle and the img element in page().
    return index == 0 || !book.pages[index].subtitle.trimmed().isEmpty() ? QStringLiteral("text")
                                                                         : QStringLiteral("picture");
}

// The root element of a document in its own default namespace.
void startRoot(EpubXml &xml, const QString &ns, const QString &name, const QString &version)
{
    // The default namespace is declared before the start element, so the declaration lands on the
    // root element.
    xml->writeDefaultNamespace(ns);
    xml->writeStartElement(ns, name);
    xml->writeAttribute(QStringLiteral("version"), version);
}

void startXhtml(EpubXml &xml, const EpubBook &book, const QString &title)
{
    // Leaves head open: callers add their own head elements, then close it before writing body.
    xml->writeDTD(QStringLiteral("<!DOCTYPE html>"));
    xml->writeDefaultNamespace(kXhtmlNamespace);
    xml->writeNamespace(kOpsNamespace, QStringLiteral("epub"));
    xml->writeStartElement(kXhtmlNamespace, QStringLiteral("html"));
    // The language goes into both the XML and the HTML attribute.
    xml.attribute(QStringLiteral("xml:lang"), book.language);
    xml.attribute(QStringLiteral("lang"), book.language);
    xml->writeStartElement(QStringLiteral("head"));
    xml->writeEmptyElement(QStringLiteral("meta"));
    xml->writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    xml.element(QStringLiteral("title"), title);
}

void writeMeta(EpubXml &xml, const QString &property, const QString &value, const QString &refines = {})
{
    xml->writeStartElement(QStringLiteral("meta"));
    xml->writeAttribute(QStringLiteral("property"), property);
    if (!refines.isEmpty())
        xml->writeAttribute(QStringLiteral("refines"), QLatin1Char('#') + refines);
    xml.text(value);
    xml->writeEndElement();
}

void writeAccessibility(EpubXml &xml, const EpubBook &book)
{
    const bool narrated = book.hasNarration();
    QStringList modes{QStringLiteral("textual"), QStringLiteral("visual")};
    QStringList features{QStringLiteral("readingOrder"), QStringLiteral("tableOfContents")};
    QStringList hazards{QStringLiteral("noFlashingHazard"), QStringLiteral("noMotionSimulationHazard")};
    QString summary = QCoreApplication::translate(
        "EpubDocuments",
        "A picture book drawn by a child. Every page is one picture; its subtitle, and on "
        "the cover the title and the author, are also text.");
    // Narration adds the auditory mode, synchronized audio text and an unknown-sound hazard;
    // without narration the book declares no sound hazard.
    if (narrated) {
        modes << QStringLiteral("auditory");
        features << QStringLiteral("synchronizedAudioText");
        // A child's recording may hold any sound.
        hazards << QStringLiteral("unknownSoundHazard");
        summary += QLatin1Char(' ')
            + QCoreApplication::translate("EpubDocuments",
                                          "Pages with a recorded narration read themselves aloud, the text "
                                          "highlighted while it plays.");
    } else {
        hazards << QStringLiteral("noSoundHazard");
    }
    for (const QString &mode : std::as_const(modes))
        writeMeta(xml, QStringLiteral("schema:accessMode"), mode);
    // Declares the visual mode alone enough to read the book, since every page is one picture.
    writeMeta(xml, QStringLiteral("schema:accessModeSufficient"), QStringLiteral("visual"));
    for (const QString &feature : std::as_const(features))
        writeMeta(xml, QStringLiteral("schema:accessibilityFeature"), feature);
    for (const QString &hazard : std::as_const(hazards))
        writeMeta(xml, QStringLiteral("schema:accessibilityHazard"), hazard);
    writeMeta(xml, QStringLiteral("schema:accessibilitySummary"), summary);
}

void writeMetadata(EpubXml &xml, const EpubBook &book)
{
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    xml->writeStartElement(QStringLiteral("metadata"));
    xml->writeNamespace(dc, QStringLiteral("dc"));
    xml->writeStartElement(dc, QStringLiteral("identifier"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("book-id"));
    // The id book-id is the one package() names as unique-identifier; the UUID is lowercased
    // inside a urn:uuid: value.
    xml.text(QStringLiteral("urn:uuid:") + book.identifier.toLower());
    xml->writeEndElement();
    const QString title = bookTitle(book);
    xml->writeStartElement(dc, QStringLiteral("title"));
    if (title.isRightToLeft())
        xml->writeAttribute(QStringLiteral("dir"), QStringLiteral("rtl"));
    xml.text(title);
    xml->writeEndElement();
    // An author with no printable characters gets no creator or role entry. This matches
    // writeCoverText, which then leaves out the byline.
    if (!epubXmlText(book.author).trimmed().isEmpty()) {
        xml->writeStartElement(dc, QStringLiteral("creator"));
        xml->writeAttribute(QStringLiteral("id"), QStringLiteral("creator"));
        xml.text(book.author);
        xml->writeEndElement();
        xml->writeStartElement(QStringLiteral("meta"));
        xml->writeAttribute(QStringLiteral("refines"), QStringLiteral("#creator"));
        xml->writeAttribute(QStringLiteral("property"), QStringLiteral("role"));
        xml->writeAttribute(QStringLiteral("scheme"), QStringLiteral("marc:relators"));
        xml.text(QStringLiteral("aut"));
        xml->writeEndElement();
    }
    xml->writeStartElement(dc, QStringLiteral("language"));
    xml.text(book.language);
    xml->writeEndElement();
    writeMeta(xml, QStringLiteral("dcterms:modified"),
              book.modified.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    // Every page is laid out at a fixed size and shown alone, not as part of a two-page spread.
    writeMeta(xml, QStringLiteral("rendition:layout"), QStringLiteral("pre-paginated"));
    writeMeta(xml, QStringLiteral("rendition:spread"), QStringLiteral("none"));
    writeAccessibility(xml, book);
    if (book.hasNarration()) {
        // Each narrated page gets its own duration, which refines its overlay item; the unrefined
        // duration after the loop is the sum over all pages.
        for (int index = 0; index < book.pages.size(); ++index) {
            if (const auto milliseconds = book.pages[index].narrationMilliseconds)
                writeMeta(xml, QStringLiteral("media:duration"), EpubDocuments::clockValue(*milliseconds),
                          overlayId(index));
        }
        writeMeta(xml, QStringLiteral("media:duration"), EpubDocuments::clockValue(book.narrationMilliseconds()));
        writeMeta(xml, QStringLiteral("media:active-class"), kActiveClass);
    }
    xml->writeEndElement();
}

void writeItem(EpubXml &xml, const QString &id, const QString &href, const QString &type,
               const QString &properties = {}, const QString &overlay = {})
{
    // writeEmptyElement leaves the tag open for attributes, so the attributes must follow it
    // directly.
    xml->writeEmptyElement(QStringLiteral("item"));
    xml->writeAttribute(QStringLiteral("id"), id);
    xml->writeAttribute(QStringLiteral("href"), href);
    xml->writeAttribute(QStringLiteral("media-type"), type);
    // Optional attributes are left out entirely when empty rather than written blank.
    if (!properties.isEmpty())
        xml->writeAttribute(QStringLiteral("properties"), properties);
    if (!overlay.isEmpty())
        xml->writeAttribute(QStringLiteral("media-overlay"), overlay);
}

void writeManifest(EpubXml &xml, const EpubBook &book)
{
    xml->writeStartElement(QStringLiteral("manifest"));
    writeItem(xml, QStringLiteral("nav"), QStringLiteral("nav.xhtml"), QStringLiteral("application/xhtml+xml"),
              QStringLiteral("nav"));
    writeItem(xml, QStringLiteral("style"), QStringLiteral("style.css"), QStringLiteral("text/css"));
    for (int index = 0; index < book.pages.size(); ++index) {
        const EpubPage &page = book.pages[index];
        const bool narrated = page.narrationMilliseconds.has_value();
        // A narrated page's XHTML item names its overlay through media-overlay, which must equal
        // the id of the overlay item written below.
        writeItem(xml, itemId(QStringLiteral("page"), index), EpubBook::pageFile(index, QStringLiteral("xhtml")),
                  QStringLiteral("application/xhtml+xml"), {}, narrated ? overlayId(index) : QString());
        writeItem(xml, itemId(QStringLiteral("picture"), index), page.pictureFile(index), page.pictureType(),
                  index == 0 ? QStringLiteral("cover-image") : QString());
        // Pages without narration get no audio item and no SMIL item.
        if (!narrated)
            continue;
        writeItem(xml, itemId(QStringLiteral("narration"), index),
                  EpubBook::pageFile(index, QStringLiteral("m4a"), QStringLiteral("audio")),
                  QStringLiteral("audio/mp4"));
        writeItem(xml, overlayId(index), EpubBook::pageFile(index, QStringLiteral("smil")),
                  QStringLiteral("application/smil+xml"));
    }
    xml->writeEndElement();
}

void writeCoverText(EpubXml &xml, const EpubBook &book)
{
    xml->writeStartElement(QStringLiteral("div"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("text"));
    xml->writeAttribute(QStringLiteral("class"), QStringLiteral("titles"));
    xml->writeStartElement(QStringLiteral("h1"));
    xml->writeAttribute(QStringLiteral("dir"), QStringLiteral("auto"));
    xml.text(bookTitle(book));
    xml->writeEndElement();
    if (!epubXmlText(book.author).trimmed().isEmpty()) {
        xml->writeStartElement(QStringLiteral("p"));
        xml->writeAttribute(QStringLiteral("dir"), QStringLiteral("auto"));
        xml.text(byAuthor(book));
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

void writeSubtitle(EpubXml &xml, const QString &subtitle)
{
    if (epubXmlText(subtitle).trimmed().isEmpty())
        return;
    xml->writeStartElement(QStringLiteral("p"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("text"));
    xml->writeAttribute(QStringLiteral("class"), QStringLiteral("subtitle"));
    xml->writeAttribute(QStringLiteral("dir"), QStringLiteral("auto"));
    xml.text(subtitle);
    xml->writeEndElement();
}

QString pixels(qreal value)
{
    // One decimal place and a px unit, so 24 becomes 24.0px.
    return QString::number(value, 'f', 1) + QStringLiteral("px");
}

QString boxRule(const QString &selector, const QRectF &box)
{
    // Places the selector's box absolutely on the page, using the area's rectangle.
    return QStringLiteral("%1 { left: %2; top: %3; width: %4; height: %5; }\n")
        .arg(selector, pixels(box.left()), pixels(box.top()), pixels(box.width()), pixels(box.height()));
}
} // namespace

namespace EpubDocuments {

QString contentFolder()
{
    return QStringLiteral("EPUB");
}

QString packagePath()
{
    return contentFolder() + QStringLiteral("/package.opf");
}

QString clockValue(qint64 milliseconds)
{
    // Worked example: 3723456 ms gives 3723 s and prints 1:02:03.456. Hours are neither padded nor
    // wrapped at 24.
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

QByteArray container()
{
    EpubXml xml;
    startRoot(xml, QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:container"), QStringLiteral("container"),
              QStringLiteral("1.0"));
    xml->writeStartElement(QStringLiteral("rootfiles"));
    xml->writeEmptyElement(QStringLiteral("rootfile"));
    // Points at the package file inside the content folder, EPUB/package.opf.
    xml->writeAttribute(QStringLiteral("full-path"), packagePath());
    xml->writeAttribute(QStringLiteral("media-type"), QStringLiteral("application/oebps-package+xml"));
    return xml.finish();
}

QByteArray package(const EpubBook &book)
{
    EpubXml xml;
    startRoot(xml, QStringLiteral("http://www.idpf.org/2007/opf"), QStringLiteral("package"), QStringLiteral("3.0"));
    // book-id refers to the dc:identifier element written in writeMetadata.
    xml->writeAttribute(QStringLiteral("unique-identifier"), QStringLiteral("book-id"));
    xml.attribute(QStringLiteral("xml:lang"), book.language);
    writeMetadata(xml, book);
    writeManifest(xml, book);
    // The spine lists the pages in book order; finish() closes both spine and package.
    xml->writeStartElement(QStringLiteral("spine"));
    for (int index = 0; index < book.pages.size(); ++index) {
        xml->writeEmptyElement(QStringLiteral("itemref"));
        xml->writeAttribute(QStringLiteral("idref"), itemId(QStringLiteral("page"), index));
    }
    return xml.finish();
}

QByteArray navigation(const EpubBook &book)
{
    EpubXml xml;
    startXhtml(xml, book, bookTitle(book));
    xml->writeEndElement(); // head
    xml->writeStartElement(QStringLiteral("body"));
    xml->writeStartElement(QStringLiteral("nav"));
    // epub:type toc marks this list as the table of contents; each entry links a page file and
    // shows that page's label.
    xml->writeAttribute(kOpsNamespace, QStringLiteral("type"), QStringLiteral("toc"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("toc"));
    xml.element(QStringLiteral("h1"), QCoreApplication::translate("EpubDocuments", "Pages"));
    xml->writeStartElement(QStringLiteral("ol"));
    for (int index = 0; index < book.pages.size(); ++index) {
        xml->writeStartElement(QStringLiteral("li"));
        xml->writeStartElement(QStringLiteral("a"));
        xml->writeAttribute(QStringLiteral("href"), EpubBook::pageFile(index, QStringLiteral("xhtml")));
        xml.text(pageLabel(book, index));
        xml->writeEndElement();
        xml->writeEndElement();
    }
    return xml.finish();
}

QByteArray styleSheet(const EpubBook &book)
{
    const QString size
        = QStringLiteral("width: %1; height: %2;").arg(pixels(book.pageSize.width()), pixels(book.pageSize.height()));
    const qreal subtitleHeight = book.subtitleArea.height();
    // The page, the body and the picture all take exactly the page size, and overflow is hidden,
    // so each page shows as one fixed frame.
    QString css = QStringLiteral("html, body { margin: 0; padding: 0; overflow: hidden; %1 }\n"
                                 ".page { position: relative; %1 }\n"
                                 ".picture { position: absolute; left: 0; top: 0; %1 }\n")
                      .arg(size);
    // The text lies over the picture where the picture shows it: readers,
    // selection and screen readers use the text; eyes see the drawing.
    css += QStringLiteral(".subtitle, .titles { position: absolute; margin: 0; color: transparent; "
                          "text-align: center; overflow: hidden; font-family: Lato, sans-serif; }\n");
    css += boxRule(QStringLiteral(".subtitle"), book.subtitleArea);
    // Worked example: a subtitle area 50 px high gives a 24.0px font on a 50.0px line, so one line
    // fills the box. Longer text is cut off with an ellipsis.
    css += QStringLiteral(".subtitle { white-space: nowrap; text-overflow: ellipsis; font-size: %1; "
                          "line-height: %2; }\n")
               .arg(pixels(subtitleHeight * 0.48), pixels(subtitleHeight));
    css += boxRule(QStringLiteral(".titles"), book.authorArea);
    // The title and the byline share one font size, 40 percent of the author area's height, for
    // example 16.0px for an area 40 px high.
    css += QStringLiteral(".titles h1, .titles p { margin: 0; white-space: nowrap; font-size: %1; }\n")
               .arg(pixels(book.authorArea.height() * 0.4));
    // The highlight a reading system puts on the element named in the overlay while its narration
    // plays.
    css += QLatin1Char('.') + kActiveClass
        + QStringLiteral(" { background-color: rgba(255, 214, 0, 0.35); border-radius: 6px; }\n");
    return css.toUtf8();
}

QByteArray page(const EpubBook &book, int index)
{
    EpubXml xml;
    startXhtml(xml, book, pageLabel(book, index));
    // Goes into the head that startXhtml left open; the head is closed below.
    xml->writeEmptyElement(QStringLiteral("meta"));
    xml->writeAttribute(QStringLiteral("name"), QStringLiteral("viewport"));
    // The viewport gives the integer page size, matching the width and height in the style sheet.
    xml->writeAttribute(QStringLiteral("content"),
                        QStringLiteral("width=%1, height=%2").arg(book.pageSize.width()).arg(book.pageSize.height()));
    xml->writeEmptyElement(QStringLiteral("link"));
    xml->writeAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    xml->writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    xml->writeAttribute(QStringLiteral("href"), QStringLiteral("style.css"));
    xml->writeEndElement(); // head
    xml->writeStartElement(QStringLiteral("body"));
    xml->writeStartElement(QStringLiteral("div"));
    xml->writeAttribute(QStringLiteral("class"), QStringLiteral("page"));
    // Only the cover carries the titlepage type, the title and the byline; other pages carry their
    // subtitle, if they have one.
    if (index == 0)
        xml->writeAttribute(kOpsNamespace, QStringLiteral("type"), QStringLiteral("titlepage"));
    xml->writeEmptyElement(QStringLiteral("img"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("picture"));
    xml->writeAttribute(QStringLiteral("class"), QStringLiteral("picture"));
    xml->writeAttribute(QStringLiteral("src"), book.pages[index].pictureFile(index));
    // alt goes through the filtering writer because it may contain the author's name.
    xml.attribute(QStringLiteral("alt"), pictureDescription(book, index));
    if (index == 0)
        writeCoverText(xml, book);
    else
        writeSubtitle(xml, book.pages[index].subtitle);
    return xml.finish();
}

QByteArray mediaOverlay(const EpubBook &book, int index)
{
    EpubXml xml;
    startRoot(xml, QStringLiteral("http://www.w3.org/ns/SMIL"), QStringLiteral("smil"), QStringLiteral("3.0"));
    xml->writeStartElement(QStringLiteral("body"));
    xml->writeStartElement(QStringLiteral("par"));
    xml->writeAttribute(QStringLiteral("id"), QStringLiteral("narration"));
    xml->writeEmptyElement(QStringLiteral("text"));
    // The fragment names the element highlighted while the narration plays, either text or
    // picture, as chosen by narratedElement.
    xml->writeAttribute(QStringLiteral("src"),
                        EpubBook::pageFile(index, QStringLiteral("xhtml")) + QLatin1Char('#')
                            + narratedElement(book, index));
    xml->writeEmptyElement(QStringLiteral("audio"));
    xml->writeAttribute(QStringLiteral("src"),
                        EpubBook::pageFile(index, QStringLiteral("m4a"), QStringLiteral("audio")));
    // The clip covers the whole recording, from zero to the duration read for the page. Without a
    // duration, clipEnd is 0:00:00.000.
    xml->writeAttribute(QStringLiteral("clipBegin"), clockValue(0));
    xml->writeAttribute(QStringLiteral("clipEnd"), clockValue(book.pages[index].narrationMilliseconds.value_or(0)));
    return xml.finish();
}

} // namespace EpubDocuments
