/*
 * Holds the rules every export shares. The frame size comes from the height of the device's page
 * area in pixels, and page timing comes from the narration length. File names are cleaned and cut
 * to a byte limit, and working folders sit under the temporary folder. The helpers in the
 * anonymous namespace serve only the two file-name functions.
 */
#include "export/ExportRules.h"

#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "store/StoryPage.h"

#include <QDir>

#include <cmath>

namespace {
// Longest file name, in UTF-8 bytes, that common file systems take.
constexpr qsizetype kMaxFileNameBytes = 255;

// Returns an empty extension for ImageSequence, and generatedFileName then answers with an empty
// name.
QString extension(BookExportFormat format)
{
    switch (format) {
    case BookExportFormat::Movie:
        return QStringLiteral(".mp4");
    case BookExportFormat::PDF:
        return QStringLiteral(".pdf");
    case BookExportFormat::Zip:
        return QStringLiteral(".zip");
    case BookExportFormat::BookPackage:
        return QStringLiteral(".fablewick");
    case BookExportFormat::Epub:
        return QStringLiteral(".epub");
    case BookExportFormat::ImageSequence:
        break;
    }
    return {};
}

bool cannotStandInFileName(QChar c)
{
    // Only the two path separators and control characters such as tab or newline are replaced;
    // every other character is kept as it is.
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
}

// Drops whole characters from the end until the UTF-8 form fits.
QString shortened(QString stem, qsizetype maxBytes)
{
    // The stem is encoded again after each cut because one character takes one to four UTF-8
    // bytes. Chopping a trailing low surrogate leaves its high half behind, so that half is
    // chopped too and no broken pair remains.
    while (!stem.isEmpty() && stem.toUtf8().size() > maxBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}
} // namespace

namespace ExportRules {

QSize exportFrameSize(const DeviceProfile &device)
{
    // The page area's height in device pixels is the screen height minus the tool strip, times the
    // scale.
    const qreal h = (device.screenHeight() - StoryPage::toolStripHeight) * device.scale();
    // Exactly 1242 gets 2048x1152. Otherwise h 800 gives 1920x1080, 750 or 740 give 1600x900, 600
    // gives 1280x720 and 500 gives 960x540.
    if (h == 1242)
        return {2048, 1152};
    if (h > 750)
        return {1920, 1080};
    if (h >= 720)
        return {1600, 900};
    if (h >= 540)
        return {1280, 720};
    return {960, 540};
}

QSize exportFrameSize()
{
    return exportFrameSize(DeviceProfile::current());
}

int pageDuration(double recordingSeconds)
{
    // Written as a negation so that NaN, which fails every comparison, also gets 4. For example,
    // 3.2 s becomes ceil 4 + 1 = 5, then even 6; 5.0 s becomes 6.
    if (!(recordingSeconds > 0))
        return 4;
    int duration = int(std::ceil(recordingSeconds)) + 1;
    if (duration % 2 != 0)
        ++duration;
    return duration;
}

QString generatedFileName(const QString &authorName, const QString &title, BookExportFormat format)
{
    const QString suffix = extension(format);
    if (suffix.isEmpty())
        return QStringLiteral("");
    return fileNameComponent(authorName + QLatin1Char('_') + title, suffix);
}

QString fileNameComponent(const QString &text, const QString &suffix)
{
    QString stem = text;
    for (QChar &c : stem) {
        if (cannotStandInFileName(c))
            c = QLatin1Char('_');
    }
    // The stem gets what is left of 255 bytes after the suffix, so with ".jpg" (4 bytes) it may
    // take 251.
    const QString name = shortened(stem, kMaxFileNameBytes - suffix.toUtf8().size()) + suffix;
    // Compares against the untouched text, so any replacement or cut is logged.
    if (name != text + suffix)
        qCInfo(lcExport) << "export file name: unusable characters replaced or name shortened";
    return name;
}

QString workingFolder(const QString &kind)
{
    return Paths::temporaryFolder() + QLatin1Char('/') + Paths::bundleIdentifier()
        + QLatin1Char('/') + kind;
}

bool emptyWorkingFolder(const QString &folder)
{
    QDir dir(folder);
    // A folder that cannot be removed is only logged. mkpath also succeeds when the folder already
    // exists, so true means the folder is there, not that it is empty.
    if (dir.exists() && !dir.removeRecursively())
        qCWarning(lcExport) << "cannot empty" << folder;
    if (QDir().mkpath(folder))
        return true;
    qCWarning(lcExport) << "cannot create" << folder;
    return false;
}

} // namespace ExportRules
