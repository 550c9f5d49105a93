#pragma once

#include <QString>

// Unpacks an image sequence's archive into a new folder: only pictures at
// the archive's root with plain names are taken; any other entry (a path,
// "..", a link, an encrypted or oversized file) refuses the whole archive.
// The pictures are unpacked into a staging folder beside the target that is
// renamed into place at the end, so a failure leaves nothing behind.
class PictureArchiveUnpacker
{
public:
    static constexpr int maxPictures = 10000;
    static constexpr quint64 maxPictureBytes = 64ULL * 1024 * 1024;

    // target must not exist yet.
    static bool unpack(const QString &archive, const QString &target, QString *reason);
};
