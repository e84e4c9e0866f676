#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Renderer.h"
#include "geometry/globals.h"
#include "geometry/types.h"
#include "img/ImageZ.h"

namespace geometry {

template <class World>
struct ColumnContext;

// The renderer of one world type. The world type supplies name, distance, Geometry (its
// Surface), color, blackTailFill, the surface-view grid and the colour of traced points.
// The large operations, and those that need the generated formulas, are defined out of class
// in their own headers (surfaceView.h, walk.h, drawFloorRay.h, traceColumn.h, embedding.h);
// include "geometry/renderers.h" to get all of them.
template <class World>
class Render : public Renderer {
public:
    // First-person work pictures: entry i belongs to the worker with index i (0 = caller).
    std::vector<std::shared_ptr<img::ImageZ>> images;
    // For each screen column of the last trace, the index of the work picture that traced it.
    std::vector<std::int32_t> columnOwner;

    void drawSurface(img::ImageZ& image, const Params& params) override;
    void drawPoints(img::ImageZ& image, const std::vector<UV>& points,
                    const Params& params) override;
    std::vector<UV> drawFloorRay(img::ImageZ& image, const Params& params, double u,
                                 double v) override;
    UV walk(UV pos, double& heading, double step, double distance) override;
    UV walkCountingSteps(UV pos, double& heading, double step, double distance,
                         std::int32_t& steps) override;
    UV walkSteps(UV pos, double& heading, double step, std::int64_t steps) override;
    std::string name() const override;
    void setDistance() override;
    void ensureCorrectPos(Params& params) override;
    Point3 embedding(UV pos) const override;

    // Afterwards images holds count pictures of width x height. Entries that exist and have
    // that size are kept as they are (their pixels are reused between traces); missing ones,
    // and existing ones of another size, are made new (black, depths empty), so that a trace
    // never reads a work picture smaller than the picture it was given.
    virtual void ensureImagesCreated(std::uint64_t count, std::int32_t width, std::int32_t height);

    void traceColumn(const ColumnContext<World>& context, std::int32_t x);
};

template <class World>
std::string Render<World>::name() const {
    return World::name;
}

template <class World>
void Render<World>::setDistance() {
    globalDistance = World::distance;
}

// Only worlds whose surface does not cover the whole coordinate plane declare the lowest v
// a viewer may stand at. The comparison is false for a NaN v, which stays as it is.
template <class World>
void Render<World>::ensureCorrectPos(Params& params) {
    if constexpr (requires { World::lowestViewerV; }) {
        if (params.v < World::lowestViewerV) params.v = World::lowestViewerV;
    }
}

template <class World>
void Render<World>::ensureImagesCreated(std::uint64_t count, std::int32_t width,
                                        std::int32_t height) {
    images.resize(count);
    for (auto& image : images) {
        if (!image || image->width != width || image->height != height)
            image = std::make_shared<img::ImageZ>(width, height);
    }
}

}  // namespace geometry
