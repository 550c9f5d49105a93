/*
 * Runs the fablewick-cli tool. run() takes the global options (--data, --device or --screen) until
 * the first other word, then looks that word up in the table from commands(). runCommand() gives
 * each command its own parser and checks the count of positional arguments. For a reading command
 * it sets the store read-only; for a changing one it takes the store lock and sweeps the store
 * before calling the handler. Handlers find authors and books through namedAuthor() and
 * namedBook(), which also report mended lists. Results go to the output stream; each failure goes
 * through fail() as one line on the error stream.
 */
#include "cli/CliApplication.h"

#include "cli/StoreLookup.h"
#include "export/BookExport.h"
#include "platform/DeviceProfile.h"
#include "platform/Paths.h"
#include "store/BookPackage.h"
#include "store/StoreAccess.h"
#include "store/StoreLock.h"
#include "store/StoreSweeper.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Starts every error line and names the program in the usage and help text.
const QString kProgram = QStringLiteral("fablewick-cli");

QCommandLineOption coverOption()
{
    // The default is the string "1"; addBook checks that the value is a number from 1 to 10.
    return {QStringLiteral("cover"), QStringLiteral("Cover colour, 1 to 10 (default 1)."), QStringLiteral("N"),
            QStringLiteral("1")};
}

QCommandLineOption photoOption()
{
    return {QStringLiteral("photo"), QStringLiteral("Picture file of the author's photo."), QStringLiteral("FILE")};
}

QCommandLineOption outputOption()
{
    return {{QStringLiteral("o"), QStringLiteral("output")},
            QStringLiteral("Folder (or <book id>.fablewick file) to write the package to; default: the temporary folder."),
            QStringLiteral("PATH")};
}
QCommandLineOption formatOption()
{
    return {QStringLiteral("format"), QStringLiteral("movie, pdf, images or epub (default movie)."), QStringLiteral("FORMAT"),
            QStringLiteral("movie")};
}

// How long a command waits for another process that is changing the store.
constexpr std::chrono::seconds kStoreWait{10};

// A name as one field of a tab-separated line: tabs, line breaks and
// backslashes written as escapes.
QString listed(const QString &name)
{
    // Escaping the backslash itself keeps each escape unambiguous: a name "a<tab>b\c" prints as
    // a\tb\\c, so a name never adds fields or lines.
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\\': text += QLatin1String("\\\\"); break;
        case '\t': text += QLatin1String("\\t"); break;
        case '\n': text += QLatin1String("\\n"); break;
        case '\r': text += QLatin1String("\\r"); break;
        default: text += c;
        }
    }
    return text;
}

// The command-line tool speaks English, as its help and its other lines do:
// scripts read what it prints.
QString mendedListLine(const RecoveredList &list, const QString &path, const QString &things)
{
    if (StoreAccess::isReadOnly()) {
        return QStringLiteral("the list %1 could not be read whole; %2 %3 found on disk (the next command that "
                              "changes the store mends it)")
            .arg(path).arg(list.found).arg(things);
    }
    // An empty keptAs means no damaged file was set aside, so the list is reported as missing
    // rather than damaged.
    if (list.keptAs.isEmpty())
        return QStringLiteral("the list %1 was missing; %2 %3 found again on disk").arg(path).arg(list.found).arg(things);
    return QStringLiteral("the list %1 was damaged; %2 %3 found again, the damaged file is kept as %4")
        .arg(path).arg(list.found).arg(things, list.keptAs);
}

using Exporter = ExportResult (*)(const StoryBook &, const ExportProgress &);

// Maps a --format value to its export function; an unknown name gives nullopt, which exportBook
// rejects before reading the store.
std::optional<Exporter> exporterFor(const QString &format)
{
    if (format == QLatin1String("movie"))
        return &BookExport::exportBookAsVideo;
    if (format == QLatin1String("pdf"))
        return &BookExport::exportBookAsPDF;
    if (format == QLatin1String("images"))
        return &BookExport::createZip;
    if (format == QLatin1String("epub"))
        return &BookExport::exportBookAsEpub;
    return std::nullopt;
}
} // namespace

CliApplication::CliApplication(const QStringList &arguments, QTextStream &out, QTextStream &err)
    : m_arguments(arguments), m_out(out), m_err(err)
{
}

