#include "cli/CliApplication.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <unistd.h>

namespace {
// Qt wants a private runtime folder; make the one it would fall back to,
// quietly, instead of warning about it on every run.
void ensureRuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}
} // namespace

int main(int argc, char **argv)
{
    // Pictures, fonts and page rendering need a widgets application, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeFolder();
    // Errors reach the user as one line each; the store's own diagnostics
    // appear with QT_LOGGING_RULES="fablewick.*=true".
    QLoggingCategory::setFilterRules(QStringLiteral("fablewick.*.warning=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setOrganizationDomain(QStringLiteral("fablewick.org"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CliApplication(QApplication::arguments(), out, err).run();
}
