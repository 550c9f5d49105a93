#include "shell/HeadlessApplication.h"

#include <QFile>

HeadlessApplication::HeadlessApplication(int &argc, char **argv) : m_application(prepareEnvironment(argc), argv)
{
}

int &HeadlessApplication::prepareEnvironment(int &argc)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        // A fresh folder is the owner's alone (mode 0700), as Qt requires of
        // a runtime folder; a fixed name in /tmp could belong to anybody.
        m_runtimeFolder.emplace();
        if (m_runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder->path()));
    }
    return argc;
}
