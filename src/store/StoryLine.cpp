/*
 * Converts brush strokes between record maps and memory, multiplying vertex coordinates by
 * contentScaleRatio when reading and dividing by it when writing, and writes a stroke as an XML
 * property-list fragment. A stroke's data lives in a shared Data block, and every mutator except
 * setPath calls detach first, which gives the stroke its own block when it is shared and drops the
 * cached XML. xmlRecord caches its output per depth and ratio. adoptXmlRecord can fill that cache
 * with the text read from file, but only when the text matches what writeRecordOpening and
 * writeRecordClosing produce. When pressures exist, there is exactly one per vertex.
 */
#include "store/StoryLine.h"

#include "platform/Logging.h"
#include "platform/PointList.h"
#include "platform/TextForms.h"
#include "platform/XmlPlistWriter.h"
#include "store/RecordValues.h"
#include "store/StoryPage.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kColor = QStringLiteral("color");
const QString kWidth = QStringLiteral("width");
const QString kStyle = QStringLiteral("style");
const QString kVertexes = QStringLiteral("vertexes");
const QString kPressures = QStringLiteral("pressures");

// Pressures are kept to a thousandth, which no one can see, so that they
// read back exactly and stay short in the file.
qreal keptPressure(qreal pressure)
{
    // The pressure is clamped to 0..1, then rounded to a thousandth: 0.12345 becomes 0.123, and
    // 1.7 becomes 1.
    return std::round(std::clamp(pressure, 0.0, 1.0) * 1000) / 1000;
}

QList<QPointF> scaled(const QList<QPointF> &points, qreal factor)
{
    QList<QPointF> result;
    result.reserve(points.size());
    for (const QPointF &point : points)
        result.append(point * factor);
    return result;
}
} // namespace

StoryLine::StoryLine(int color, int width, int style) : d(new Data)
{
    d->color = color;
    d->width = width;
    d->style = style;
}

StoryLine::StoryLine(const QVariantMap &record) : StoryLine(0, 0, 0)
{
    d->color = RecordValues::integerOr(record, kColor, 0);
    d->width = RecordValues::integerOr(record, kWidth, 0);
    d->style = RecordValues::integerOr(record, kStyle, 0);
    readVertexes(record.value(kVertexes));
    readPressures(record.value(kPressures));
}

void StoryLine::readVertexes(const QVariant &vertexes)
{
    const qreal ratio = StoryPage::contentScaleRatio();
    // A PointList value holds points that were already parsed; this is the only path that sets
    // pointsWellFormed, so only such strokes can later adopt their file text.
    if (vertexes.metaType() == QMetaType::fromType<PointList>()) {
        d->vertexes = vertexes.value<PointList>();
        d->pointsWellFormed = true;
        // At ratio 1 the points are kept as read, without touching each one.
        if (ratio != 1.0) {
            for (QPointF &point : d->vertexes)
                point *= ratio;
        }
        return;
    }
    // A value that is neither a PointList nor a list leaves the stroke without vertexes.
    if (vertexes.typeId() != QMetaType::QVariantList)
        return;
    const QVariantList list = vertexes.toList();
    d->vertexes.reserve(list.size());
    for (const QVariant &vertex : list) {
        // An entry that is not a string becomes a default point, so the vertex count still matches
        // the record and the pressure check below can pass.
        const QPointF point = vertex.typeId() == QMetaType::QString
            ? TextForms::toPoint(vertex.toString()) : QPointF();
        d->vertexes.append(point * ratio);
    }
}

// Pressures that do not fit the vertexes one to one, or are not all
// numbers, leave the stroke without pressure.
void StoryLine::readPressures(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return;
    const QVariantList list = value.toList();
    // This check depends on readVertexes having run first, which is why the constructor reads
    // vertexes before pressures.
    if (list.size() != d->vertexes.size())
        return;
    QList<qreal> pressures;
    pressures.reserve(list.size());
    for (const QVariant &pressure : list) {
        const int type = pressure.typeId();
        // One entry that is not a double or an integer returns before the assignment below, so the
        // stroke gets no pressures at all rather than some of them.
        if (type != QMetaType::Double && type != QMetaType::LongLong)
            return;
        const qreal number = pressure.toDouble();
        if (!std::isfinite(number))
            return;
        pressures.append(keptPressure(number));
    }
    d->pressures = pressures;
}

void StoryLine::detach()
{
    // The data is copied only when other strokes share it. The cache is cleared after the copy, so
    // copies that still share the old block keep their valid XML.
    d.detach();
    d->xml.clear();
    d->xmlDepth = -1;
}

void StoryLine::setVertexes(const QList<QPointF> &vertexes)
{
    detach();
    d->vertexes = vertexes;
    // Old pressures can no longer match the new vertexes one to one.
    d->pressures.clear();
}

void StoryLine::appendVertex(QPointF vertex, qreal pressure)
{
    detach();
    // A pressure is recorded only if the first sample had one. A later sample without pressure
    // repeats the last value: samples 0.5, none, 0.8 give 0.5, 0.5, 0.8. If the first sample had
    // none, later pressures are ignored, so the pressures stay empty or the same length as the
    // vertexes.
    if (d->vertexes.isEmpty() && pressure >= 0)
        d->pressures.append(keptPressure(pressure));
    else if (hasPressure())
        d->pressures.append(pressure >= 0 ? keptPressure(pressure) : d->pressures.last());
    d->vertexes.append(vertex);
}

