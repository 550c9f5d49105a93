#pragma once

#include <QImage>
#include <QSize>

// A picture reduced so that its fine detail averages out instead of turning
// into moiré: each reduced pixel is the average of the area it covers, and
// along a side reduced by less than half the picture is first softened
// slightly, since an average over so small an area keeps much of one-pixel
// detail. The picture is read a band of rows at a time: besides the result
// it needs a few rows, not a whole converted copy.
class PictureReduction
{
public:
    // The picture at size (no larger than the picture on either side), in
    // 32-bit premultiplied form, or without alpha when it has none.
    static QImage reduced(const QImage &picture, QSize size);
};
