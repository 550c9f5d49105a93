/*
 * Runs the registered benchmarks with a headless application object in place, under the same
 * memory policy as the measured programs; unknown arguments end the run with status 1.
 */
#include "platform/MemoryPolicy.h"
#include "shell/HeadlessApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // As the programs measured do.
    MemoryPolicy::keepLargePicturesInTheHeap();
    HeadlessApplication headless(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
