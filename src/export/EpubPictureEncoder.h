#pragma once

#include <QByteArray>
#include <QImage>

// A page picture for an e-book: PNG where it has flat colour (drawings,
// stickers), JPEG for photographs, whichever file is smaller. The JPEG is
// made first. A PNG of every eighth band of rows tells what the whole PNG
// would weigh: when that is half as large again as the JPEG (photographs,
// textured backdrops), no whole PNG is made; otherwise it is, and given up
// as soon as it outgrows the JPEG.
namespace EpubPictureEncoder {

struct Picture {
    QByteArray data; // empty when the picture could not be encoded
    bool jpeg = false;
};

Picture smaller(const QImage &frame);

// The opaque picture as PNG, or nothing once the file would reach limit
// bytes or when encoding fails. With bandEvery n, only every n-th band of
// rows is encoded.
QByteArray png(const QImage &frame, qsizetype limit, int bandEvery = 1);

} // namespace EpubPictureEncoder
