// Whole-trace check of the first-person view: every world traced at both ranges, with walls and
// the dynamic step off and on, from a few viewpoints (and the black hole's viewer also moved
// out to v = 5), compared against a digest of the picture and the recorded points kept in
// fixtures/firstPerson.digests. Any change of a single bit of a picture or a point shows, which
// is what a change made only for speed must not cause.
//
// After a deliberate change of the traces, regenerate the fixture with
//     VELTRACE_REGENERATE_FIXTURES=1 build/tests/trace/trace_tests --gtest_filter='FirstPersonDigest.*'
// and review the change of the file before committing it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/drawFloorRay.h"
#include "geometry/renderers.h"
#include "geometry/worlds.h"
#include "platform/WorkerPool.h"
#include "syntheticWorldMap.h"

namespace {

using namespace geometry;

const std::string fixturePath = std::string(TRACE_FIXTURES_DIR) + "/firstPerson.digests";

std::uint64_t fnv1a(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

struct Viewpoint {
    double u, v, heading;
};

struct Setting {
    std::int32_t width, height;
    Viewpoint at;
    double range;
    bool walls, dynStep;
    double step = 1;
};

// The key of a trace in the fixture: world and every setting, readable.
std::string key(const char* world, const Setting& s)
{
    std::ostringstream text;
    text << world << ' ' << s.width << 'x' << s.height << " u=" << s.at.u << " v=" << s.at.v
         << " heading=" << s.at.heading << " range=" << s.range << " walls=" << s.walls
         << " dynStep=" << s.dynStep << " step=" << s.step;
    return text.str();
}

struct Trace {
    std::string digest;
    std::size_t points;  // a readable hint next to the digest
};

template <class World>
Trace traceDigest(const Setting& s)
{
    Params params;
    params.heading = s.at.heading;
    params.step = s.step;
    params.range = s.range;
    params.u = s.at.u;
    params.v = s.at.v;
    params.walls = s.walls;
    params.dynStep = s.dynStep;
    Render<World> renderer;
    img::ImageZ image(s.width, s.height);
    // On the calling thread alone the points come in column order, so their digest is fixed.
    platform::WorkerPool serial(0);
    const std::vector<UV> points = drawFloorRay(renderer, serial, image, params, s.at.u, s.at.v);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    hash = fnv1a(hash, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
    for (const UV& p : points) {
        hash = fnv1a(hash, &p.u, sizeof p.u);
        hash = fnv1a(hash, &p.v, sizeof p.v);
    }
    std::ostringstream text;
    text << std::hex << hash;
    return {text.str(), points.size()};
}

// Small pictures over every switch, and with a step short enough for the step limit to end the
// rays before the range (the rows left are filled from the left neighbour or black), plus the
// program's own picture size at its start settings.
std::vector<Setting> settings(bool blackHole)
{
    std::vector<Viewpoint> viewpoints = {{4.7, 0.1, 90}, {2.3, -0.6, 217}};
    if (blackHole)
        viewpoints.push_back({4.7, 5, 30});
    std::vector<Setting> result;
    for (const Viewpoint& at : viewpoints)
        for (double range : {8.0, 20.0})
            for (bool walls : {false, true})
                for (bool dynStep : {false, true})
                    result.push_back({96, 80, at, range, walls, dynStep});
    for (const Viewpoint& at : viewpoints)
        for (bool walls : {false, true})
            result.push_back({96, 80, at, 20, walls, false, 0.1});
    result.push_back({534, 480, {4.7, blackHole ? 5.0 : 0.1, 90}, 8, false, false});
    result.push_back({534, 480, {4.7, blackHole ? 5.0 : 0.1, 90}, 8, true, true});
    return result;
}

template <class World>
void traceWorld(std::map<std::string, Trace>& traces)
{
    for (const Setting& s : settings(std::string(World::name) == "Black hole"))
        traces[key(World::name, s)] = traceDigest<World>(s);
}

std::map<std::string, Trace> readFixture()
{
    std::map<std::string, Trace> result;
    std::ifstream in(fixturePath);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t'), tab2 = line.rfind('\t');
        if (line.empty() || line[0] == '#' || tab1 == std::string::npos || tab1 == tab2)
            continue;
        result[line.substr(0, tab1)] = {line.substr(tab1 + 1, tab2 - tab1 - 1),
                                        std::stoul(line.substr(tab2 + 1))};
    }
    return result;
}

TEST(FirstPersonDigest, EveryWorldAndSettingMatchesItsDigest)
{
    const double savedR = globalR;
    const WorldMap savedMap = worldMap;
    const std::vector<std::uint32_t> savedTexture = wallTexture;
    globalR = 1000;
    worldMap = syntheticWorldMap();
    wallTexture.resize(128 * 128);
    for (std::uint32_t index = 0; index < wallTexture.size(); ++index)
        wallTexture[index] = 0x602000 + ((index * 2654435761u) >> 24);

    std::map<std::string, Trace> traces;
    traceWorld<Earth>(traces);
    traceWorld<Sphere>(traces);
    traceWorld<FatBall>(traces);
    traceWorld<Donut>(traces);
    traceWorld<BlackHole>(traces);
    traceWorld<Wormhole>(traces);
    globalR = savedR;
    worldMap = savedMap;
    wallTexture = savedTexture;

    const char* regenerate = std::getenv("VELTRACE_REGENERATE_FIXTURES");
    if (regenerate && std::strcmp(regenerate, "1") == 0) {
        std::ofstream out(fixturePath);
        out << "# world and settings\tdigest of the picture and the points\tpoints recorded\n";
        for (const auto& [name, trace] : traces)
            out << name << '\t' << trace.digest << '\t' << trace.points << '\n';
        GTEST_SKIP() << "fixture written to " << fixturePath;
    }

    const auto expected = readFixture();
    ASSERT_EQ(expected.size(), traces.size()) << "missing or incomplete fixture " << fixturePath;
    for (const auto& [name, trace] : traces) {
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(trace.points, expected.at(name).points) << name;
        EXPECT_EQ(trace.digest, expected.at(name).digest) << name;
    }
}

}  // namespace
