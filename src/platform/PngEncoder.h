#pragma once

#include <QByteArray>
#include <QImage>

// PNG files made for speed rather than size: light compression and no
// per-row filter search, several times faster than Qt's writer for the
// large, mostly transparent pictures of text items. The file decodes to the
// same pixels as Qt's would (straight, not premultiplied, alpha).
namespace PngEncoder {

// The picture as a PNG file; empty for a null picture or when encoding fails.
QByteArray encodeQuickly(const QImage &image);

} // namespace PngEncoder
