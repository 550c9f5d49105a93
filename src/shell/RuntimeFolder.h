#pragma once

#include <QTemporaryDir>

#include <optional>

// Qt wants a private runtime folder (XDG_RUNTIME_DIR). When the session has
// none, a fresh folder of the owner's alone (mode 0700, removed with this
// object) is named in the environment, so Qt does not warn about it; a fixed
// name in /tmp could belong to anybody. Make it before the QApplication.
class RuntimeFolder
{
public:
    RuntimeFolder();

private:
    std::optional<QTemporaryDir> m_folder;
};
