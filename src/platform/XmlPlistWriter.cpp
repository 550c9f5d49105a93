/*
 * Builds XML property-list text into one growing byte buffer. The constructor writes the prolog,
 * the standard DOCTYPE and the opening plist element for a document, or nothing for a fragment.
 * finish() appends the closing tag and moves the buffer out, so it is the writer's last call.
 * writeValue picks an element by the QVariant's type and recurses through writeList and writeMap
 * with depth plus one, each element on its own line indented by depth tabs. Callers building large
 * structures pair openContainer and closeContainer at the same depth themselves.
 */
#include "platform/XmlPlistWriter.h"

#include "platform/NumberText.h"
#include "platform/TextForms.h"

#include <QDateTime>
#include <QTimeZone>

XmlPlistWriter::XmlPlistWriter(Framing framing) : m_framing(framing)
{
    if (framing == Framing::Document)
        m_out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                 "<plist version=\"1.0\">\n");
}

QByteArray XmlPlistWriter::finish()
{
    if (m_framing == Framing::Document)
        m_out.append("</plist>\n");
    // Moving hands the bytes over without copying them, so nothing may be written after finish().
    return std::move(m_out);
}

void XmlPlistWriter::indent(int depth)
{
    // One tab per level, so depth 2 puts two tabs before the element.
    m_out.append(depth, '\t');
}

namespace {
// The UTF-8 form of U+FFFE and U+FFFF ends in these after 0xEF 0xBF.
bool isNonCharacterAt(const QByteArray &utf8, qsizetype i)
{
    // The i + 2 bound is checked before the two bytes after a lead 0xEF are read, so a sequence
    // cut short at the end is never read past.
    return quint8(utf8[i]) == 0xEF && i + 2 < utf8.size() && quint8(utf8[i + 1]) == 0xBF
        && (quint8(utf8[i + 2]) == 0xBE || quint8(utf8[i + 2]) == 0xBF);
}
} // namespace

// Besides the three entities, drops what XML 1.0 forbids (control characters
// other than tab and line breaks, U+FFFE, U+FFFF): other readers refuse a
// whole file for one of them.
void XmlPlistWriter::appendEscaped(QByteArray &out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    // plainFrom is the start of the run not yet copied, so ordinary bytes are copied in runs
    // rather than one by one.
    qsizetype plainFrom = 0;
    // Bytes of 0x80 and above count as plain, so multi-byte UTF-8 sequences other than the two
    // non-characters pass through whole.
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char *entity = nullptr;
        qsizetype skipped = 1;
        if (c == '&')
            entity = "&amp;";
        else if (c == '<')
            entity = "&lt;";
        else if (c == '>')
            entity = "&gt;";
        else if (isNonCharacterAt(utf8, i))
            skipped = 3;
        else if (quint8(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            continue;
        // Reached only for a byte to replace or drop, so the plain run before it is flushed first.
        // For "a<b", i is 1, "a" is copied, then "&lt;", and plainFrom becomes 2 so the final copy
        // adds "b". A byte 0x01 gets no entity and simply vanishes.
        out.append(utf8.constData() + plainFrom, i - plainFrom);
        if (entity)
            out.append(entity);
        plainFrom = i + skipped;
        // Jumps over the rest of a three-byte non-character, and the loop's ++i supplies the last
        // step.
        i += skipped - 1;
    }
    out.append(utf8.constData() + plainFrom, utf8.size() - plainFrom);
}

void XmlPlistWriter::writeKey(QStringView key, int depth)
{
    indent(depth);
    m_out.append("<key>");
    appendEscaped(m_out, key);
    m_out.append("</key>\n");
}

void XmlPlistWriter::writeString(QStringView text, int depth)
{
    indent(depth);
    m_out.append("<string>");
    appendEscaped(m_out, text);
    m_out.append("</string>\n");
}

void XmlPlistWriter::writePointString(QPointF point, int depth)
{
    indent(depth);
    m_out.append("<string>");
    TextForms::appendPoint(m_out, point);
    m_out.append("</string>\n");
}

void XmlPlistWriter::writeEmptyContainer(const char *tag, int depth)
{
    indent(depth);
    // The self-closing form, such as "<dict/>", used for empty lists and maps.
    m_out.append('<').append(tag).append("/>\n");
}

void XmlPlistWriter::writeInteger(qint64 number, int depth)
{
    indent(depth);
    m_out.append("<integer>");
    m_out.append(QByteArray::number(number));
    m_out.append("</integer>\n");
}

void XmlPlistWriter::writeReal(double number, int depth)
{
    indent(depth);
    m_out.append("<real>");
    NumberText::append(m_out, number);
    m_out.append("</real>\n");
}

void XmlPlistWriter::writeBool(bool value, int depth)
{
    indent(depth);
    m_out.append(value ? "<true/>\n" : "<false/>\n");
}

void XmlPlistWriter::openContainer(const char *tag, int depth)
{
    indent(depth);
    m_out.append('<').append(tag).append(">\n");
}

void XmlPlistWriter::closeContainer(const char *tag, int depth)
{
    indent(depth);
    m_out.append("</").append(tag).append(">\n");
}

void XmlPlistWriter::writeList(const QVariantList &list, int depth)
{
    if (list.isEmpty())
        return writeEmptyContainer("array", depth);
    openContainer("array", depth);
    for (const QVariant &element : list)
        writeValue(element, depth + 1);
    closeContainer("array", depth);
}

void XmlPlistWriter::writeMap(const QVariantMap &map, int depth)
{
    if (map.isEmpty())
        return writeEmptyContainer("dict", depth);
    openContainer("dict", depth);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        writeKey(it.key(), depth + 1);
        writeValue(it.value(), depth + 1);
    }
    closeContainer("dict", depth);
}

void XmlPlistWriter::writeValue(const QVariant &value, int depth)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        writeBool(value.toBool(), depth);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        writeInteger(value.toLongLong(), depth);
        return;
    // Unsigned wide types skip writeInteger's qint64, so values above its maximum are written
    // exactly and not as negatives.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        indent(depth);
        m_out.append("<integer>").append(QByteArray::number(value.toULongLong())).append("</integer>\n");
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        writeReal(value.toDouble(), depth);
        return;
    case QMetaType::QByteArray:
        indent(depth);
        m_out.append("<data>").append(value.toByteArray().toBase64()).append("</data>\n");
        return;
    case QMetaType::QDateTime:
        indent(depth);
        // Converted to UTC first so the ISO text carries no local offset.
        m_out.append("<date>")
            .append(value.toDateTime().toUTC().toString(Qt::ISODate).toLatin1())
            .append("</date>\n");
        return;
    case QMetaType::QVariantMap:
        writeMap(value.toMap(), depth);
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        writeList(value.toList(), depth);
        return;
    default:
        // Every other type, QString included, goes through toString(), and a type with no string
        // conversion becomes an empty string element.
        writeString(value.toString(), depth);
        return;
    }
}
