// Whole-trace check of the first-person view: every world traced at both ranges, with walls and
// the dynamic step off and on, from a few viewpoints (and the black hole's viewer also moved
// out to v = 5), compared against a digest of the picture and the recorded points kept in
// fixtures/firstPerson.digests. Any change of a single bit of a picture or a point shows, which
// is what a change made only for speed must not cause.
//
// After a deliberate change of the traces, regenerate the fixture with
//     VELTRACE_REGENERATE_FIXTURES=1 build/tests/trace/trace_tests
//     --gtest_filter='FirstPersonDigest.*'
// and review the change of the file before committing it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/drawFloorRay.h"
#include "geometry/renderers.h"
#include "geometry/worlds.h"
#include "platform/WorkerPool.h"
#include "support/digestFixture.h"
#include "syntheticWorldMap.h"

namespace {

using namespace geometry;

const std::string fixturePath = std::string(TRACE_FIXTURES_DIR) + "/firstPerson.digests";

using testsupport::DigestEntry;
using testsupport::fnv1a;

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
std::string key(const char* world, const Setting& s) {
    std::ostringstream text;
    text << world << ' ' << s.width << 'x' << s.height << " u=" << s.at.u << " v=" << s.at.v
         << " heading=" << s.at.heading << " range=" << s.range << " walls=" << s.walls
         << " dynStep=" << s.dynStep << " step=" << s.step;
    return text.str();
}

// The digest of one trace's picture and points, with the number of points as a readable hint.
template <class World>
DigestEntry traceDigest(const Setting& s) {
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
    std::uint64_t hash = testsupport::fnv1aBasis;
    hash = fnv1a(hash, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
    for (const UV& p : points) {
        hash = fnv1a(hash, &p.u, sizeof p.u);
        hash = fnv1a(hash, &p.v, sizeof p.v);
    }
    return {testsupport::hexDigest(hash), static_cast<std::int64_t>(points.size())};
}

// Small pictures over every switch, and with a step short enough for the step limit to end the
// rays before the range (the rows left are filled from the left neighbour or black), plus the
// program's own picture size at its start settings.
std::vector<Setting> settings(bool blackHole) {
    std::vector<Viewpoint> viewpoints = {{4.7, 0.1, 90}, {2.3, -0.6, 217}};
    if (blackHole) viewpoints.push_back({4.7, 5, 30});
    std::vector<Setting> result;
    for (const Viewpoint& at : viewpoints)
        for (double range : {8.0, 20.0})
            for (bool walls : {false, true})
                for (bool dynStep : {false, true})
                    result.push_back({96, 80, at, range, walls, dynStep});
    for (const Viewpoint& at : viewpoints)
        for (bool walls : {false, true}) result.push_back({96, 80, at, 20, walls, false, 0.1});
    result.push_back({534, 480, {4.7, blackHole ? 5.0 : 0.1, 90}, 8, false, false});
    result.push_back({534, 480, {4.7, blackHole ? 5.0 : 0.1, 90}, 8, true, true});
    return result;
}

template <class World>
void traceWorld(std::map<std::string, DigestEntry>& traces) {
    for (const Setting& s : settings(std::string(World::name) == "Black hole"))
        traces[key(World::name, s)] = traceDigest<World>(s);
}

TEST(FirstPersonDigest, EveryWorldAndSettingMatchesItsDigest) {
    const double savedR = globalR;
    const WorldMap savedMap = worldMap;
    const std::vector<std::uint32_t> savedTexture = wallTexture;
    globalR = 1000;
    worldMap = syntheticWorldMap();
    wallTexture.resize(128 * 128);
    for (std::uint32_t index = 0; index < wallTexture.size(); ++index)
        wallTexture[index] = 0x602000 + ((index * 2654435761u) >> 24);

    std::map<std::string, DigestEntry> traces;
    traceWorld<Earth>(traces);
    traceWorld<Sphere>(traces);
    traceWorld<FatBall>(traces);
    traceWorld<Donut>(traces);
    traceWorld<BlackHole>(traces);
    traceWorld<Wormhole>(traces);
    globalR = savedR;
    worldMap = savedMap;
    wallTexture = savedTexture;

    if (testsupport::regeneratingFixtures()) {
        testsupport::writeDigestFixture(
            fixturePath,
            "world and settings\tdigest of the picture and the points\tpoints recorded", traces);
        GTEST_SKIP() << "fixture written to " << fixturePath;
    }

    const auto expected = testsupport::readDigestFixture(fixturePath);
    ASSERT_EQ(expected.size(), traces.size()) << "missing or incomplete fixture " << fixturePath;
    for (const auto& [name, trace] : traces) {
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(trace.count, expected.at(name).count) << name;
        EXPECT_EQ(trace.digest, expected.at(name).digest) << name;
    }
}

}  // namespace
