/*
 * Reads the XML property-list form straight from the byte buffer, with m_pos advancing toward
 * m_end and moving back only when a point-list attempt rewinds. parse skips prolog matter, accepts
 * a plist element or a bare value, and allows only misc matter after it. readValue dispatches on
 * the tag name to readDict, readArray, the booleans or scalar, recursing with a depth capped by
 * kMaxDepth. Text without entities that ends at a closing tag is taken as a view into the input;
 * other text is decoded into caller-supplied storage. The pointers refer into the constructor's
 * bytes, which must outlive the parser.
 */
#include "platform/XmlPlistParser.h"

#include "platform/NumberText.h"
#include "platform/PointList.h"
#include "platform/TextForms.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstring>

namespace {
// Nesting deeper than this fails the parse, which bounds the recursion of readValue.
constexpr int kMaxDepth = 256;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool startsWith(const char *p, const char *end, const char *literal)
{
    const size_t n = std::strlen(literal);
    // The length is checked first, so memcmp never reads past end.
    return size_t(end - p) >= n && std::memcmp(p, literal, n) == 0;
}

const char *find(const char *p, const char *end, const char *literal)
{
    const size_t n = std::strlen(literal);
    while (size_t(end - p) >= n) {
        // memchr searches only positions where the whole literal still fits; for "-->" in 10
        // bytes, only the first 8 are searched.
        const void *hit = std::memchr(p, literal[0], size_t(end - p) - n + 1);
        if (!hit)
            return nullptr;
        p = static_cast<const char *>(hit);
        if (std::memcmp(p, literal, n) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

QByteArrayView trimmed(QByteArrayView text)
{
    return text.trimmed();
}

std::optional<QVariant> integerValue(QByteArrayView raw)
{
    const QByteArrayView text = trimmed(raw);
    const char *begin = text.constData();
    const char *end = begin + text.size();
    if (begin < end && *begin == '+')
        ++begin;
    bool negative = false;
    const char *digits = begin;
    if (digits < end && *digits == '-') {
        negative = true;
        ++digits;
    }
    int base = 10;
    // "> 2" demands a digit after "0x", so a bare "0x" stays base 10, fails here and then fails
    // the real reading too.
    if (end - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits += 2;
    }
    unsigned long long magnitude = 0;
    const auto result = std::from_chars(digits, end, magnitude, base);
    // The parse must consume the whole text and at least one digit. An unsigned from_chars rejects
    // a second sign, as in "--5".
    if (result.ec == std::errc() && result.ptr == end && digits != end) {
        // Values above the qint64 maximum that still fit in 64 bits come back as qulonglong, e.g.
        // 18446744073709551615.
        if (!negative && magnitude > quint64(std::numeric_limits<qint64>::max()))
            return QVariant(qulonglong(magnitude));
        if (!negative)
            return QVariant(qlonglong(magnitude));
        // The bound allows 2^63, so -9223372036854775808 is accepted; the unsigned 0 - magnitude
        // wraps to the two's-complement bit pattern of the negative value.
        if (magnitude <= quint64(std::numeric_limits<qint64>::max()) + 1)
            return QVariant(qlonglong(0 - magnitude));
    }
    // Out of the 64-bit range (or odd): keep it a number, as a real.
    const char *next = nullptr;
    // Re-reads the whole trimmed text, sign included, so "99999999999999999999" becomes a double
    // of about 1e20.
    const auto real = NumberText::read(text.constData(), text.constData() + text.size(), next);
    if (!real || next != text.constData() + text.size())
        return std::nullopt;
    return QVariant(*real);
}

std::optional<QVariant> realValue(QByteArrayView raw)
{
    const QByteArrayView text = trimmed(raw);
    const char *next = nullptr;
    const auto real = NumberText::read(text.constData(), text.constData() + text.size(), next);
    if (!real || next != text.constData() + text.size())
        return std::nullopt;
    return QVariant(*real);
}
} // namespace

XmlPlistParser::XmlPlistParser(const QByteArray &bytes)
    : m_pos(bytes.constData()), m_end(bytes.constData() + bytes.size())
{
    // A leading UTF-8 byte-order mark is skipped so that the first tag is found.
    if (startsWith(m_pos, m_end, "\xEF\xBB\xBF"))
        m_pos += 3;
}

std::optional<QVariant> XmlPlistParser::parse()
{
    Tag tag;
    // The first element must be an opening tag; an empty document fails here.
    if (!skipMisc() || !readTag(tag) || tag.closing)
        return std::nullopt;
    QVariant value;
    if (tag.name == "plist") {
        // "<plist/>" holds no value and is rejected.
        if (tag.selfClosing)
            return std::nullopt;
        Tag inner;
        if (!skipMisc() || !readTag(inner) || inner.closing)
            return std::nullopt;
        if (!readValue(inner, value, 0) || !skipMisc() || !expectClose("plist"))
            return std::nullopt;
    } else if (!readValue(tag, value, 0)) {
        return std::nullopt;
    }
    // Anything after the value other than white space, comments, processing instructions or
    // DOCTYPE fails the parse.
    if (!skipMisc() || m_pos != m_end)
        return std::nullopt;
    return value;
}

// Skips white space, comments, processing instructions and DOCTYPE.
bool XmlPlistParser::skipMisc()
{
    static constexpr struct {
        const char *open;
        const char *close;
    } kSkipped[] = {{"<!--", "-->"}, {"<?", "?>"}, {"<!DOCTYPE", ">"}};
    // The loop repeats because these may follow one another in any order, such as a declaration,
    // then a DOCTYPE, then a comment.
    for (;;) {
        while (m_pos < m_end && isSpace(*m_pos))
            ++m_pos;
        const auto *skipped = std::find_if(std::begin(kSkipped), std::end(kSkipped),
                                           [this](const auto &s) { return startsWith(m_pos, m_end, s.open); });
        if (skipped == std::end(kSkipped))
            return true;
        const char *close = find(m_pos + std::strlen(skipped->open), m_end, skipped->close);
        // An unterminated comment or instruction fails the parse.
        if (!close)
            return false;
        m_pos = close + std::strlen(skipped->close);
    }
}

bool XmlPlistParser::readTag(Tag &tag)
{
    if (m_pos >= m_end || *m_pos != '<')
        return false;
    // Attributes are not parsed; everything up to the first '>' belongs to the tag, so '<plist
    // version="1.0">' gives the name "plist".
    const char *close = static_cast<const char *>(std::memchr(m_pos, '>', size_t(m_end - m_pos)));
    if (!close)
        return false;
    const char *p = m_pos + 1;
    tag.closing = p < close && *p == '/';
    if (tag.closing)
        ++p;
    const char *nameEnd = p;
    while (nameEnd < close && !isSpace(*nameEnd) && *nameEnd != '/')
        ++nameEnd;
    tag.name = QByteArrayView(p, nameEnd - p);
    // A '/' just before '>' marks an empty element such as "<true/>". close lies past the '<', so
    // close[-1] stays inside the buffer.
    tag.selfClosing = !tag.closing && close[-1] == '/';
    m_pos = close + 1;
    // "<>" and "</>" give an empty name and fail.
    return !tag.name.isEmpty();
}

bool XmlPlistParser::expectClose(QByteArrayView element)
{
    Tag tag;
    return readTag(tag) && tag.closing && tag.name == element;
}

bool XmlPlistParser::readValue(const Tag &open, QVariant &out, int depth)
{
    if (depth > kMaxDepth)
        return false;
    if (open.name == "dict")
        return open.selfClosing ? (out = QVariantMap(), true) : readDict(out, depth);
    if (open.name == "array")
        return open.selfClosing ? (out = QVariantList(), true) : readArray(out, depth);
    if (open.name == "true" || open.name == "false") {
        out = QVariant(open.name == "true");
        // Both "<true/>" and "<true></true>" are accepted; text inside a boolean fails
        // expectClose.
        return open.selfClosing || expectClose(open.name);
    }
    QByteArrayView text;
    QByteArray storage;
    // A self-closing scalar reads with empty text. "<string/>" then gives an empty string,
    // "<data/>" empty bytes, and "<integer/>" or "<date/>" fail.
    if (!open.selfClosing && !readText(open.name, text, storage))
        return false;
    const auto value = scalar(open.name, text);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool XmlPlistParser::readPointList(QVariant &out)
{
    // start marks where the array's content begins. It is restored on any failure, so readArray
    // can read the same elements the general way.
    const char *start = m_pos;
    PointList points;
    for (;;) {
        Tag tag;
        if (!skipMisc() || !readTag(tag))
            break;
        // An empty array is not taken as a point list; it falls back and reads as an empty
        // QVariantList.
        if (tag.closing && tag.name == "array" && !points.isEmpty()) {
            out = QVariant::fromValue(points);
            return true;
        }
        // The point text runs only to the next '<'. An entity or a CDATA section then makes
        // parsePoint fail, and the array falls back to strings.
        const char *lt = static_cast<const char *>(std::memchr(m_pos, '<', size_t(m_end - m_pos)));
        QPointF point;
        // One element that is not a well-formed point string, such as "<string>abc</string>" or a
        // nested array, makes the whole array read the general way.
        if (tag.name != "string" || tag.selfClosing || !lt
            || !TextForms::parsePoint(QByteArrayView(m_pos, lt - m_pos), point))
            break;
        m_pos = lt;
        if (!expectClose("string"))
            break;
        points.append(point);
    }
    // Tags were already consumed, so without the rewind readArray would begin mid-array.
    m_pos = start;
    return false;
}

bool XmlPlistParser::readArray(QVariant &out, int depth)
{
    if (m_readsPointLists && readPointList(out))
        return true;
    QVariantList list;
    for (;;) {
        Tag tag;
        if (!skipMisc() || !readTag(tag))
            return false;
        // The first closing tag ends the list; nested arrays and dicts consume their own closing
        // tags inside the recursive readValue.
        if (tag.closing) {
            out = std::move(list);
            return tag.name == "array";
        }
        QVariant element;
        if (!readValue(tag, element, depth + 1))
            return false;
        list.append(std::move(element));
    }
}

bool XmlPlistParser::readDict(QVariant &out, int depth)
{
    QVariantMap map;
    for (;;) {
        Tag tag;
        if (!skipMisc() || !readTag(tag))
            return false;
        if (tag.closing) {
            out = std::move(map);
            return tag.name == "dict";
        }
        QByteArrayView key;
        QByteArray storage;
        // Each entry must start with a key element, and "<key/>" gives an empty key.
        if (tag.name != "key" || (!tag.selfClosing && !readText("key", key, storage)))
            return false;
        Tag valueTag;
        if (!skipMisc() || !readTag(valueTag) || valueTag.closing)
            return false;
        QVariant value;
        if (!readValue(valueTag, value, depth + 1))
            return false;
        // insert replaces an existing entry, so with a duplicate key the later value wins.
        map.insert(QString::fromUtf8(key), std::move(value));
    }
}

// Reads character data up to the element's end tag, decoding entities and
// CDATA sections and dropping comments.
bool XmlPlistParser::readText(QByteArrayView element, QByteArrayView &text, QByteArray &storage)
{
    const char *lt = static_cast<const char *>(std::memchr(m_pos, '<', size_t(m_end - m_pos)));
    if (!lt)
        return false;
    // Fast path: with no entity before the next '<' and that '<' opening an end tag, text can view
    // the input without a copy.
    if (!std::memchr(m_pos, '&', size_t(lt - m_pos)) && startsWith(lt, m_end, "</")) {
        text = QByteArrayView(m_pos, lt - m_pos);
        m_pos = lt;
        // expectClose fails when a nested element follows, as in "<string><b/></string>".
        return expectClose(element);
    }
    // storage owns the decoded bytes that text views, so both must stay alive together; each
    // caller declares them side by side.
    if (!readDecodedText(element, storage))
        return false;
    text = storage;
    return true;
}

bool XmlPlistParser::readDecodedText(QByteArrayView element, QByteArray &text)
{
    for (;;) {
        const char *lt = static_cast<const char *>(std::memchr(m_pos, '<', size_t(m_end - m_pos)));
        if (!lt)
            return false;
        // Entities are searched only up to the next '<', so decodeEntity is bounded by that tag.
        const char *amp = static_cast<const char *>(std::memchr(m_pos, '&', size_t(lt - m_pos)));
        if (amp) {
            text.append(m_pos, amp - m_pos);
            m_pos = amp;
            // decodeEntity appends the decoded character and moves m_pos past the ';', and the
            // loop resumes from there.
            if (!decodeEntity(m_pos, lt, text))
                return false;
            continue;
        }
        text.append(m_pos, lt - m_pos);
        m_pos = lt;
        // CDATA content is copied verbatim with no entity decoding, so "<![CDATA[a&amp;b]]>" adds
        // the text between the brackets unchanged.
        if (startsWith(m_pos, m_end, "<![CDATA[")) {
            const char *close = find(m_pos + 9, m_end, "]]>");
            if (!close)
                return false;
            text.append(m_pos + 9, close - (m_pos + 9));
            m_pos = close + 3;
        } else if (startsWith(m_pos, m_end, "<!--")) {
            const char *close = find(m_pos + 4, m_end, "-->");
            if (!close)
                return false;
            m_pos = close + 3;
        } else {
            // Any other '<' must be this element's own end tag.
            return expectClose(element);
        }
    }
}

bool XmlPlistParser::decodeEntity(const char *&p, const char *end, QByteArray &out)
{
    // The ';' must come before end, which the caller passes as the next '<'.
    const char *semi = static_cast<const char *>(std::memchr(p, ';', size_t(end - p)));
    if (!semi)
        return false;
    const QByteArray name(p + 1, semi - p - 1);
    p = semi + 1;
    if (name == "amp") out.append('&');
    else if (name == "lt") out.append('<');
    else if (name == "gt") out.append('>');
    else if (name == "quot") out.append('"');
    else if (name == "apos") out.append('\'');
    else if (name.startsWith('#')) {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        bool ok = false;
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Rejects zero, code points beyond Unicode, and surrogate halves, which cannot be encoded
        // alone. "&#x1F600;", for example, becomes four UTF-8 bytes.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        const char32_t ch = code;
        out.append(QString::fromUcs4(&ch, 1).toUtf8());
    } else {
        return false;
    }
    return true;
}

std::optional<QVariant> XmlPlistParser::scalar(QByteArrayView element, QByteArrayView text)
{
    if (element == "string" || element == "key")
        return QVariant(QString::fromUtf8(text));
    if (element == "integer")
        return integerValue(text);
    if (element == "real")
        return realValue(text);
    // White space, line breaks included, is removed before the Base64 is decoded.
    if (element == "data")
        return QVariant(QByteArray::fromBase64(text.toByteArray().simplified().replace(' ', "")));
    if (element == "date") {
        // Only the ISO 8601 form is read; text Qt cannot parse as one fails the whole parse.
        const QDateTime date = QDateTime::fromString(QString::fromLatin1(trimmed(text).toByteArray()), Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        return QVariant(date);
    }
    // An element name not handled above fails the parse.
    return std::nullopt;
}