void StoryLine::setPath(const QPainterPath &path)
{
    // The path is derived from the vertexes; sharing it with copies is right.
    d->path = path;
}

QVariantMap StoryLine::dictionaryRepresentation() const
{
    // With ratio 0.5, a screen point (100, 40) is stored as (200, 80).
    const QList<QPointF> stored = scaled(d->vertexes, 1.0 / StoryPage::contentScaleRatio());
    logSavedVertexes(stored);
    QVariantList vertexes;
    vertexes.reserve(stored.size());
    for (const QPointF &point : stored)
        vertexes.append(TextForms::fromPoint(point));
    QVariantMap record{{kColor, qlonglong(d->color)},
                       {kWidth, qlonglong(d->width)},
                       {kStyle, qlonglong(d->style)},
                       {kVertexes, vertexes}};
    // The pressures key is written only when there are pressures, so reading the record back
    // leaves a stroke without pressure as it was.
    if (hasPressure()) {
        QVariantList pressures;
        pressures.reserve(d->pressures.size());
        for (const qreal pressure : d->pressures)
            pressures.append(pressure);
        record.insert(kPressures, pressures);
    }
    return record;
}

const QByteArray &StoryLine::xmlRecord(int depth) const
{
    const float ratio = StoryPage::contentScaleRatio();
    // The cache is valid only for the same depth and the same ratio. The ratio is kept as a float,
    // like contentScaleRatio returns it, so the comparison is exact.
    if (d->xmlDepth == depth && d->xmlRatio == ratio)
        return d->xml;
    const QList<QPointF> stored = scaled(d->vertexes, 1.0 / ratio);
    logSavedVertexes(stored);
    XmlPlistWriter writer(XmlPlistWriter::Framing::Fragment);
    // Estimates about 40 bytes plus the indent for each point and 64 for the rest; this only sets
    // capacity and never limits the output.
    writer.reserve(64 + stored.size() * (depth + 40));
    writeRecordOpening(writer, depth);
    for (const QPointF &point : stored)
        writer.writePointString(point, depth + 2);
    writeRecordClosing(writer, depth);
    // The keys come out as color, pressures, style, vertexes, width, in alphabetical order.
    // adoptXmlRecord rebuilds the same opening and closing parts to compare against file text.
    d->xml = writer.finish();
    d->xmlDepth = depth;
    d->xmlRatio = ratio;
    return d->xml;
}

// Up to the first point: the vertex array is opened, or written whole when
// there are no points.
void StoryLine::writeRecordOpening(XmlPlistWriter &writer, int depth) const
{
    writer.openContainer("dict", depth);
    writer.writeKey(kColor, depth + 1);
    writer.writeInteger(d->color, depth + 1);
    if (hasPressure()) {
        writer.writeKey(kPressures, depth + 1);
        writer.openContainer("array", depth + 1);
        for (const qreal pressure : d->pressures)
            writer.writeReal(pressure, depth + 2);
        writer.closeContainer("array", depth + 1);
    }
    writer.writeKey(kStyle, depth + 1);
    writer.writeInteger(d->style, depth + 1);
    writer.writeKey(kVertexes, depth + 1);
    // With no points, the array is written as one empty element, so writeRecordClosing must not
    // close it again.
    if (d->vertexes.isEmpty())
        writer.writeEmptyContainer("array", depth + 1);
    else
        writer.openContainer("array", depth + 1);
}

// After the last point.
void StoryLine::writeRecordClosing(XmlPlistWriter &writer, int depth) const
{
    if (!d->vertexes.isEmpty())
        writer.closeContainer("array", depth + 1);
    writer.writeKey(kWidth, depth + 1);
    writer.writeInteger(d->width, depth + 1);
    writer.closeContainer("dict", depth);
}

void StoryLine::adoptXmlRecord(QByteArrayView text, int depth)
{
    // Only strokes whose points came as a PointList and are not empty can take file text.
    if (!d->pointsWellFormed || d->vertexes.isEmpty())
        return;
    XmlPlistWriter opening(XmlPlistWriter::Framing::Fragment);
    writeRecordOpening(opening, depth);
    XmlPlistWriter closing(XmlPlistWriter::Framing::Fragment);
    writeRecordClosing(closing, depth);
    const QByteArray head = opening.finish();
    const QByteArray tail = closing.finish();
    // The text must start exactly with the opening part, end exactly with the closing part, and
    // contain one "<string>" per vertex; the spelling of the points in between is not compared.
    if (!text.startsWith(head) || !text.endsWith(tail)
        || text.count(QByteArrayView("<string>")) != d->vertexes.size())
        return;
    d->xml = text.toByteArray();
    d->xmlDepth = depth;
    // The current ratio is stored, so xmlRecord returns the adopted text until the depth or ratio
    // changes or the stroke detaches.
    d->xmlRatio = StoryPage::contentScaleRatio();
}

void StoryLine::logSavedVertexes(const QList<QPointF> &stored) const
{
    // Formatting every point is skipped when debug logging is off.
    if (!lcStore().isDebugEnabled())
        return;
    QStringList texts;
    for (const QPointF &point : stored)
        texts.append(TextForms::fromPoint(point));
    qCDebug(lcStore).noquote() << "\n Saved line data:" << texts.join(QStringLiteral(", "));
}
