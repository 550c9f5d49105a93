#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <QString>
#include <QTransform>

// The text forms of points "{x, y}" and affine transforms
// "[a, b, c, d, tx, ty]" used in store files. Numbers are written so that they
// read back exactly; reading is tolerant of spacing and number notation.
namespace TextForms {

QString fromPoint(QPointF point);
void appendPoint(QByteArray &out, QPointF point);
// A malformed text, or one with a non-finite number, reads as (0, 0).
QPointF toPoint(QStringView text);
// As toPoint, but tells whether the text was a well-formed point.
bool parsePoint(QStringView text, QPointF &point);
bool parsePoint(QByteArrayView text, QPointF &point);

// The affine transform x' = a x + c y + tx, y' = b x + d y + ty.
QString fromTransform(const QTransform &transform);
// A malformed text, or one with a non-finite number, reads as the identity,
// so an item read from it stays visible and can be moved again.
QTransform toTransform(QStringView text);

} // namespace TextForms
