// drawSurface of every world into the 512 x 512 surface picture, on one core.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "geometry/renderers.h"

namespace {

using namespace geometry;

template <class World>
void drawSurface(benchmark::State& state) {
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
        render.drawSurface(image, params);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * World::lastGridRow * 2000);
    worldMap = WorldMap{};
}

BENCHMARK(drawSurface<Earth>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurface<Sphere>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurface<FatBall>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurface<Donut>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurface<BlackHole>)->Unit(benchmark::kMillisecond);
BENCHMARK(drawSurface<Wormhole>)->Unit(benchmark::kMillisecond);

}  // namespace
