#pragma once

// Render<World>::walk: moves the viewer along the geodesic of its heading.

#include <cmath>
#include <cstdint>

#include "geometry/Render.h"
#include "geometry/Surface.h"
#include "geometry/evolveRK.h"
#include "geometry/extendedPi.h"
#include "geometry/types.h"

namespace geometry {

namespace walking {

// The state that leaves pos with unit speed at heading (degrees).
template <class Geometry>
Vec departure(UV pos, double heading) {
    const double angle = static_cast<double>(piL * heading / 180);
    Vec state;
    state.data[0] = pos.u;
    state.data[2] = pos.v;
    Geometry::initialVelocity(pos.u, pos.v, angle, state.data[1], state.data[3]);
    return state;
}

// The direction of travel of state, in degrees in [0, 360); NaN stays NaN.
template <class Geometry>
double arrivalHeading(const Vec& state) {
    const double course =
        Geometry::courseAngle(state.data[0], state.data[2], state.data[1], state.data[3]);
    double degrees = static_cast<double>(static_cast<long double>(course) * 180 / piL);
    // The course lies in [0, 2 pi], so one turn brings it into [0, 360).
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    return degrees;
}

}  // namespace walking

template <class World>
UV Render<World>::walk(UV pos, double& heading, double step, double distance) {
    std::int32_t steps = 0;
    return walkCountingSteps(pos, heading, step, distance, steps);
}

// Takes the fewest steps whose lengths add up to distance or more, never more than 1000;
// each step's length is measured before the step and the last step is taken whole. No step
// is taken for a distance that is 0, negative or NaN, but the heading is still replaced by
// the course of the starting velocity. The end point is not reduced to any range.
template <class World>
UV Render<World>::walkCountingSteps(UV pos, double& heading, double step, double distance,
                                    std::int32_t& steps) {
    using Geometry = typename World::Geometry;
    constexpr std::int32_t maxSteps = 1000;

    Vec state = walking::departure<Geometry>(pos, heading);
    steps = 0;
    if (distance > 0) {
        double travelled = 0;
        for (std::int32_t n = 1;; ++n) {
            const double ds = Geometry::norm(state.data[0], state.data[2], state.data[1] * step,
                                             state.data[3] * step);
            state = evolveRK<Geometry::geodesicStep>(state, step);
            steps = n;
            if (n >= maxSteps) break;
            travelled = travelled + ds;
            // A NaN length ends the walk too.
            if (!(travelled < distance)) break;
        }
    }
    heading = walking::arrivalHeading<Geometry>(state);
    return UV{state.data[0], state.data[2]};
}

// A coordinate that is no longer a finite number never becomes one again (each step adds to
// it), so the walk stops there: its end is not a number either way.
template <class World>
UV Render<World>::walkSteps(UV pos, double& heading, double step, std::int64_t steps) {
    using Geometry = typename World::Geometry;
    Vec state = walking::departure<Geometry>(pos, heading);
    for (std::int64_t n = 0; n < steps; ++n) {
        state = evolveRK<Geometry::geodesicStep>(state, step);
        if (!std::isfinite(state.data[0]) || !std::isfinite(state.data[2])) break;
    }
    heading = walking::arrivalHeading<Geometry>(state);
    return UV{state.data[0], state.data[2]};
}

}  // namespace geometry
