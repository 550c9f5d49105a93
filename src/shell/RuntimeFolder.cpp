/*
 * Sets XDG_RUNTIME_DIR to a fresh temporary folder, but only when it is unset and the folder was
 * made.
 */
#include "shell/RuntimeFolder.h"

#include <QFile>

RuntimeFolder::RuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    m_folder.emplace();
    if (m_folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
}
