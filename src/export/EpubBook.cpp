/*
 * Derives the file names and MIME types a page uses inside the e-book and totals the narration.
 * Every name goes through EpubBook::pageFile, so every document that refers to a page file gets
 * the same string.
 */
#include "export/EpubBook.h"

QString EpubPage::pictureFile(int index) const
{
    return EpubBook::pageFile(index, jpegPicture ? QStringLiteral("jpg") : QStringLiteral("png"),
                              QStringLiteral("images"));
}

QString EpubPage::pictureType() const
{
    return jpegPicture ? QStringLiteral("image/jpeg") : QStringLiteral("image/png");
}

bool EpubBook::hasNarration() const
{
    for (const EpubPage &page : pages) {
        // A page whose duration is 0 still counts, because only the presence of a value is tested.
        if (page.narrationMilliseconds)
            return true;
    }
    return false;
}

qint64 EpubBook::narrationMilliseconds() const
{
    qint64 total = 0;
    for (const EpubPage &page : pages)
        total += page.narrationMilliseconds.value_or(0);
    return total;
}

QString EpubBook::pageFile(int index, const QString &suffix, const QString &folder)
{
    // Index 0 gives page-001.xhtml; from index 999 upward the number takes four digits.
    const QString name = QStringLiteral("page-%1.%2").arg(index + 1, 3, 10, QLatin1Char('0')).arg(suffix);
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}