std::vector<CliApplication::Command> CliApplication::commands()
{
    // The table's order is the order shown by usage(). An entry without an Access value defaults
    // to Changes, as add-author, add-book and import-package do. Each positional argument is
    // written as "name:description".
    return {
        {QStringLiteral("authors"), QStringLiteral("List the authors."), {}, {}, &CliApplication::listAuthors,
         Access::Reads},
        {QStringLiteral("books"), QStringLiteral("List an author's books with their page counts."),
         {QStringLiteral("author:Author name or identifier.")}, {}, &CliApplication::listBooks, Access::Reads},
        {QStringLiteral("add-author"), QStringLiteral("Add an author."),
         {QStringLiteral("name:The author's name.")}, {photoOption()}, &CliApplication::addAuthor},
        {QStringLiteral("add-book"), QStringLiteral("Add a book with one empty page to an author."),
         {QStringLiteral("author:Author name or identifier."), QStringLiteral("title:The book's title.")},
         {coverOption()}, &CliApplication::addBook},
        {QStringLiteral("export-package"), QStringLiteral("Pack a book into a book package (.fablewick)."),
         {QStringLiteral("author:Author name or identifier."), QStringLiteral("book:Book title or identifier.")},
         {outputOption()}, &CliApplication::exportPackage, Access::Reads},
        {QStringLiteral("import-package"), QStringLiteral("Unpack a book package into an author."),
         {QStringLiteral("author:Author name or identifier."), QStringLiteral("file:The .fablewick file.")}, {},
         &CliApplication::importPackage},
        {QStringLiteral("export"), QStringLiteral("Export a book as a movie, a PDF book, a zip of pictures or an e-book (EPUB)."),
         {QStringLiteral("author:Author name or identifier."), QStringLiteral("book:Book title or identifier.")},
         {formatOption()}, &CliApplication::exportBook, Access::Reads},
    };
}

int CliApplication::fail(const QString &message)
{
    m_err << kProgram << ": " << message << Qt::endl;
    return 1;
}

int CliApplication::usage()
{
    // Also runs when no command is given, and returns 0 in that case too.
    m_out << "Usage: " << kProgram << " [--data DIR] [--device NAME] COMMAND [ARGS]\n\n"
          << "Works on the story store in DIR (default: the application's documents folder).\n"
          << "--device tablet|phone|phone-small|WxH@S selects the screen the files are meant for.\n\n"
          << "Commands:\n";
    for (const Command &command : commands())
        m_out << "  " << command.name.leftJustified(16) << command.summary << '\n';
    m_out << "\nRun '" << kProgram << " COMMAND --help' for a command's arguments." << Qt::endl;
    return 0;
}

StoryDataManager &CliApplication::root()
{
    return *StoryDataManager::sharedStoryDataManager();
}

int CliApplication::run()
{
    QStringList rest = m_arguments.mid(1);
    // Global options come before the command.
    while (!rest.isEmpty() && (rest.first().startsWith(QLatin1String("--")) || rest.first() == QLatin1String("-h"))) {
        const QString option = rest.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h"))
            return usage();
        // Every global option except help takes the word after it as its value, so an option that
        // ends the argument list fails.
        if (rest.isEmpty())
            return fail(QStringLiteral("%1 needs a value").arg(option));
        const QString value = rest.takeFirst();
        if (option == QLatin1String("--data")) {
            // The path is made absolute against the current directory when the tool starts.
            Paths::setDocumentsFolder(QFileInfo(value).absoluteFilePath());
        } else if (option == QLatin1String("--device") || option == QLatin1String("--screen")) {
            const auto profile = DeviceProfile::fromName(value);
            if (!profile)
                return fail(QStringLiteral("unknown device \"%1\"").arg(value));
            DeviceProfile::setCurrent(*profile);
        } else {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(option));
        }
    }
    if (rest.isEmpty())
        return usage();
    const QString name = rest.takeFirst();
    // Command names must match exactly.
    for (const Command &command : commands()) {
        if (command.name == name)
            return runCommand(command, rest);
    }
    return fail(QStringLiteral("unknown command \"%1\" (see --help)").arg(name));
}

