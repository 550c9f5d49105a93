#pragma once

#include <QList>
#include <QMetaType>
#include <QPointF>

// A list of points read from a property list in one piece (see
// XmlPlistParser::setReadsPointLists).
using PointList = QList<QPointF>;
