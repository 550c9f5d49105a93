/*
 * Converts between a page file and PageContent. read parses the property list, takes each field
 * with defaults, drops a background name that would leave the folder, and builds the items and
 * strokes. When the file's lines array has exactly the layout that bytes writes, each stroke also
 * adopts the XML text of its record, so a later save copies that text instead of rebuilding it.
 * bytes writes the dictionary by hand with keys in a fixed order, while dictionary gives the same
 * fields as a variant map.
 */
#include "store/PageFile.h"

#include "platform/Logging.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/XmlPlistWriter.h"
#include "store/RecordValues.h"
#include "store/StoryPage.h"

#include <QByteArrayView>

namespace {
const QString kPageTitle = QStringLiteral("title");
const QString kLines = QStringLiteral("lines");
const QString kImages = QStringLiteral("images");
const QString kPenStyle = QStringLiteral("penStyle");
const QString kPenWidth = QStringLiteral("penWidth");
const QString kBgColor = QStringLiteral("bgColor");
const QString kBgImage = QStringLiteral("bgImage");

// Where strokes sit in a file this program wrote.
constexpr int kStrokeDepth = 2;
// These patterns match byte for byte the one- and two-tab layout of the lines array. When they do
// not match, the search finds nothing and strokes are built from the parsed map alone.
constexpr QByteArrayView kLinesOpening = "\t<key>lines</key>\n\t<array>\n";
constexpr QByteArrayView kLinesClosing = "\t</array>\n";
constexpr QByteArrayView kStrokeOpening = "\t\t<dict>\n";
constexpr QByteArrayView kStrokeClosing = "\n\t\t</dict>\n";

// A null title or background is still written as a string entry.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A background name from a file: absent unless it stays inside the folder.
QString backgroundName(const QVariantMap &map)
{
    const auto name = RecordValues::string(map, kBgImage);
    if (!name)
        return {};
    // An empty name is kept as it is; only a non-empty unsafe name becomes absent.
    if (name->isEmpty() || Paths::isSafeComponent(*name))
        return *name;
    qCWarning(lcStore) << "ignoring background name that leaves its folder:" << *name;
    return {};
}

// Items come only from an array whose every element is a dictionary.
QList<std::shared_ptr<StoryImage>> itemsFrom(const QVariant &value, StoryPage *page)
{
    QList<std::shared_ptr<StoryImage>> items;
    if (value.typeId() != QMetaType::QVariantList)
        return items;
    const QVariantList list = value.toList();
    for (const QVariant &record : list) {
        // One element that is not a dictionary discards every item, whereas linesFrom skips only
        // the bad element.
        if (record.typeId() != QMetaType::QVariantMap)
            return {};
        auto item = std::make_shared<StoryImage>(record.toMap());
        // Each item is linked back to the page it belongs to.
        item->setPage(page);
        items.append(std::move(item));
    }
    return items;
}

// The text of each stroke record, when the file's "lines" array is laid out
// as this program writes it (no comments or character-data sections to
// mislead the search); nothing otherwise. Inside a record a closing tag at
// the record's own indent ends it: deeper elements are indented further,
// and strings cannot hold a bare "<".
QList<QByteArrayView> strokeRecordTexts(QByteArrayView file)
{
    // A comment or CDATA section could hold text that looks like a record boundary, so either one
    // anywhere in the file turns the search off.
    if (file.contains("<!--") || file.contains("<![CDATA["))
        return {};
    qsizetype at = file.indexOf(kLinesOpening);
    if (at < 0)
        return {};
    at += kLinesOpening.size();
    QList<QByteArrayView> records;
    // Walks record by record until the array's closing line, and each record must start exactly
    // where the last one ended. A nested dictionary closes with three tabs, so "\n\t\t</dict>\n"
    // is found only at the record's own end.
    while (!file.sliced(at).startsWith(kLinesClosing)) {
        if (!file.sliced(at).startsWith(kStrokeOpening))
            return {};
        const qsizetype end = file.indexOf(kStrokeClosing, at);
        if (end < 0)
            return {};
        const qsizetype next = end + kStrokeClosing.size();
        records.append(file.sliced(at, next - at));
        at = next;
    }
    return records;
}

QList<StoryLine> linesFrom(const QVariant &value, QByteArrayView file)
{
    QList<StoryLine> lines;
    if (value.typeId() != QMetaType::QVariantList)
        return lines;
    const QVariantList list = value.toList();
    QList<QByteArrayView> texts = strokeRecordTexts(file);
    // A count that differs from the parsed array means the layout was misread, so no stroke adopts
    // a record. Indexing by i keeps texts aligned with list even when an element is skipped.
    if (texts.size() != list.size())
        texts.clear();
    lines.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].typeId() != QMetaType::QVariantMap)
            continue;
        lines.append(StoryLine(list[i].toMap()));
        if (!texts.isEmpty())
            lines.last().adoptXmlRecord(texts[i], kStrokeDepth);
    }
    return lines;
}
} // namespace

