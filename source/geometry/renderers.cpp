/*
 * Compiles Render's members once for each of the six worlds, matching renderers.h's extern
 * declarations.
 */
#include "geometry/renderers.h"

namespace geometry {

template class Render<Earth>;
template class Render<Sphere>;
template class Render<FatBall>;
template class Render<Donut>;
template class Render<BlackHole>;
template class Render<Wormhole>;

}  // namespace geometry
