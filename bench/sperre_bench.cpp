// The wait for a file's lock that another program holds, as a save of the
// planner waits for it: its CPU column is what the wait costs the machine.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/dateien.h"

using namespace kronel;

namespace {

void BM_GehalteneSperreAbwarten(benchmark::State& state) {
    const QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/geteilt.txt");
    const DateiSperre anderer(datei);
    const int warten = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const DateiSperre sperre(datei, warten, warten);
        benchmark::DoNotOptimize(sperre.gesperrt());
    }
}

}  // namespace

BENCHMARK(BM_GehalteneSperreAbwarten)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
