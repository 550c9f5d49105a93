#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

// How an author's round portrait is drawn: the photo filling a white disc,
// under the frame picture "author_overlay". The portrait is drawn once into a
// picture of the frame's size, so a tile only copies it when it paints.
//
// Pure functions of their arguments: safe off the main thread.
class CircularPortrait
{
public:
    struct Shape
    {
        qreal frameSide = 0; // the frame's side in points
        qreal photoSide = 0; // the disc's diameter in points
        QPointF photoOffset; // the disc's centre relative to the frame's centre
        qreal scale = 2;     // pixels per point

        bool operator==(const Shape &) const = default;
    };

    // A picture of the frame's size in points (at the shape's scale) with the
    // photo in its disc; a missing photo shows the anonymous portrait.
    static QImage render(const QImage &photo, const Shape &shape);
    // The photo file decoded and drawn as above; the anonymous portrait when
    // the file is missing or unreadable.
    static QImage renderFile(const QString &photoPath, const Shape &shape);

    // The portrait of an author without a photo: the picture "user_anoymous".
    static QImage anonymousPhoto();
};
