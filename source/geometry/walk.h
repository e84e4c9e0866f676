#pragma once

// Render<World>::walk: moves the viewer along the geodesic of its heading.

#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/evolveRK.h"
#include "geometry/extendedPi.h"
#include "geometry/types.h"

namespace geometry {

// Takes the fewest steps whose lengths add up to distance or more, never more than 1000;
// each step's length is measured before the step and the last step is taken whole. No step
// is taken for a distance that is 0, negative or NaN, but the heading is still replaced by
// the course of the starting velocity. The end point is not reduced to any range.
template <class World>
UV Render<World>::walk(UV pos, double& heading, double step, double distance) {
    using Geometry = typename World::Geometry;
    constexpr int maxSteps = 1000;

    const double angle = static_cast<double>(piL * heading / 180);
    Vec state;
    state.data[0] = pos.u;
    state.data[2] = pos.v;
    Geometry::initialVelocity(pos.u, pos.v, angle, state.data[1], state.data[3]);

    if (distance > 0) {
        double travelled = 0;
        for (int n = 1;; ++n) {
            const double ds = Geometry::norm(state.data[0], state.data[2], state.data[1] * step,
                                             state.data[3] * step);
            state = evolveRK<Geometry::geodesicStep>(state, step);
            if (n >= maxSteps) break;
            travelled = travelled + ds;
            // A NaN length ends the walk too.
            if (!(travelled < distance)) break;
        }
    }

    const double course =
        Geometry::courseAngle(state.data[0], state.data[2], state.data[1], state.data[3]);
    double degrees = static_cast<double>(static_cast<long double>(course) * 180 / piL);
    // The course lies in [0, 2 pi], so one turn brings it into [0, 360); NaN stays NaN.
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    heading = degrees;
    return UV{state.data[0], state.data[2]};
}

}  // namespace geometry
