#include "store/BookPackage.h"

#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Uuid.h"
#include "platform/ZipWriter.h"
#include "store/PackageUnpacker.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString kExtension = QStringLiteral("fablewick");
const QString kRefreshBooks = QStringLiteral("refreshBooks");

// Puts the staged folder where the book belongs; a folder of an earlier
// import of the same book is replaced whole.
bool moveIntoPlace(const QString &staging, const QString &target, QString &error)
{
    QString previous;
    if (QFileInfo::exists(target)) {
        previous = QFileInfo(target).path() + QStringLiteral("/.replaced-") + Uuid::upper();
        if (!QDir().rename(target, previous)) {
            error = QStringLiteral("The book's folder cannot be replaced.");
            return false;
        }
    }
    if (!QDir().rename(staging, target)) {
        if (!previous.isEmpty())
            QDir().rename(previous, target);
        error = QStringLiteral("The book cannot be put in place.");
        return false;
    }
    if (!previous.isEmpty())
        QDir(previous).removeRecursively();
    return true;
}

BookPackage::ImportResult failure(const QString &error)
{
    qCWarning(lcStore) << "book package refused:" << error;
    return {nullptr, error};
}
} // namespace

namespace BookPackage {

bool isSafeBookIdentifier(const QString &identifier)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return form.match(identifier).hasMatch();
}

std::optional<QString> exportBook(StoryBook &book)
{
    book.loadPages();
    const QString path = Paths::temporaryFolder() + QLatin1Char('/') + book._id() + QLatin1Char('.') + kExtension;
    if (!QFile::remove(path) && QFileInfo::exists(path))
        qCWarning(lcStore) << "cannot remove earlier package" << path;
    ZipWriter writer(path);
    if (!writer.open() || !writer.addFolderTree(book.basePath(), book._id()) || !writer.close()) {
        qCWarning(lcStore) << "cannot write book package:" << writer.errorString();
        return std::nullopt;
    }
    return path;
}

ImportResult importInto(StoryUser &author, const QString &packagePath)
{
    const QFileInfo package(packagePath);
    if (!package.isFile())
        return failure(QStringLiteral("The package file cannot be found."));
    const QString bookId = package.completeBaseName();
    if (!isSafeBookIdentifier(bookId))
        return failure(QStringLiteral("The package's name is not a book identifier."));
    if (!QDir().mkpath(author.basePath()))
        return failure(QStringLiteral("The author's folder cannot be written."));

    const QString staging = author.basePath() + QStringLiteral("/.import-") + Uuid::upper();
    QDir().mkpath(staging);
    PackageUnpacker unpacker(packagePath, bookId);
    QString error;
    const bool unpacked = unpacker.unpackTo(staging);
    if (!unpacked)
        error = unpacker.errorString();
    else if (!PropertyList::readDictionaryFile(staging + QLatin1Char('/') + StoryObject::globalMetaPath))
        error = QStringLiteral("The book in the package cannot be read.");
    if (!error.isEmpty() || !moveIntoPlace(staging, author.basePath() + QLatin1Char('/') + bookId, error)) {
        QDir(staging).removeRecursively();
        return failure(error);
    }

    auto book = std::make_shared<StoryBook>(bookId, author.basePath());
    author.insertBookAtFront(book);
    NotificationCenter::defaultCenter().post(kRefreshBooks);
    return {book, QString()};
}

} // namespace BookPackage
