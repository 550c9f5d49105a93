#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// Text set as a picture: word-wrapped within a width (a word longer than a
// line is broken inside), measured in whole points and drawn at two pixels
// per point, so a text item stays sharp on any screen.
class TextPicture
{
public:
    static constexpr qreal pixelsPerPoint = 2.0;

    // The laid-out text's size, each side rounded up to whole points; the
    // height is cut to heightLimit.
    static QSize measure(const QString &text, const QFont &font, int widthLimit, int heightLimit);

    // The text on a transparent picture of its measured size; a null picture
    // when nothing is left to draw.
    static QImage render(const QString &text, const QFont &font, const QColor &color, int widthLimit,
                         int heightLimit);
};
