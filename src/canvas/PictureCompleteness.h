#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Whether a picture file holds all of its image data. The JPEG and BMP
// decoders read a cut-off file without complaint and fill the missing part
// with grey or black, so a photo copied only half-way would reach a page
// looking damaged; these formats are checked by their structure. Other
// formats report a cut-off file themselves and always pass.
class PictureCompleteness
{
public:
    // format: the reader's name for it ("jpeg", "bmp", ...).
    static bool isComplete(QByteArrayView fileData, const QByteArray &format);

private:
    static bool jpegIsComplete(QByteArrayView data);
    static bool bmpIsComplete(QByteArrayView data);
};
