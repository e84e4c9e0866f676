/*
 * Checks the renderers of every world in the allWorlds table against the shell's expectations.
 * Each world must report its table name and set globalDistance to its table distance. Only the
 * black hole may move the viewer, and only in v. ensureImagesCreated keeps pictures of the
 * requested size, adds or drops entries to reach the requested count, and remakes pictures of
 * another size. A walk of zero length must return its start without reducing u.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "worldsTable.h"

namespace geometry {
namespace {

using testing::allWorlds;
using testing::GlobalsGuard;

TEST(Render, NamesAndDistancesInTheShellsOrder) {
    // setDistance writes the global globalDistance, so the guard is held across every world.
    GlobalsGuard guard;
    for (const auto& world : allWorlds()) {
        EXPECT_EQ(world.renderer->name(), world.name);
        globalDistance = 5.5;  // as the keys U and O may leave it
        // Starting from 5.5 shows that setDistance sets the value outright instead of keeping an
        // earlier one.
        world.renderer->setDistance();
        EXPECT_EQ(globalDistance, world.distance) << world.name;
    }
}

TEST(Render, OnlyTheBlackHoleMovesTheViewer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double v, blackHoleV;
    } cases[] = {{0.1, 4.0}, {-3.0, 4.0}, {3.9999999, 4.0}, {4.0, 4.0}, {7.5, 7.5}, {nan, nan}};
    for (const auto& world : allWorlds()) {
        for (const auto& c : cases) {
            Params params;
            params.u = 2.5;
            params.v = c.v;
            world.renderer->ensureCorrectPos(params);
            const double expected = world.name == "Black hole" ? c.blackHoleV : c.v;
            // NaN never equals itself, so EXPECT_EQ cannot check a NaN result.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(params.v)) << world.name;
            else
                EXPECT_EQ(params.v, expected) << world.name << " v " << c.v;
            // No world may touch u, the black hole included.
            EXPECT_EQ(params.u, 2.5);
        }
    }
}

TEST(Render, EnsureImagesCreatedKeepsMatchingPicturesAndAddsOrDropsEntries) {
    Render<Sphere> render;
    EXPECT_TRUE(render.images.empty());
    EXPECT_TRUE(render.columnOwner.empty());

    render.ensureImagesCreated(3, 534, 480);
    ASSERT_EQ(render.images.size(), 3u);
    for (const auto& image : render.images) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 534);
        EXPECT_EQ(image->height, 480);
    }
    render.images[1]->putPixel(7, 9, 0x123456);
    // These are copies of the pointers, so the comparisons below check that the same pictures are
    // kept, not merely equal ones.
    const auto first = render.images;

    render.ensureImagesCreated(3, 534, 480);
    EXPECT_EQ(render.images, first);
    EXPECT_EQ(render.images[1]->pixels[9 * 534 + 7], 0x123456u);  // reused as it was

    // Growing keeps the first three pictures and adds two distinct new ones.
    render.ensureImagesCreated(5, 534, 480);
    ASSERT_EQ(render.images.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(render.images[i], first[i]);
    EXPECT_TRUE(render.images[3] && render.images[4]);
    EXPECT_NE(render.images[3], render.images[4]);

    // Shrinking keeps the leading entries.
    render.ensureImagesCreated(2, 534, 480);
    ASSERT_EQ(render.images.size(), 2u);
    EXPECT_EQ(render.images[0], first[0]);
    EXPECT_EQ(render.images[1], first[1]);

    render.ensureImagesCreated(0, 534, 480);
    EXPECT_TRUE(render.images.empty());
}

TEST(Render, EnsureImagesCreatedRemakesPicturesOfAnotherSize) {
    Render<Donut> render;
    render.ensureImagesCreated(3, 534, 480);
    render.images[0]->putPixel(0, 0, 5);
    const auto old = render.images;

    // Width comes first: 100 columns, 60 rows.
    render.ensureImagesCreated(3, 100, 60);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(render.images[i], old[i]);
        EXPECT_EQ(render.images[i]->width, 100);
        EXPECT_EQ(render.images[i]->height, 60);
        // A zero here shows the picture is new and does not carry the 5 written before.
        EXPECT_EQ(render.images[i]->pixels[0], 0u);
    }
    // A larger request must not leave a smaller picture behind either.
    render.ensureImagesCreated(4, 600, 500);
    for (const auto& image : render.images) {
        EXPECT_EQ(image->width, 600);
        EXPECT_EQ(image->height, 500);
    }
}

TEST(Render, CoordinatesAreNeverReduced) {
    // A walk of no distance returns its start as it was, u beyond 2 pi included.
    for (const auto& world : allWorlds()) {
        double heading = 30;
        // The black hole starts at v 5, above the 4 its ensureCorrectPos enforces; the other
        // worlds use 0.3.
        const UV end =
            world.renderer->walk(UV{7.0, world.name == "Black hole" ? 5.0 : 0.3}, heading, 1, 0);
        // The comparison is exact: 7.0 must not come back as 7 - 2 pi, about 0.717.
        EXPECT_EQ(end.u, 7.0) << world.name;
    }
}

}  // namespace
}  // namespace geometry
