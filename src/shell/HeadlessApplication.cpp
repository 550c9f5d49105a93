#include "shell/HeadlessApplication.h"

#include "shell/EmojiFont.h"

HeadlessApplication::HeadlessApplication(int &argc, char **argv) : m_application(prepareEnvironment(argc), argv)
{
    EmojiFont::install();
}

int &HeadlessApplication::prepareEnvironment(int &argc)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
