#include "canvas/ShownPictureReader.h"

#include "platform/Logging.h"

#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace {
// What a reduced read may hold while decoding: formats that cannot decode
// reduced decode the whole picture first. Beyond this a picture is reported
// as unreadable rather than exhausting memory.
constexpr int decodingLimitMegabytes = 1024;

// The allocation limit is one setting for the whole process; the readers that
// raise it take turns.
std::mutex allocationLimitLock;

class RaisedAllocationLimit
{
public:
    RaisedAllocationLimit() : m_lock(allocationLimitLock), m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(decodingLimitMegabytes);
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    RaisedAllocationLimit(const RaisedAllocationLimit &) = delete;
    RaisedAllocationLimit &operator=(const RaisedAllocationLimit &) = delete;

private:
    std::lock_guard<std::mutex> m_lock;
    int m_previous;
};

QImage readReduced(QImageReader &reader, QSize fullSize)
{
    const QSize reduced = fullSize.scaled(ShownPictureReader::maximumSide, ShownPictureReader::maximumSide,
                                          Qt::KeepAspectRatio);
    reader.setScaledSize(reduced.expandedTo(QSize(1, 1)));
    QImage picture;
    {
        RaisedAllocationLimit raised;
        picture = reader.read();
    }
    // Measured on the longer sides, which an orientation tag may swap.
    if (!picture.isNull())
        picture.setDevicePixelRatio(qreal(std::max(picture.width(), picture.height()))
                                    / std::max(fullSize.width(), fullSize.height()));
    return picture;
}
} // namespace

QImage ShownPictureReader::read(const QString &path)
{
    QImageReader reader(path);
    const QSize fullSize = reader.size();
    const bool tooLarge = fullSize.width() > maximumSide || fullSize.height() > maximumSide;
    const QImage picture = tooLarge ? readReduced(reader, fullSize) : reader.read();
    if (picture.isNull())
        qCWarning(lcCanvas) << "Cannot read the picture" << path << ":" << reader.errorString();
    return picture;
}
