#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the fablewick program, read before any Qt application
// object exists (so that a missing display can be reported instead of
// crashing).
struct AppOptions {
    bool help = false;
    bool fullScreen = false;
    // Prints "first frame" once the home screen has painted, then quits
    // (start-up measurements).
    bool exitAfterFirstFrame = false;
    QString deviceName;  // --device / --screen, empty for the default tablet
    QString dataFolder;  // --data
    QString language;    // --lang, empty for the chosen or the system's language
    QStringList files;   // files handed to the application
    // --open-book AUTHOR BOOK: start in the editor on that book (names or
    // identifiers, as fablewick-cli takes them).
    QString openBookAuthor;
    QString openBookTitle;

    // Options and files from the program's arguments (without the program
    // name); an error message in `error` when they cannot be read.
    static std::optional<AppOptions> parse(const QStringList &arguments, QString &error);
    static QString usage();
};
