#pragma once

// The whole renderer: the Render template with every member definition, for the six worlds.
// The six instances are compiled once, in renderers.cpp.

#include "geometry/Render.h"
#include "geometry/drawFloorRay.h"
#include "geometry/embedding.h"
#include "geometry/surfaceView.h"
#include "geometry/traceColumn.h"
#include "geometry/walk.h"
#include "geometry/worlds.h"

namespace geometry {

extern template class Render<Earth>;
extern template class Render<Sphere>;
extern template class Render<FatBall>;
extern template class Render<Donut>;
extern template class Render<BlackHole>;
extern template class Render<Wormhole>;

}  // namespace geometry
