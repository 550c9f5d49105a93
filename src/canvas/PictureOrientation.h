#pragma once

#include <QImageIOHandler>
#include <QSize>
#include <QTransform>

#include <optional>

// How a stored bitmap must be turned to be seen upright, as the orientation
// tag of a photo says (the eight EXIF orientations, in the order cameras and
// photo libraries number them from 0).
enum class PictureOrientation {
    Up,
    Down,
    Left,
    Right,
    UpMirrored,
    DownMirrored,
    LeftMirrored,
    RightMirrored,
};

// The orientation a picture file's transformation metadata stands for.
PictureOrientation orientationFromTransformation(QImageIOHandler::Transformations transformation);

// Maps the pixels of a stored bitmap of pixelSize onto the upright picture
// (also in pixels); nothing for a value that is not one of the eight.
std::optional<QTransform> uprightTransform(PictureOrientation orientation, QSize pixelSize);

// Whether the upright picture is the stored bitmap turned a quarter, its
// sides swapped.
bool swapsSides(PictureOrientation orientation);
