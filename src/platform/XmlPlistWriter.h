#pragma once

#include <QByteArray>
#include <QPointF>
#include <QStringView>
#include <QVariant>

// Writes the standard XML property-list form (Apple DOCTYPE, tab indents,
// keys of dictionaries in sorted order as QVariantMap keeps them). Callers
// that serialise large structures themselves use the element functions.
class XmlPlistWriter
{
public:
    enum class Framing { Document, Fragment };

    // A document starts with the XML prolog and the plist element; a fragment
    // is bare elements, to be placed inside a document later.
    explicit XmlPlistWriter(Framing framing = Framing::Document);

    void writeValue(const QVariant &value, int depth);
    void writeKey(QStringView key, int depth);
    void writeString(QStringView text, int depth);
    // A point as its text form "{x, y}", which needs no escaping.
    void writePointString(QPointF point, int depth);
    void writeInteger(qint64 number, int depth);
    void writeReal(double number, int depth);
    void writeBool(bool value, int depth);
    void openContainer(const char *tag, int depth);
    void closeContainer(const char *tag, int depth);
    void appendRaw(const QByteArray &bytes) { m_out.append(bytes); }
    void reserve(qsizetype bytes) { m_out.reserve(bytes); }

    void writeEmptyContainer(const char *tag, int depth);
    // Ends the document and hands over the bytes.
    QByteArray finish();

    // The XML text of a string with &, < and > escaped.
    static void appendEscaped(QByteArray &out, QStringView text);

private:
    void indent(int depth);
    void writeList(const QVariantList &list, int depth);
    void writeMap(const QVariantMap &map, int depth);

    QByteArray m_out;
    Framing m_framing;
};
