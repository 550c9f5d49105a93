/*
 * Reads and raises the calling thread's own nice value by its thread id on Linux; on other
 * platforms reading gives 0 and raising does nothing.
 */
#include "export/ThreadNiceness.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>

int ThreadNiceness::current()
{
#ifdef Q_OS_LINUX
    // getpriority can return -1 as a real value, so only errno shows a failure, and a failed read
    // counts as 0.
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, id_t(gettid()));
    return errno == 0 ? niceness : 0;
#else
    return 0;
#endif
}

bool ThreadNiceness::raiseTo(int niceness)
{
#ifdef Q_OS_LINUX
    const int wanted = std::min(niceness, nicest);
    return wanted <= current() || setpriority(PRIO_PROCESS, id_t(gettid()), wanted) == 0;
#else
    Q_UNUSED(niceness);
    return true;
#endif
}
