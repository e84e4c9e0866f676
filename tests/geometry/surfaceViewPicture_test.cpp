// Whole-picture check of the surface view: every world drawn small, with a turned camera,
// the viewer's marker and a few traced points, compared against a digest of pixels and
// depths kept in fixtures/surfaceView.digests.
//
// After a deliberate change of the pictures, regenerate the fixture with
//     VELTRACE_REGENERATE_FIXTURES=1 build/tests/geometry/geometry_tests --gtest_filter='SurfaceViewPicture.*'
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

#include "worldsTable.h"

namespace geometry {
namespace {

using testing::allWorlds;
using testing::GlobalsGuard;

const std::string fixturePath = std::string(GEOMETRY_FIXTURES_DIR) + "/surfaceView.digests";

std::uint64_t fnv1a(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

struct Picture {
    std::string digest;
    std::int64_t drawn;  // pixels the surface reached: a readable hint next to the digest
};

Picture drawWorld(Renderer& renderer, bool blackHole) {
    renderer.setDistance();
    Params params;
    params.u = 4.7;
    params.v = blackHole ? 4.0 : 0.1;
    params.yaw = 30;
    params.pitch = 20;
    img::ImageZ image(96, 96);
    renderer.drawSurface(image, params);
    std::int64_t drawn = 0;
    for (double d : image.depth)
        drawn += d < 1e6;
    const std::vector<UV> points = {{4.8, params.v + 0.05}, {4.6, params.v - 0.1}, {1.0, params.v}};
    renderer.drawPoints(image, points, params);

    std::uint64_t hash = 0xcbf29ce484222325ull;
    hash = fnv1a(hash, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
    hash = fnv1a(hash, image.depth.data(), image.depth.size() * sizeof image.depth[0]);
    std::ostringstream text;
    text << std::hex << hash;
    return {text.str(), drawn};
}

std::map<std::string, Picture> readFixture() {
    std::map<std::string, Picture> result;
    std::ifstream in(fixturePath);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t'), tab2 = line.rfind('\t');
        if (line.empty() || line[0] == '#' || tab1 == std::string::npos || tab1 == tab2)
            continue;
        result[line.substr(0, tab1)] = {line.substr(tab1 + 1, tab2 - tab1 - 1), std::stoll(line.substr(tab2 + 1))};
    }
    return result;
}

TEST(SurfaceViewPicture, EveryWorldMatchesItsDigest) {
    GlobalsGuard guard;
    globalR = 1000;
    // A synthetic world map: every texel a different, scrambled colour.
    std::vector<std::uint32_t> map(720 * 360);
    for (std::uint32_t i = 0; i < map.size(); ++i)
        map[i] = (i * 2654435761u) >> 8;
    worldMap = WorldMap{nullptr, map.data(), 720, 360, 720};

    std::map<std::string, Picture> pictures;
    for (const auto& world : allWorlds())
        pictures[world.name] = drawWorld(*world.renderer, world.name == "Black hole");

    const char* regenerate = std::getenv("VELTRACE_REGENERATE_FIXTURES");
    if (regenerate && std::strcmp(regenerate, "1") == 0) {
        std::ofstream out(fixturePath);
        out << "# world\tdigest of the 96 x 96 surface view (pixels, depths)\tsurface pixels drawn\n";
        for (const auto& world : allWorlds())
            out << world.name << '\t' << pictures[world.name].digest << '\t' << pictures[world.name].drawn << '\n';
        GTEST_SKIP() << "fixture written to " << fixturePath;
    }

    const auto expected = readFixture();
    ASSERT_EQ(expected.size(), 6u) << "missing or incomplete fixture " << fixturePath;
    for (const auto& world : allWorlds()) {
        ASSERT_TRUE(expected.count(world.name)) << world.name;
        EXPECT_EQ(pictures[world.name].drawn, expected.at(world.name).drawn) << world.name;
        EXPECT_EQ(pictures[world.name].digest, expected.at(world.name).digest) << world.name;
    }
}

}  // namespace
}  // namespace geometry
