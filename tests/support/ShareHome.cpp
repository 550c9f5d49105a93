/*
 * Builds a fake home inside a temporary folder, points the process environment at it, and restores
 * every variable it changed when destroyed. Fake programs are shell scripts in home/bin, which
 * comes first on PATH. Each script writes its arguments to a name.args file, which
 * recordedArguments reads back.
 */
#include "support/ShareHome.h"

#include <QDir>
#include <QFile>

namespace fwtest {

ShareHome::ShareHome()
{
    QDir().mkpath(home() + QStringLiteral("/.config"));
    QDir().mkpath(home() + QStringLiteral("/bin"));
    QDir().mkpath(outbox());
    // The user-dirs file makes Docs, My Videos and My Pictures the XDG folders, matching
    // documents(), videos() and pictures(). Only the documents folder is created, below.
    QFile dirs(home() + QStringLiteral("/.config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly)) {
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                   "XDG_VIDEOS_DIR=\"$HOME/My Videos\"\n"
                   "XDG_PICTURES_DIR=\"$HOME/My Pictures\"\n");
    }
    QDir().mkpath(documents());
    set("HOME", home().toUtf8());
    set("XDG_CONFIG_HOME", (home() + QStringLiteral("/.config")).toUtf8());
    set("PATH", (home() + QStringLiteral("/bin:")).toUtf8() + qgetenv("PATH"));
    // No desktop portal: the desktop's programs are the fake ones here.
    set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home() + QStringLiteral("/no-bus")).toUtf8());
}

ShareHome::~ShareHome()
{
    // Restores in reverse order, so a name set twice ends with the value saved first, the one from
    // before this object.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name, it->value);
        else
            qunsetenv(it->name);
    }
}

QString ShareHome::home() const
{
    return m_folder.path() + QStringLiteral("/home");
}

QString ShareHome::outbox() const
{
    return m_folder.path() + QStringLiteral("/outbox");
}

void ShareHome::set(const char *name, const QByteArray &value)
{
    // Records the old value, and whether it existed, before overwriting. This lets the destructor
    // unset a variable that was unset rather than leave it empty.
    m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv(name, value);
}

void ShareHome::addFakeProgram(const QString &name, int exitCode)
{
    const QString path = home() + QStringLiteral("/bin/") + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return;
    const QString record = home() + QStringLiteral("/bin/") + name + QStringLiteral(".args");
    // Each argument is written followed by a NUL, so arguments containing spaces or newlines
    // survive. The record file is replaced on every run.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1'\nexit %2\n").arg(record).arg(exitCode).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList ShareHome::recordedArguments(const QString &name) const
{
    QFile record(home() + QStringLiteral("/bin/") + name + QStringLiteral(".args"));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // Example: arguments a and "b c" are recorded as a NUL, b c NUL. That splits into a, b c and a
    // trailing empty item, which is dropped next.
    QStringList arguments = QString::fromUtf8(record.readAll()).split(QChar(u'\0'));
    arguments.removeLast(); // after the last NUL
    return arguments;
}

QString ShareHome::makeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = outbox() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The path is returned even when the file could not be opened.
    return path;
}

} // namespace fwtest
