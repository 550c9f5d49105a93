/*
 * Holds one exported file together with its format, book name and author, for a share sheet's
 * activities. item gives the file's URL. suggestedFileName names a copy from the author and title
 * through ExportRules, or from the file's own name.
 */
#include "share/CustomUrlActivityProvider.h"

#include "export/ExportRules.h"

#include <QFileInfo>

CustomUrlActivityProvider::CustomUrlActivityProvider(BookExportFormat exportFormat, const QString &filePath,
                                                     const std::optional<QString> &bookName,
                                                     const QString &userName)
    : m_exportFormat(exportFormat)
    , m_filePath(filePath)
    , m_bookName(bookName)
    , m_userName(userName)
{
}

QUrl CustomUrlActivityProvider::item() const
{
    switch (m_exportFormat) {
    case BookExportFormat::Movie:
    case BookExportFormat::ImageSequence:
    case BookExportFormat::PDF:
    case BookExportFormat::Zip:
    case BookExportFormat::BookPackage:
    case BookExportFormat::Epub:
        return QUrl::fromLocalFile(m_filePath);
    }
    // Reached only for a format value not listed above.
    return {};
}

QString CustomUrlActivityProvider::suggestedFileName() const
{
    // A missing book name counts as empty.
    const QString title = m_bookName.value_or(QString());
    // A book package is named by its book's identifier, which importing it
    // reads back from the name.
    if (m_exportFormat == BookExportFormat::BookPackage || (title.isEmpty() && m_userName.isEmpty()))
        return QFileInfo(m_filePath).fileName();
    // An image sequence is shared as its archive.
    const BookExportFormat format =
        m_exportFormat == BookExportFormat::ImageSequence ? BookExportFormat::Zip : m_exportFormat;
    // For example, an image sequence is named with the Zip format's extension, not its own.
    return ExportRules::generatedFileName(m_userName, title, format);
}
