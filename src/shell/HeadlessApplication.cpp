/*
 * Builds the headless QApplication, then installs the fallback fonts and the accessibility
 * factory. On destruction it waits for background work before the application object is torn down.
 */
#include "shell/HeadlessApplication.h"

#include "shell/BackgroundWork.h"
#include "shell/ControlAccessibility.h"
#include "shell/FallbackFonts.h"

// Members are built in declaration order: the runtime folder first, then m_application.
// prepareEnvironment therefore runs after the folder exists and before QApplication reads the
// environment.
HeadlessApplication::HeadlessApplication(int &argc, char **argv) : m_application(prepareEnvironment(argc), argv)
{
    FallbackFonts::install();
    ControlAccessibility::install();
}

HeadlessApplication::~HeadlessApplication()
{
    BackgroundWork::finishAll();
}

int &HeadlessApplication::prepareEnvironment(int &argc)
{
    // An existing QT_QPA_PLATFORM is left as it is, so a caller can still choose a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
