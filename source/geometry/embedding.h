#pragma once

// Render<World>::embedding: a surface point's place in space, for callers that only hold the
// abstract Renderer.

#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/types.h"

namespace geometry {

template <class World>
Point3 Render<World>::embedding(UV pos) const {
    Point3 point;
    World::Geometry::embedding(pos.u, pos.v, point.x, point.y, point.z);
    return point;
}

}  // namespace geometry
