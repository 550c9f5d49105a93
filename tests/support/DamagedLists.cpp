/*
 * Builds a small sample store and damages one of its three list files, the root's, an author's or
 * a book's, in one of eight ways, giving one parameterised case per pair. Before each test the
 * fixture builds the sample, reads the chosen list, damages its bytes and writes them back. Other
 * helpers read files back, and find files named after a list with a ".damaged-" suffix.
 */
#include "support/DamagedLists.h"

#include "store/StoryBook.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace fwtest {

namespace {
QByteArray cutAt(const QByteArray &whole, qsizetype length)
{
    // The length is clamped to the file's size, so cutting a short file gives an empty file
    // instead of failing.
    return whole.left(std::clamp<qsizetype>(length, 0, whole.size()));
}

QByteArray cutAtAQuarter(const QByteArray &whole) { return cutAt(whole, whole.size() / 4); }
QByteArray cutInTheMiddle(const QByteArray &whole) { return cutAt(whole, whole.size() / 2); }
// For a 400-byte file: a quarter cuts at 100, the middle at 200, near the end at 360, and in the
// closing tags at 388.
QByteArray cutNearTheEnd(const QByteArray &whole) { return cutAt(whole, whole.size() * 9 / 10); }
QByteArray cutInTheClosingTags(const QByteArray &whole) { return cutAt(whole, whole.size() - 12); }

// The store's lists are the only arrays in their files (the root's and an
// author's hold dictionaries, a book's strings).
QByteArray withANumberAmongTheEntries(const QByteArray &whole)
{
    QByteArray damaged = whole;
    // Inserted just before the last closing array tag, so the number becomes the list's final
    // entry.
    return damaged.insert(whole.lastIndexOf("</array>"), "<integer>7</integer>\n");
}

QByteArray aLargeStringInsteadOfTheList(const QByteArray &whole)
{
    const qsizetype from = whole.indexOf("<array>");
    // The range runs from the first opening array tag to the end of the last closing one; sizeof
    // counts the terminating zero, hence the minus one.
    const qsizetype to = whole.lastIndexOf("</array>") + qsizetype(sizeof("</array>") - 1);
    QByteArray damaged = whole;
    // The list is replaced by a string of 1 << 20, that is 1,048,576, letters.
    return damaged.replace(from, to - from, "<string>" + QByteArray(1 << 20, 'A') + "</string>");
}

QByteArray garbage(const QByteArray &)
{
    static const char bytes[] = "\x89PNG\r\n\x1a\n\xff\xfe not a list \x00\x01 <<<";
    // The size comes from the array, less its closing zero, so the zero bytes inside are kept.
    return QByteArray(bytes, sizeof(bytes) - 1);
}

QByteArray emptied(const QByteArray &)
{
    return {};
}

QImage photo()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}
} // namespace

const QList<ListDamage> &listDamages()
{
    static const QList<ListDamage> damages{
        {"CutAtAQuarter", &cutAtAQuarter},
        {"CutInTheMiddle", &cutInTheMiddle},
        {"CutNearTheEnd", &cutNearTheEnd},
        {"CutInTheClosingTags", &cutInTheClosingTags},
        {"ANumberAmongTheEntries", &withANumberAmongTheEntries},
        {"LargeStringInsteadOfTheList", &aLargeStringInsteadOfTheList},
        {"Garbage", &garbage},
        {"Empty", &emptied},
    };
    return damages;
}

const char *nameOf(DamagedList list)
{
    switch (list) {
    case DamagedList::Root: return "Root";
    case DamagedList::Author: return "Author";
    case DamagedList::Book: return "Book";
    }
    // Reached only for a value outside the enum.
    return "";
}

QList<DamageCase> damageCases(const QList<QByteArray> &damageNames)
{
    QList<DamageCase> cases;
    for (const DamagedList list : {DamagedList::Root, DamagedList::Author, DamagedList::Book}) {
        for (const ListDamage &damage : listDamages()) {
            // An empty filter keeps every damage; cases are ordered by list, then by damage, so
            // the full set is 3 × 8 = 24.
            if (damageNames.isEmpty() || damageNames.contains(QByteArray(damage.name)))
                cases.append({list, damage});
        }
    }
    return cases;
}

std::string caseName(const DamageCase &damageCase)
{
    // An author's list cut in the middle, for example, is named "AuthorListCutInTheMiddle".
    return std::string(nameOf(damageCase.list)) + "List" + damageCase.damage.name;
}

std::string caseTestName(const ::testing::TestParamInfo<DamageCase> &param)
{
    return caseName(param.param);
}

// Lets failure messages show the case by its name.
void PrintTo(const DamageCase &damageCase, std::ostream *out)
{
    *out << caseName(damageCase);
}

// Each write is synced to disk, so the sample is kept small.
SampleStore SampleStore::build(StoryDataManager &root)
{
    SampleStore sample;
    for (const char *name : {"Mia", "Leo", "Zoe"}) {
        const auto author = root.addUserWithAName(QString::fromLatin1(name), photo());
        EXPECT_TRUE(author && author->loadBooks());
        sample.authorIds.append(author->_id());
        // Only one of the three authors gets books and pages; the other two only add entries to
        // the root list.
        if (author->name() != QLatin1String("Mia"))
            continue;
        for (const char *title : {"The Sea", "A Cat"}) {
            // Each book gets colour 3 and one page with an empty title.
            const auto book = author->addBookWithTitle(QString::fromLatin1(title), 3);
            EXPECT_TRUE(book && book->addPageWithTitle(QStringLiteral("")));
            sample.miaBooks.insert(book->_id(), book->title());
        }
        sample.miaId = author->_id();
        // New books are listed first, so this is the last book added; it gets two more pages,
        // three in all, and its list is the one the Book cases damage.
        const auto book = author->books().first();
        book->addPageWithTitle(QStringLiteral("two"));
        book->addPageWithTitle(QStringLiteral("three"));
        sample.bookId = book->_id();
        for (const auto &page : book->pages())
            sample.pageIds.append(page->_id());
    }
    return sample;
}

QString SampleStore::listPath(const QString &dataFolder, DamagedList list) const
{
    switch (list) {
    case DamagedList::Root: return dataFolder + QStringLiteral("/data.plist");
    case DamagedList::Author: return dataFolder + QLatin1Char('/') + miaId + QStringLiteral("/data.plist");
    case DamagedList::Book:
        return dataFolder + QLatin1Char('/') + miaId + QLatin1Char('/') + bookId + QStringLiteral("/data.plist");
    }
    return {};
}

void DamagedSampleStore::SetUp()
{
    TempStore::SetUp();
    sample = SampleStore::build(root());
    // The sample is built before the damage, so the damaged file is one the store wrote itself.
    listPath = sample.listPath(dataFolder(), GetParam().list);
    damaged = GetParam().damage.damage(fileBytes(listPath));
    writeText(listPath, damaged);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QHash<QString, QByteArray> filesUnder(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Files are keyed by path relative to the folder, including hidden files and those in
        // subfolders.
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

QStringList asideFilesOf(const QString &path)
{
    const QFileInfo info(path);
    QStringList found;
    // Matches files named after the list followed by ".damaged-" and any ending, sorted by name,
    // and returns their full paths.
    const QStringList names =
        info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        found.append(info.dir().filePath(name));
    return found;
}

} // namespace fwtest
