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

    std::optional<QVariant> parse();

private:
    struct Tag {
        QByteArray name;
        bool closing = false;
        bool selfClosing = false;
    };

    bool skipMisc();
    bool readTag(Tag &tag);
    bool readValue(const Tag &open, QVariant &out, int depth);
    bool readArray(QVariant &out, int depth);
    bool readDict(QVariant &out, int depth);
    bool readText(const QByteArray &element, QByteArray &text);
    bool expectClose(const QByteArray &element);
    static bool decodeEntity(const char *&p, const char *end, QByteArray &out);
    static std::optional<QVariant> scalar(const QByteArray &element, const QByteArray &text);

    const char *m_pos;
    const char *m_end;
};
