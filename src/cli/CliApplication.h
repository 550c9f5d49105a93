#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

class StoryBook;
class StoryDataManager;
class StoryUser;

// fablewick-cli: the story store from a terminal, for teachers, scripts and
// tests. Every failure is one line on stderr and a non-zero exit status.
class CliApplication
{
public:
    CliApplication(const QStringList &arguments, QTextStream &out, QTextStream &err);

    int run();

private:
    // A command that only reads works beside a running window: it takes no
    // lock and opens the store read-only. One that changes the store waits
    // for the lock.
    enum class Access { Reads, Changes };

    struct Command {
        QString name;
        QString summary;
        QStringList arguments; // "name:description"
        std::vector<QCommandLineOption> options;
        std::function<int(CliApplication &, const QCommandLineParser &)> handler;
        Access access = Access::Changes;
    };

    static std::vector<Command> commands();
    int runCommand(const Command &command, const QStringList &arguments);
    int usage();
    int fail(const QString &message);
    StoryDataManager &root();
    // The author named by the first argument, its books loaded; the book
    // named by the second argument among them.
    std::shared_ptr<StoryUser> namedAuthor(const QCommandLineParser &parser, QString &error);
    std::shared_ptr<StoryBook> namedBook(const QCommandLineParser &parser, QString &error);
    // One line on stderr for each list that reading had to mend: the root's,
    // and the author's own with its books' when an author is given.
    void reportMendedLists(const StoryUser *author);

    int listAuthors(const QCommandLineParser &parser);
    int listBooks(const QCommandLineParser &parser);
    int addAuthor(const QCommandLineParser &parser);
    int addBook(const QCommandLineParser &parser);
    int exportPackage(const QCommandLineParser &parser);
    int importPackage(const QCommandLineParser &parser);
    int exportBook(const QCommandLineParser &parser);

    QStringList m_arguments;
    QTextStream &m_out;
    QTextStream &m_err;
};