std::optional<PageContent> PageFile::read(const QString &path, StoryPage *page)
{
    QByteArray bytes;
    const auto map = PropertyList::readDictionaryFile(path, PropertyList::Points::AsPointLists, bytes);
    // An unreadable file gives nothing, not an empty page.
    if (!map) {
        qCWarning(lcStore) << "cannot read page file" << path;
        return std::nullopt;
    }
    PageContent content;
    content.title = RecordValues::text(*map, kPageTitle).value_or(QString());
    content.penStyle = RecordValues::integerOr(*map, kPenStyle, 0);
    content.penWidth = RecordValues::integerOr(*map, kPenWidth, 0);
    content.bgColor = RecordValues::integerOr(*map, kBgColor, 0);
    content.bgImage = backgroundName(*map);
    // The raw bytes go along so that strokes can adopt their own record text.
    content.lines = linesFrom(map->value(kLines), bytes);
    content.images = itemsFrom(map->value(kImages), page);
    return content;
}

QVariantMap PageFile::dictionary(const PageContent &content)
{
    QVariantList lines;
    lines.reserve(content.lines.size());
    for (const StoryLine &line : content.lines)
        lines.append(line.dictionaryRepresentation());
    QVariantList images;
    images.reserve(content.images.size());
    for (const auto &item : content.images)
        images.append(item->dictionaryRepresentation());
    return QVariantMap{{kPageTitle, orEmpty(content.title)},
                       {kLines, lines},
                       {kImages, images},
                       {kPenStyle, qlonglong(content.penStyle)},
                       {kPenWidth, qlonglong(content.penWidth)},
                       {kBgColor, qlonglong(content.bgColor)},
                       {kBgImage, orEmpty(content.bgImage)}};
}

// Strokes keep their serialised form, so a save costs little more than
// copying bytes however many strokes the page has.
QByteArray PageFile::bytes(const PageContent &content)
{
    XmlPlistWriter writer;
    // The estimate is only a reservation: 1024 bytes, plus each stroke's record, plus 512 per
    // item.
    qsizetype estimate = 1024;
    for (const StoryLine &line : content.lines)
        estimate += line.xmlRecord(kStrokeDepth).size();
    writer.reserve(estimate + content.images.size() * 512);
    // Keys are written in alphabetical order.
    writer.openContainer("dict", 0);
    writer.writeKey(kBgColor, 1);
    writer.writeInteger(content.bgColor, 1);
    writer.writeKey(kBgImage, 1);
    writer.writeString(orEmpty(content.bgImage), 1);
    writer.writeKey(kImages, 1);
    QVariantList images;
    for (const auto &item : content.images)
        images.append(item->dictionaryRepresentation());
    writer.writeValue(images, 1);
    writer.writeKey(kLines, 1);
    // An empty stroke list is written as one empty array element.
    if (content.lines.isEmpty()) {
        writer.writeEmptyContainer("array", 1);
    } else {
        writer.openContainer("array", 1);
        // Records are pasted raw at depth 2, the layout strokeRecordTexts looks for when the file
        // is read back.
        for (const StoryLine &line : content.lines)
            writer.appendRaw(line.xmlRecord(kStrokeDepth));
        writer.closeContainer("array", 1);
    }
    writer.writeKey(kPenStyle, 1);
    writer.writeInteger(content.penStyle, 1);
    writer.writeKey(kPenWidth, 1);
    writer.writeInteger(content.penWidth, 1);
    writer.writeKey(kPageTitle, 1);
    writer.writeString(orEmpty(content.title), 1);
    writer.closeContainer("dict", 0);
    return writer.finish();
}
