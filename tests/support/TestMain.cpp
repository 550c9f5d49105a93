/*
 * Starts the headless application, then runs either every test or, for `--child NAME args`, only
 * the named child routine.
 */
#include "shell/HeadlessApplication.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    HeadlessApplication headless(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return fwtest::runChild(argv[2], QCoreApplication::arguments().mid(3));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
