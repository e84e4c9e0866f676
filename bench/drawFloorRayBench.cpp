// The first-person trace of every world at the program's picture size and start settings
// (534 x 480, range 8, heading 90, viewer at (4.7, 0.1), step 1) with walls and the dynamic
// step off and on, on the process-wide pool, and the Ball once on the calling thread alone.
// Report wall-clock time: the trace is parallel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "geometry/renderers.h"
#include "geometry/worlds.h"
#include "syntheticWorldMap.h"

namespace {

using namespace geometry;

void setUpShellState() {
    globalR = 1000;
    worldMap = syntheticWorldMap();
    wallTexture.resize(128 * 128);
    for (std::uint32_t index = 0; index < wallTexture.size(); ++index)
        wallTexture[index] = 0x602000 + ((index * 2654435761u) >> 24);
}

Params benchParams(const benchmark::State& state) {
    Params params;
    params.heading = 90;
    params.step = 1;
    params.range = 8;
    params.u = 4.7;
    params.v = 0.1;
    params.walls = state.range(0) != 0;
    params.dynStep = state.range(1) != 0;
    return params;
}

// callingThreadOnly: the same trace on a pool without threads, the cost of the columns alone.
template <class World, bool callingThreadOnly = false>
void drawFloorRayBench(benchmark::State& state) {
    setUpShellState();
    const Params params = benchParams(state);
    Render<World> renderer;
    img::ImageZ image(534, 480);
    platform::WorkerPool serial(0);
    platform::WorkerPool& pool = callingThreadOnly ? serial : platform::WorkerPool::global();
    // The first trace creates the pool and the work pictures; the program pays that once.
    drawFloorRay(renderer, pool, image, params, params.u, params.v);
    for (auto _ : state) {
        auto points = drawFloorRay(renderer, pool, image, params, params.u, params.v);
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
}

#define VELTRACE_TRACE_BENCH(World)                        \
    BENCHMARK_TEMPLATE(drawFloorRayBench, World)           \
        ->Name(std::string("drawFloorRay/") + World::name) \
        ->ArgNames({"walls", "dynStep"})                   \
        ->ArgsProduct({{0, 1}, {0, 1}})                    \
        ->Unit(benchmark::kMillisecond)                    \
        ->UseRealTime()

VELTRACE_TRACE_BENCH(Earth);
VELTRACE_TRACE_BENCH(Sphere);
VELTRACE_TRACE_BENCH(FatBall);
VELTRACE_TRACE_BENCH(Donut);
VELTRACE_TRACE_BENCH(BlackHole);
VELTRACE_TRACE_BENCH(Wormhole);

BENCHMARK_TEMPLATE(drawFloorRayBench, Sphere, true)
    ->Name("drawFloorRaySerial/Ball")
    ->ArgNames({"walls", "dynStep"})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
