#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QVariantMap>

class XmlPlistWriter;

// One brush stroke: its sample points in on-screen points, style, width and
// colour indices. A value type whose data is shared between copies, so page
// history snapshots hold strokes without copying their points; changing a
// stroke detaches it from its copies.
class StoryLine
{
public:
    StoryLine(int color, int width, int style);
    // Builds a stroke from its record; coordinates are scaled to the screen.
    explicit StoryLine(const QVariantMap &record);

    const QList<QPointF> &vertexes() const { return d->vertexes; }
    void setVertexes(const QList<QPointF> &vertexes);
    // A pressure from 0 to 1 is kept only when the first sample had one: a
    // pen stroke has one per sample, a mouse or finger stroke none at all.
    void appendVertex(QPointF vertex, qreal pressure = noPressure);
    static constexpr qreal noPressure = -1;
    // One pen pressure per vertex, or empty.
    const QList<qreal> &pressures() const { return d->pressures; }
    bool hasPressure() const { return !d->pressures.isEmpty(); }
    int style() const { return d->style; }
    int width() const { return d->width; }
    int color() const { return d->color; }

    // The drawing path built from the vertexes; empty until built.
    const QPainterPath &path() const { return d->path; }
    void setPath(const QPainterPath &path);

    // The stroke record, coordinates divided by the content scale ratio.
    QVariantMap dictionaryRepresentation() const;
    // The record as XML property-list elements at the given indent depth;
    // cached, as a finished stroke never changes.
    const QByteArray &xmlRecord(int depth) const;
    // Takes the stroke's record text as read from its file, so that writing
    // the stroke again costs no serialisation. The text is taken only when
    // it is exactly what xmlRecord would write apart from the spelling of
    // the points, which were all read well-formed.
    void adoptXmlRecord(QByteArrayView text, int depth);

    bool sharesDataWith(const StoryLine &other) const { return d == other.d; }

private:
    struct Data : QSharedData {
        QList<QPointF> vertexes;
        QList<qreal> pressures;
        QPainterPath path;
        int style = 0;
        int width = 0;
        int color = 0;
        mutable QByteArray xml;
        mutable float xmlRatio = 0;
        mutable int xmlDepth = -1;
        bool pointsWellFormed = false;
    };
    void detach();
    void writeRecordOpening(XmlPlistWriter &writer, int depth) const;
    void writeRecordClosing(XmlPlistWriter &writer, int depth) const;
    void readVertexes(const QVariant &vertexes);
    void readPressures(const QVariant &value);
    void logSavedVertexes(const QList<QPointF> &stored) const;

    QExplicitlySharedDataPointer<Data> d;
};
