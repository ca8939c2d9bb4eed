// Entry point of the benchmarks: the kinds' placing functions registered, then every benchmark.
#include "tools/ObjectPlacing.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    ObjectPlacing::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
