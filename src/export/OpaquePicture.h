#pragma once

#include <QImage>

// The picture as it shows on white paper, without an alpha channel; a null
// picture stays null.
QImage opaquePicture(const QImage &picture);
