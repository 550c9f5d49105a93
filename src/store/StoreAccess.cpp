/*
 * Holds the process-wide read-only flag in an atomic, starting false, that any thread may set or
 * read.
 */
#include "store/StoreAccess.h"

#include <atomic>

namespace {
std::atomic<bool> &readOnlyStore()
{
    static std::atomic<bool> readOnly{false};
    return readOnly;
}
} // namespace

void StoreAccess::setReadOnly(bool readOnly)
{
    readOnlyStore() = readOnly;
}

bool StoreAccess::isReadOnly()
{
    return readOnlyStore();
}
