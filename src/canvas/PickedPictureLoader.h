#pragma once

#include "canvas/Picture.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Reads a picture the user picked (PNG, JPEG, WebP, BMP or GIF, whose first
// frame is taken) and makes it ready for a page or for an author's portrait,
// or says in plain words why it cannot be used. The file's orientation tag is
// honoured. Large photos are decoded already scaled down, so a 48-megapixel
// photo never exists in memory at full size.
//
// Pure functions of their arguments: safe to call off the main thread.
class PickedPictureLoader
{
    Q_DECLARE_TR_FUNCTIONS(PickedPictureLoader)
public:
    enum class Failure {
        None,
        Unreadable,  // missing, a folder, or not readable by the user
        NotAPicture, // not one of the five formats
        Damaged,     // cut off or corrupt
        TooLarge,    // more than maximumPixels, or a file of more than maximumFileBytes
    };

    struct Result
    {
        QImage image;
        Failure failure = Failure::None;

        bool isValid() const { return failure == Failure::None; }
        // The sentence an alert shows; empty when the picture is usable.
        QString reason() const { return reasonText(failure); }
    };

    static constexpr qint64 maximumPixels = 100'000'000;
    // Room for any picture within maximumPixels in the five formats (an
    // uncompressed BMP of 32 bits a pixel is the largest); the checks read the
    // whole file, so a bigger one is refused before it is read.
    static constexpr qint64 maximumFileBytes = qint64(512) << 20;
    static constexpr qreal portraitSide = 316;

    // For a page: upright, at scale 1, at most PictureHelpers::maximumPhotoSide
    // pixels on its longer side (the largest screen's width in pixels; more
    // would only be thrown away by the upright step). Smaller pictures keep
    // their size.
    static Result loadForPage(const QString &path);
    // The same from a picture already in memory (a photo just taken).
    static QImage pagePictureFromPicture(const Picture &picture);

    // For an author: 316 x 316 points at the given scale, aspect-filled and
    // centred, the overflow cut off.
    static Result loadPortrait(const QString &path, qreal scale);
    // The same from a picture already in memory (a photo just taken).
    static QImage portraitFromPicture(const Picture &picture, qreal scale);

    static QString reasonText(Failure failure);

private:
    using DecodeSize = std::function<QSize(QSize storedSize)>;
    using Finish = std::function<QImage(const Picture &stored)>;

    static Result load(const QString &path, const DecodeSize &decodeSize, const Finish &finish);
    static QSize boundedSize(QSize storedSize, int longestSide);
    static QSize coveringSize(QSize storedSize, int side);
};
