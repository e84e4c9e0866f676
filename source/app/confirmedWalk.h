#pragma once

#include "geometry/Renderer.h"
#include "geometry/types.h"

#include <optional>

namespace app {

// Where a walk arrives, and its direction of travel there in degrees, in [0, 360).
struct WalkArrival {
    geometry::UV position;
    double heading;
};

// The walk of a W or S press from `from` at `heading` (degrees), in integration steps of
// `step`, kept only where a finer walk confirms it.
//
// Close past a pole a walk's integration can blow up and still land, through the periodic
// coordinates, within reach of its start; the viewer would then stand at coordinates so large
// that no later step moves it. So the renderer's walk (n steps of `step`) is taken only when
// a walk of 2n steps of half that length ends within `confirmDistance` of it in space. Failing
// that, walks of the same length in 4, 16, 64 and 256 times as many steps are tried in turn,
// each against one of twice as many steps again; the first that agrees is taken, with its own
// arrival heading. A walk that no pair confirms, whose heading is not a number or whose end
// lies beyond the reach of a walk of `distance` (walkCanEndAt), is refused: nothing is
// returned.
std::optional<WalkArrival> confirmedWalk(geometry::Renderer& renderer, geometry::UV from,
                                         double heading, double step, double distance);

// How close, in length units, the ends of a walk and of its walk in half steps must lie.
inline constexpr double confirmDistance = 0.01;

}  // namespace app
