#pragma once

#include "export/BookExportFormat.h"

#include <QString>
#include <QUrl>

#include <optional>

// The one item a share sheet hands to its activities: an exported file of a
// book, with what it is and whose it is.
class CustomUrlActivityProvider
{
public:
    CustomUrlActivityProvider() = default;
    CustomUrlActivityProvider(BookExportFormat exportFormat, const QString &filePath,
                              const std::optional<QString> &bookName, const QString &userName);

    BookExportFormat exportFormat() const { return m_exportFormat; }
    const QString &filePath() const { return m_filePath; }
    const std::optional<QString> &bookName() const { return m_bookName; }
    const QString &userName() const { return m_userName; }

    // The file's URL for the formats that are files; empty otherwise.
    QUrl item() const;
    // The name a copy of the file is given: author_title and the format's
    // extension; the file's own name for a book package, and when the book
    // has neither.
    QString suggestedFileName() const;

private:
    BookExportFormat m_exportFormat = BookExportFormat::Movie;
    QString m_filePath;
    std::optional<QString> m_bookName;
    QString m_userName;
};
