#pragma once

#include "export/BookExportFormat.h"

#include <QSize>
#include <QString>

class DeviceProfile;

// The rules every export shares: picture size, page timing, file names and
// working folders.
namespace ExportRules {

// The 16:9 pixel size of every movie frame, PDF page and sequence picture,
// chosen from the page area's height in pixels.
QSize exportFrameSize(const DeviceProfile &device);
QSize exportFrameSize(); // for the current device

// Whole seconds a page stays on screen: 4 without a narration, otherwise the
// narration rounded up plus one, made even.
int pageDuration(double recordingSeconds);

// Author name + "_" + title + the format's extension, or "" for formats
// without a file. A character that cannot stand in a file name is replaced
// (see fileNameComponent).
QString generatedFileName(const QString &authorName, const QString &title, BookExportFormat format);

// Text as one file name: path separators and control characters become "_",
// and the name is shortened to what file systems accept, keeping its suffix.
QString fileNameComponent(const QString &text, const QString &suffix = {});

// "<temporary folder>/<bundle identifier>/<kind>": the exports' own folders.
QString workingFolder(const QString &kind);
// Removes the folder with everything in it and creates it again empty;
// false when it could not be created.
bool emptyWorkingFolder(const QString &folder);

} // namespace ExportRules
