// One W press as the shell makes it (confirmedWalk: the walk, its confirmation by finer walks
// and the guard), each iteration a single press, so that the median and the worst over the
// repetitions are those of one press. For every world an ordinary walk from the shell's start;
// then presses that the scan of many walks close past poles found hardest: refused ones on the
// worlds that have them (the spheres and the Fat ball close past a pole, the Black hole at its
// throat, where the walk runs into its cap of 1000 steps), and on the spheres the walk that only
// the finest pair confirms. The Donut's and the Wormhole's coordinates have no singular point;
// no press on them was refused.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/confirmedWalk.h"
#include "geometry/globals.h"
#include "geometry/renderers.h"

namespace {

using namespace geometry;

struct Press {
    double r;
    UV from;
    double heading;
    bool taken;
};

template <class World>
void walkPress(benchmark::State& state, Press press) {
    globalR = press.r;
    Render<World> renderer;
    if (app::confirmedWalk(renderer, press.from, press.heading, 1.0, 50.0).has_value() !=
        press.taken) {
        state.SkipWithError(press.taken ? "the press is refused" : "the press is taken");
        return;
    }
    for (auto _ : state) {
        auto arrival = app::confirmedWalk(renderer, press.from, press.heading, 1.0, 50.0);
        benchmark::DoNotOptimize(arrival);
    }
}

double worst(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}

// Registers the press as "walkPress/<name>", timed one press to an iteration.
template <class World>
void add(const char* name, Press press, int repetitions) {
    benchmark::RegisterBenchmark((std::string("walkPress/") + name).c_str(), walkPress<World>,
                                 press)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("worst", worst)
        ->ReportAggregatesOnly(true);
}

constexpr int ordinary = 1000, hard = 100;
constexpr Press sphereStart{1000, {4.7, 0.1}, 37, true};
// Every finer pair agrees from 1/4 on, but that walk ends beyond the reach of 50 units.
constexpr Press spherePastPole{1000, {4.7440470287638803, 1.5569865862889452}, 2.53, false};
// Only the walk in 1/256 steps agrees with its half steps.
constexpr Press sphereFinestPair{100, {4.700331646156636, 1.1099999712671802}, 0.0223, true};
// Every pair up to 1/64 ends at no number, the last disagrees.
constexpr Press fatBallPastPole{100, {4.7002214293758966, 1.4296377119529668}, 0.0142, false};
constexpr Press blackHoleStart{1000, {4.7, 4}, 37, true};
// Grazing the throat: the walk takes its 1000 steps and every finer one ends inside.
constexpr Press blackHoleThroat{100, {4.654347733710094, 1.0091725571447447}, 181, false};

}  // namespace

int main(int argc, char** argv) {
    add<Earth>("Earth/ordinary", sphereStart, ordinary);
    add<Earth>("Earth/refused", spherePastPole, hard);
    add<Earth>("Earth/finestPair", sphereFinestPair, hard);
    add<Sphere>("Ball/ordinary", sphereStart, ordinary);
    add<Sphere>("Ball/refused", spherePastPole, hard);
    add<Sphere>("Ball/finestPair", sphereFinestPair, hard);
    add<FatBall>("FatBall/ordinary", sphereStart, ordinary);
    add<FatBall>("FatBall/refused", fatBallPastPole, hard);
    add<Donut>("Donut/ordinary", sphereStart, ordinary);
    add<BlackHole>("BlackHole/ordinary", blackHoleStart, ordinary);
    add<BlackHole>("BlackHole/refused", blackHoleThroat, hard);
    add<Wormhole>("Wormhole/ordinary", sphereStart, ordinary);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
