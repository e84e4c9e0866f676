// drawSurface of every world into the 512 x 512 surface picture: on the process-wide pool as
// the program calls it (wall-clock time, since the work is spread over threads), and on a pool
// without threads, which draws the whole grid on the calling thread.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "geometry/renderers.h"
#include "platform/WorkerPool.h"

namespace {

using namespace geometry;

template <class World>
void drawSurfaceOn(benchmark::State& state, platform::WorkerPool& pool) {
    std::vector<std::uint32_t> map(720 * 360);
    for (std::uint32_t i = 0; i < map.size(); ++i) map[i] = (i * 2654435761u) >> 8;
    worldMap = WorldMap{nullptr, map.data(), 720, 360, 720};
    globalR = 1000;

    Render<World> render;
    render.setDistance();
    Params params;
    params.yaw = 30;
    params.pitch = 20;
    img::ImageZ image(512, 512);
    for (auto _ : state) {
        geometry::drawSurface(render, pool, image, params);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * World::lastGridRow * 2000);
    worldMap = WorldMap{};
}

template <class World>
void drawSurface(benchmark::State& state) {
    drawSurfaceOn<World>(state, platform::WorkerPool::global());
}

template <class World>
void drawSurfaceWithoutThreads(benchmark::State& state) {
    platform::WorkerPool pool(0);
    drawSurfaceOn<World>(state, pool);
}

BENCHMARK(drawSurface<Earth>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawSurface<Sphere>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawSurface<FatBall>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawSurface<Donut>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawSurface<BlackHole>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(drawSurface<Wormhole>)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(drawSurfaceWithoutThreads<Earth>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurfaceWithoutThreads<Sphere>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurfaceWithoutThreads<FatBall>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurfaceWithoutThreads<Donut>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurfaceWithoutThreads<BlackHole>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurfaceWithoutThreads<Wormhole>)->Unit(benchmark::kMillisecond);

}  // namespace
