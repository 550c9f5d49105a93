#pragma once

#include <QString>

#include <optional>

// A narration as an e-book carries it: the recording file itself, which
// readers play only when it is AAC sound in an MPEG-4 file.
namespace AacRecording {

// The recording's playing time in milliseconds, as libavformat reads it;
// none when the file is missing, unreadable, silent or not AAC.
std::optional<qint64> milliseconds(const QString &path);

} // namespace AacRecording
