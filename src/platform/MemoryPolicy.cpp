/*
 * On glibc, raises the malloc mmap and trim thresholds to 64 MB and 128 MB; elsewhere it does
 * nothing.
 */
#include "platform/MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void MemoryPolicy::keepLargePicturesInTheHeap()
{
#if defined(__GLIBC__)
    constexpr int largestHeapBlock = 64 * 1024 * 1024;
    constexpr int freeHeapKept = 128 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, freeHeapKept);
#endif
}