int CliApplication::runCommand(const Command &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    // Each command's parser gets its own -h/--help, so "COMMAND --help" prints that command's
    // arguments and options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    for (const QCommandLineOption &option : command.options)
        parser.addOption(option);
    for (const QString &argument : command.arguments)
        parser.addPositionalArgument(argument.section(QLatin1Char(':'), 0, 0), argument.section(QLatin1Char(':'), 1));
    // parse() takes the first element as the program's name, so the command's own words follow it.
    if (!parser.parse(QStringList{kProgram + QLatin1Char(' ') + command.name} + arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        m_out << parser.helpText();
        m_out.flush();
        return 0;
    }
    // Too many or too few positional arguments fail with a pointer to the command's help.
    if (parser.positionalArguments().size() != command.arguments.size())
        return fail(QStringLiteral("%1 takes %2 argument(s); see '%3 %1 --help'")
                        .arg(command.name).arg(command.arguments.size()).arg(kProgram));
    // A reading command takes no lock and no sweep; the read-only switch is set before the handler
    // loads anything.
    if (command.access == Access::Reads) {
        // Each store file is replaced whole by a rename, so a reader never
        // sees half of one.
        StoreAccess::setReadOnly(true);
        return command.handler(*this, parser);
    }
    // A changing command waits up to kStoreWait (10 s) for the lock and fails with the lock's
    // message if it does not get it. The sweep runs only once the lock is held.
    StoreLock lock(root().basePath());
    if (!lock.acquire(kStoreWait))
        return fail(lock.errorString());
    StoreSweeper sweeper(root().basePath());
    sweeper.sweep();
    return command.handler(*this, parser);
}

std::shared_ptr<StoryUser> CliApplication::namedAuthor(const QCommandLineParser &parser, QString &error)
{
    // StoreLookup sets error and gives null when the first argument names no author.
    const auto author = StoreLookup(root()).author(parser.positionalArguments()[0], error);
    // loaded is true when no author was found, since the error is already set, or when the
    // author's books load. Only a found author whose books fail to load makes it false.
    const bool loaded = !author || author->loadBooks();
    // Mended lists are reported even when loading fails: the root's always, the author's and its
    // books' only once the books are loaded.
    reportMendedLists(loaded ? author.get() : nullptr);
    if (!loaded) {
        error = author->writeError();
        return nullptr;
    }
    return author;
}

void CliApplication::reportMendedLists(const StoryUser *author)
{
    const auto tell = [this](const RecoveredList &list, const QString &path, const QString &things) {
        if (list)
            m_err << kProgram << ": " << mendedListLine(list, path, things) << Qt::endl;
    };
    // Reported in order: the root's list, then the author's, then each book's.
    tell(root().recoveredList(), root().metaPath(), QStringLiteral("author(s)"));
    if (!author)
        return;
    tell(author->recoveredList(), author->metaPath(), QStringLiteral("book(s)"));
    for (const auto &book : author->books())
        tell(book->recoveredList(), book->metaPath(), QStringLiteral("page(s)"));
}

std::shared_ptr<StoryBook> CliApplication::namedBook(const QCommandLineParser &parser, QString &error)
{
    const auto author = namedAuthor(parser, error);
    // The book is looked up by the second argument only when an author was found; otherwise error
    // already holds the author's failure.
    return author ? StoreLookup(root()).book(*author, parser.positionalArguments()[1], error) : nullptr;
}

int CliApplication::listAuthors(const QCommandLineParser &)
{
    if (!root().loadUsers())
        return fail(root().writeError());
    reportMendedLists(nullptr);
    // One line for each author: the identifier, a tab, then the escaped name.
    for (const auto &user : root().users())
        m_out << user->_id() << '\t' << listed(user->name()) << '\n';
    m_out.flush();
    return 0;
}

int CliApplication::listBooks(const QCommandLineParser &parser)
{
    QString error;
    const auto author = namedAuthor(parser, error);
    if (!author)
        return fail(error);
    for (const auto &book : author->books()) {
        // The page count is the number of listed page identifiers; a book without a cover colour
        // shows cover 0.
        m_out << book->_id() << '\t' << listed(book->title()) << '\t' << book->listedPageIdentifiers().size()
              << " page(s)\tcover " << book->coverColor().value_or(0) << '\n';
    }
    m_out.flush();
    return 0;
}

int CliApplication::addAuthor(const QCommandLineParser &parser)
{
    const QString name = parser.positionalArguments()[0];
    // A name of only whitespace fails before the store is touched.
    if (name.trimmed().isEmpty())
        return fail(QStringLiteral("an author's name cannot be empty"));
    QImage photo;
    if (parser.isSet(QStringLiteral("photo"))) {
        QImageReader reader(parser.value(QStringLiteral("photo")));
        // Applies the picture's own orientation data when reading it.
        reader.setAutoTransform(true);
        photo = reader.read();
        // An unreadable photo fails before any author is added.
        if (photo.isNull())
            return fail(QStringLiteral("cannot read photo %1: %2").arg(reader.fileName(), reader.errorString()));
    }
    if (!root().loadUsers())
        return fail(root().writeError());
    reportMendedLists(nullptr);
    const auto user = root().addUserWithAName(name, photo);
    if (!user)
        return fail(root().writeError());
    QDir().mkpath(user->basePath());
    if (!user->loadBooks())
        return fail(user->writeError());
    m_out << user->_id() << Qt::endl;
    return 0;
}

int CliApplication::addBook(const QCommandLineParser &parser)
{
    bool numeric = false;
    // A value that is not a number, or lies outside 1 to 10 (for example "abc" or "11"), fails
    // before any author is looked up.
    const int cover = parser.value(QStringLiteral("cover")).toInt(&numeric);
    if (!numeric || cover < 1 || cover > 10)
        return fail(QStringLiteral("--cover takes a number from 1 to 10"));
    const QString title = parser.positionalArguments()[1];
    if (title.trimmed().isEmpty())
        return fail(QStringLiteral("a book's title cannot be empty"));
    QString error;
    const auto author = namedAuthor(parser, error);
    if (!author)
        return fail(error);
    const auto book = author->addBookWithTitle(title, cover);
    if (!book)
        return fail(author->writeError());
    // Each new book gets one page with an empty title. If that page cannot be added, the book at
    // index 0 is removed before the error is reported.
    if (!book->addPageWithTitle(QStringLiteral(""))) {
        author->removeBookWithIndex(0);
        return fail(book->writeError());
    }
    m_out << book->_id() << Qt::endl;
    return 0;
}

int CliApplication::exportPackage(const QCommandLineParser &parser)
{
    QString error;
    const auto book = namedBook(parser, error);
    if (!book)
        return fail(error);
    // Only a file named <book id>.fablewick is accepted, because the import expects that name.
    const QString packageName = book->_id() + QStringLiteral(".fablewick");
    QString target = BookPackage::defaultPackagePath(*book);
    if (parser.isSet(QStringLiteral("output"))) {
        const QFileInfo output(parser.value(QStringLiteral("output")));
        // Anything not named like a package is meant as the folder to write into.
        const bool isFolder = output.isDir() || !output.fileName().endsWith(QLatin1String(".fablewick"));
        target = QDir::cleanPath(isFolder ? output.absoluteFilePath() + QLatin1Char('/') + packageName
                                          : output.absoluteFilePath());
        const QFileInfo folder(QFileInfo(target).absolutePath());
        // The folder that will hold the package must already exist; none is created.
        if (!folder.isDir())
            return fail(QStringLiteral("the folder %1 does not exist").arg(folder.absoluteFilePath()));
        // For example, "-o other.fablewick" fails because the file must carry the book's own
        // identifier.
        if (QFileInfo(target).fileName() != packageName)
            return fail(QStringLiteral("a package must be named %1 to be imported again").arg(packageName));
    }
    if (!BookPackage::exportBookTo(*book, target, &error))
        return fail(error);
    m_out << target << Qt::endl;
    return 0;
}

int CliApplication::exportBook(const QCommandLineParser &parser)
{
    // The format is checked before the book is looked up, so a bad format fails without reading
    // the store.
    const auto exporter = exporterFor(parser.value(QStringLiteral("format")));
    if (!exporter)
        return fail(QStringLiteral("--format takes movie, pdf, images or epub"));
    QString error;
    const auto book = namedBook(parser, error);
    if (!book)
        return fail(error);
    // Progress lines go to stderr, so stdout carries only the exported file's path.
    const ExportResult result = (*exporter)(*book, [this](int done, int total) {
        m_err << "page " << done << " of " << total << Qt::endl;
    });
    // Warnings are printed even when the export then fails.
    for (const QString &warning : result.warnings)
        m_err << warning << Qt::endl;
    if (!result.succeeded)
        return fail(result.reason);
    m_out << result.path << Qt::endl;
    return 0;
}

int CliApplication::importPackage(const QCommandLineParser &parser)
{
    QString error;
    const auto author = namedAuthor(parser, error);
    if (!author)
        return fail(error);
    // The second argument is the package file's path; the result converts to false on failure and
    // then carries the error.
    const auto result = BookPackage::importInto(*author, parser.positionalArguments()[1]);
    if (!result)
        return fail(result.error);
    // Prints the imported book's identifier and title, separated by a tab.
    m_out << result.book->_id() << '\t' << result.book->title() << Qt::endl;
    return 0;
}
