#pragma once

#include "geometry/Renderer.h"
#include "geometry/types.h"

namespace app {

// Whether a walk of `distance` length units, taken in integration steps of `step`, can have
// ended at `to` when it left from `from` on the renderer's world. A geodesic is the shortest
// way, so the straight line in space between the two points is no longer than the distance
// walked; a walk may overshoot its distance by up to one step. False for an end point that is
// not a number or whose place in space is not.
bool walkCanEndAt(const geometry::Renderer& renderer, geometry::UV from, geometry::UV to,
                  double distance, double step);

}  // namespace app
