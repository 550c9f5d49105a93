#pragma once

#include "shell/RuntimeFolder.h"

#include <QApplication>

// The widgets application of the programs that need no screen: the
// command-line tool, the tests and the benchmarks. Page rendering, pictures
// and fonts need a QApplication; unless the environment says otherwise it
// runs on the offscreen platform, with a private runtime folder (removed on
// exit) so that Qt neither looks for a display nor warns about the folder.
class HeadlessApplication
{
public:
    HeadlessApplication(int &argc, char **argv);
    // Ends the background work before the application object goes.
    ~HeadlessApplication();
    HeadlessApplication(const HeadlessApplication &) = delete;
    HeadlessApplication &operator=(const HeadlessApplication &) = delete;

private:
    // Runs before the QApplication is made, which reads the environment once.
    int &prepareEnvironment(int &argc);

    RuntimeFolder m_runtimeFolder;
    QApplication m_application;
};
