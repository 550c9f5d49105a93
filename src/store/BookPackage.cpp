/*
 * Exports a book's folder as a zip package and imports a package into an author's folder. An
 * import checks the package's name and unpacks it into a staging folder. It rewrites binary
 * property lists as XML within a size budget and checks that the book's metadata file reads. It
 * then renames the staging folder into place, setting aside any earlier copy. Last, it puts the
 * book at the front of the author's list and posts a refresh. A failure before the book is listed
 * removes the staging folder and returns a refusal kind with a message.
 */
#include "store/BookPackage.h"

#include "platform/AtomicFile.h"
#include "platform/AtomicFileOutput.h"
#include "platform/BinaryPlistReader.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/ZipWriter.h"
#include "store/CrashPoint.h"
#include "store/PackageUnpacker.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString kExtension = QStringLiteral("fablewick");
const QString kRefreshBooks = QStringLiteral("refreshBooks");

// What was unpacked reaches the disk before any rename names it.
void syncStagedFiles(const QString &staging)
{
    // The folder is opened only to name its file system; syncfs flushes that whole file system. If
    // the open fails, the sync is skipped silently.
    const int fd = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

// Puts the staged folder where the book belongs; a folder of an earlier
// import of the same book is replaced whole. The previous folder waits under
// a name that carries the book's identifier, so that when the process dies
// between the two renames the next start puts it back (StoreSweeper).
bool moveIntoPlace(const QString &staging, const QString &target, const QString &bookId, QString &error)
{
    syncStagedFiles(staging);
    QString previous;
    QString why;
    // Replacing takes two renames: the old folder is moved aside first, then the staged one takes
    // its name.
    if (QFileInfo::exists(target)) {
        previous = StoreSweeper::replacedFolder(QFileInfo(target).path(), bookId);
        if (!AtomicFile::rename(target, previous, &why)) {
            qCWarning(lcStore) << why;
            error = QStringLiteral("The book's folder cannot be replaced.");
            return false;
        }
        // Marks the moment between the two renames, when the old folder has been set aside and
        // nothing yet holds the book's name.
        CrashPoint::reach("import-swap");
    }
    if (!AtomicFile::rename(staging, target, &why)) {
        qCWarning(lcStore) << why;
        // Puts the earlier folder back when the staged one cannot take its place; this rename's
        // result is not checked.
        if (!previous.isEmpty())
            AtomicFile::rename(previous, target);
        error = QStringLiteral("The book cannot be put in place.");
        return false;
    }
    // The earlier copy is deleted only once the new folder holds the book's name.
    if (!previous.isEmpty())
        QDir(previous).removeRecursively();
    return true;
}

const QString kUnreadableFile = QStringLiteral("The package holds a file that cannot be read.");

// A binary list as XML, within what the package's lists may still become.
std::optional<QByteArray> binaryListAsXml(QFile &file, quint64 &outputBudget, QString &error)
{
    BinaryPlistReader reader(file.readAll());
    // The reader may produce only what the budget still allows. Each list's output is then
    // subtracted, so a budget of 1000 with a first list of 400 leaves 600 for the rest.
    reader.setOutputLimit(outputBudget);
    const auto value = reader.read();
    if (!value) {
        error = reader.exceededOutputLimit() ? QStringLiteral("The package holds a list that would grow too large.")
                                             : kUnreadableFile;
        return std::nullopt;
    }
    outputBudget -= reader.outputSize();
    return PropertyList::toXml(*value);
}

// The store's files are XML; binary lists of the package are read with the
// checked reader and written again in XML. A shared object becomes a copy at
// every reference, so together they may grow only within outputBudget. A
// list larger than the store reads is refused as well.
bool convertBinaryLists(const QString &stagingFolder, quint64 outputBudget, QString &error)
{
    QDirIterator it(stagingFolder, {QStringLiteral("*.plist")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Checked before the file is even opened, so an oversized list refuses the import whether
        // it is binary or XML.
        if (file.size() > PropertyList::kMaxFileSize) {
            error = kUnreadableFile;
            return false;
        }
        // A file that cannot be opened, or does not begin with the binary list's magic, is left as
        // it is.
        if (!file.open(QIODevice::ReadOnly) || file.peek(8) != "bplist00")
            continue;
        const auto xml = binaryListAsXml(file, outputBudget, error);
        file.close();
        if (!xml)
            return false;
        if (!PropertyList::writeBytesAtomically(path, *xml)) {
            error = QStringLiteral("The package cannot be unpacked here.");
            return false;
        }
    }
    return true;
}

BookPackage::ImportResult failure(ImportRefusal refusal, const QString &error)
{
    qCWarning(lcStore) << "book package refused:" << error;
    return {nullptr, error, refusal};
}
} // namespace

namespace BookPackage {

bool isSafeBookIdentifier(const QString &identifier)
{
    // One to 64 ASCII letters, digits or hyphens. With no dot or slash, the identifier names a
    // single child when joined to a folder.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return form.match(identifier).hasMatch();
}

QString defaultPackagePath(const StoryBook &book)
{
    return QDir::cleanPath(Paths::temporaryFolder() + QLatin1Char('/') + book._id() + QLatin1Char('.') + kExtension);
}

std::optional<QString> exportBook(StoryBook &book, QString *error)
{
    return exportBookTo(book, defaultPackagePath(book), error);
}

std::optional<QString> exportBookTo(StoryBook &book, const QString &packagePath, QString *error)
{
    book.loadPages();
    // The zip goes to the output's temporary path and becomes the package only through commit().
    // Each failure before that sets reason, and commit() is then not reached.
    AtomicFileOutput output(packagePath);
    QString reason = output.errorString();
    if (reason.isEmpty()) {
        ZipWriter writer(output.temporaryPath());
        // Stops at the first step that fails. The message prefers the writer's system reason, and
        // otherwise describes the writer's error against the target.
        if (!writer.open() || !writer.addFolderTree(book.basePath(), book._id()) || !writer.close())
            reason = QStringLiteral("cannot write %1: %2")
                         .arg(packagePath, writer.systemReason().isEmpty() ? output.aboutTarget(writer.errorString())
                                                                           : writer.systemReason());
        else if (!output.commit())
            reason = output.errorString();
    }
    if (reason.isEmpty())
        return packagePath;
    qCWarning(lcStore) << "cannot write book package:" << reason;
    if (error)
        *error = reason;
    return std::nullopt;
}

ImportResult importInto(StoryUser &author, const QString &packagePath)
{
    const QFileInfo package(packagePath);
    if (!package.isFile())
        return failure(ImportRefusal::Missing, QStringLiteral("The package file cannot be found."));
    // completeBaseName drops only the last suffix: "abc-1.fablewick" gives "abc-1", while
    // "a.b.fablewick" gives "a.b", which the identifier check refuses.
    const QString bookId = package.completeBaseName();
    if (!isSafeBookIdentifier(bookId))
        return failure(ImportRefusal::NotABook, QStringLiteral("The package's name is not a book identifier."));
    if (!QDir().mkpath(author.basePath()))
        return failure(ImportRefusal::CannotWrite, QStringLiteral("The author's folder cannot be written."));

    StoreSweeper::sweepAuthorFolder(author.basePath());
    const QString staging = StoreSweeper::importFolder(author.basePath());
    QDir().mkpath(staging);
    PackageUnpacker unpacker(packagePath, bookId);
    QString error;
    // Stays NotABook for failures in conversion or in reading the metadata; only unpacking and
    // moving set another kind.
    ImportRefusal refusal = ImportRefusal::NotABook;
    const QString target = author.basePath() + QLatin1Char('/') + bookId;
    // Recorded before the move, since the move makes the target exist either way.
    const bool replacing = QFileInfo::exists(target);
    if (!unpacker.unpackTo(staging)) {
        error = unpacker.errorString();
        refusal = unpacker.refusal();
    } else if (convertBinaryLists(staging, BinaryPlistReader::outputLimitFor(quint64(package.size())), error)
             && !PropertyList::readDictionaryFile(staging + QLatin1Char('/') + StoryObject::globalMetaPath))
        error = QStringLiteral("The book in the package cannot be read.");
    if (error.isEmpty() && !moveIntoPlace(staging, target, bookId, error))
        refusal = ImportRefusal::CannotWrite;
    if (!error.isEmpty()) {
        // Reached for any failure before the book is listed; after a successful move the staging
        // folder no longer exists.
        QDir(staging).removeRecursively();
        return failure(refusal, error);
    }

    auto book = std::make_shared<StoryBook>(bookId, author.basePath());
    if (!author.insertBookAtFront(book)) {
        // A folder this import created is removed. A replacing import's new folder stays, since
        // the earlier copy was already deleted.
        if (!replacing)
            QDir(target).removeRecursively();
        return failure(ImportRefusal::CannotWrite,
                       QStringLiteral("The author's list of books cannot be written (%1).").arg(author.writeError()));
    }
    // Posted only after the book is on disk and in the author's list.
    NotificationCenter::defaultCenter().post(kRefreshBooks);
    return {book, QString()};
}

} // namespace BookPackage
