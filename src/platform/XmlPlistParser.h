#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// A parser for XML property lists on raw UTF-8 bytes. It accepts what
// standard writers produce (prolog, DOCTYPE, comments, CDATA, entities,
// self-closing elements) and rejects everything else, including nesting
// deeper than a sane file has.
class XmlPlistParser
{
public:
    explicit XmlPlistParser(const QByteArray &bytes);

    // Arrays whose every element is a well-formed point text "{x, y}" come
    // back as a PointList instead of a list of strings: large drawings load
    // without a string per point.
    void setReadsPointLists(bool enabled) { m_readsPointLists = enabled; }

    std::optional<QVariant> parse();

private:
    struct Tag {
        QByteArrayView name; // points into the parsed bytes
        bool closing = false;
        bool selfClosing = false;
    };

    bool skipMisc();
    bool readTag(Tag &tag);
    bool readValue(const Tag &open, QVariant &out, int depth);
    bool readArray(QVariant &out, int depth);
    bool readPointList(QVariant &out);
    bool readDict(QVariant &out, int depth);
    // The element's character data: a view into the parsed bytes when it has
    // no entities, CDATA or comments, otherwise decoded into storage.
    bool readText(QByteArrayView element, QByteArrayView &text, QByteArray &storage);
    bool readDecodedText(QByteArrayView element, QByteArray &text);
    bool expectClose(QByteArrayView element);
    static bool decodeEntity(const char *&p, const char *end, QByteArray &out);
    static std::optional<QVariant> scalar(QByteArrayView element, QByteArrayView text);

    const char *m_pos;
    const char *m_end;
    bool m_readsPointLists = false;
};
