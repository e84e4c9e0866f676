// Whole-picture check of the surface view: every world drawn small, with a turned camera,
// the viewer's marker and a few traced points, compared against a digest of pixels and
// depths kept in fixtures/surfaceView.digests.
//
// After a deliberate change of the pictures, regenerate the fixture with
//     VELTRACE_REGENERATE_FIXTURES=1 build/tests/geometry/geometry_tests
//     --gtest_filter='SurfaceViewPicture.*'
// and review the change of the file before committing it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/digestFixture.h"
#include "worldsTable.h"

namespace geometry {
namespace {

using testing::allWorlds;
using testing::GlobalsGuard;

const std::string fixturePath = std::string(GEOMETRY_FIXTURES_DIR) + "/surfaceView.digests";

using testsupport::DigestEntry;
using testsupport::fnv1a;

// The digest of one world's picture, with the number of pixels the surface reached as a
// readable hint next to it.
DigestEntry drawWorld(Renderer& renderer, bool blackHole) {
    renderer.setDistance();
    Params params;
    params.u = 4.7;
    params.v = blackHole ? 4.0 : 0.1;
    params.yaw = 30;
    params.pitch = 20;
    img::ImageZ image(96, 96);
    renderer.drawSurface(image, params);
    std::int64_t drawn = 0;
    for (double d : image.depth) drawn += d < 1e6;
    const std::vector<UV> points = {{4.8, params.v + 0.05}, {4.6, params.v - 0.1}, {1.0, params.v}};
    renderer.drawPoints(image, points, params);

    std::uint64_t hash = testsupport::fnv1aBasis;
    hash = fnv1a(hash, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
    hash = fnv1a(hash, image.depth.data(), image.depth.size() * sizeof image.depth[0]);
    return {testsupport::hexDigest(hash), drawn};
}

TEST(SurfaceViewPicture, EveryWorldMatchesItsDigest) {
    GlobalsGuard guard;
    globalR = 1000;
    // A synthetic world map: every texel a different, scrambled colour.
    std::vector<std::uint32_t> map(720 * 360);
    for (std::uint32_t i = 0; i < map.size(); ++i) map[i] = (i * 2654435761u) >> 8;
    worldMap = WorldMap{nullptr, map.data(), 720, 360, 720};

    std::map<std::string, DigestEntry> pictures;
    for (const auto& world : allWorlds())
        pictures[world.name] = drawWorld(*world.renderer, world.name == "Black hole");

    if (testsupport::regeneratingFixtures()) {
        testsupport::writeDigestFixture(
            fixturePath,
            "world\tdigest of the 96 x 96 surface view (pixels, depths)\tsurface pixels drawn",
            pictures);
        GTEST_SKIP() << "fixture written to " << fixturePath;
    }

    const auto expected = testsupport::readDigestFixture(fixturePath);
    ASSERT_EQ(expected.size(), 6u) << "missing or incomplete fixture " << fixturePath;
    for (const auto& world : allWorlds()) {
        ASSERT_TRUE(expected.count(world.name)) << world.name;
        EXPECT_EQ(pictures[world.name].count, expected.at(world.name).count) << world.name;
        EXPECT_EQ(pictures[world.name].digest, expected.at(world.name).digest) << world.name;
    }
}

}  // namespace
}  // namespace geometry
