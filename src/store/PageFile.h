#pragma once

#include "store/PageContent.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

class StoryPage;

// The page's file "data.plist": reading it, and its two writers (the record
// as a dictionary, and the bytes written directly for speed).
class PageFile
{
public:
    // The content of the file at path, its items belonging to page; nothing
    // when the file is missing or unreadable. Strokes keep their record text
    // from the file, so saving them again costs no serialisation.
    static std::optional<PageContent> read(const QString &path, StoryPage *page);
    static QVariantMap dictionary(const PageContent &content);
    // The same document as dictionary gives, as the file's bytes.
    static QByteArray bytes(const PageContent &content);
};
