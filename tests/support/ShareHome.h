#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fwtest {

// A user's home in a temporary folder for the share activities: HOME and
// XDG_CONFIG_HOME point into it, its user-dirs file names the documents,
// videos and pictures folders, and a folder of fake desktop programs comes
// first on PATH. Everything changed is put back when it goes.
class ShareHome
{
public:
    ShareHome();
    ~ShareHome();
    ShareHome(const ShareHome &) = delete;
    ShareHome &operator=(const ShareHome &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString home() const;
    QString documents() const { return home() + QStringLiteral("/Docs"); }
    QString videos() const { return home() + QStringLiteral("/My Videos"); }
    QString pictures() const { return home() + QStringLiteral("/My Pictures"); }
    // A folder outside the home for the files being shared.
    QString outbox() const;

    // A program of that name on PATH that records its arguments and ends
    // with the exit code.
    void addFakeProgram(const QString &name, int exitCode = 0);
    // The arguments the fake program was last run with; empty if never run.
    QStringList recordedArguments(const QString &name) const;
    // Makes a file of those bytes in the outbox.
    QString makeFile(const QString &name, const QByteArray &bytes) const;

private:
    void set(const char *name, const QByteArray &value);

    QTemporaryDir m_folder;
    struct Saved {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

} // namespace fwtest
