#include "cli/CliApplication.h"
#include "platform/MemoryPolicy.h"
#include "shell/HeadlessApplication.h"

#include <QLoggingCategory>
#include <QTextStream>

#include <csignal>

int main(int argc, char **argv)
{
    MemoryPolicy::keepLargePicturesInTheHeap();
    // Over a file-size limit every write then fails with its reason and the
    // program says so, instead of being ended by the signal without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Errors reach the user as one line each; the store's own diagnostics
    // appear with QT_LOGGING_RULES="fablewick.*=true".
    QLoggingCategory::setFilterRules(QStringLiteral("fablewick.*.warning=false"));
    HeadlessApplication headless(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fablewick"));
    QApplication::setOrganizationDomain(QStringLiteral("fablewick.org"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CliApplication(QApplication::arguments(), out, err).run();
}
