#pragma once

#include "canvas/Picture.h"

#include <QImage>
#include <QSizeF>

class QTextEdit;

// Pictures made for storing: photos turned upright and bounded, author
// portraits cut to a square, and text items set from the text tool's view.
class PictureHelpers
{
public:
    static constexpr int maximumPhotoSide = 2048;

    // The picture upright (orientation Up), at scale 1, at most 2048 pixels on
    // its longer side; its size keeps the exact, unrounded proportion. A
    // picture whose orientation is none of the eight gives a null picture and
    // reports "Invalid image orientation".
    static Picture rotateImage(const Picture &picture);

    // The picture covering exactly toSize at scale 1, proportions kept,
    // centred, the overflow on one axis cut off.
    static QImage scaledImage(const Picture &picture, QSizeF toSize);

    // The view's plain text in its font() and the colour of its palette's
    // Text role, wrapped at the view's width, at two pixels per point.
    static QImage imageFromTextView(const QTextEdit &textView);
};
