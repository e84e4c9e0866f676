#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/types.h"
#include "img/ImageZ.h"

namespace geometry {

// One world as the shell drives it. All operations run on the UI thread, one at a time.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Clears the picture and draws the whole surface with the depth test.
    virtual void drawSurface(img::ImageZ& image, const Params& params) = 0;
    // Draws the viewer marker and the points over what the picture holds.
    virtual void drawPoints(img::ImageZ& image, const std::vector<UV>& points,
                            const Params& params) = 0;
    // Traces the first-person view from (u, v) and returns the sampled surface points.
    virtual std::vector<UV> drawFloorRay(img::ImageZ& image, const Params& params, double u,
                                         double v) = 0;
    // Follows the geodesic from pos at heading (degrees) for distance; heading comes back as
    // the direction of travel at the end, in [0, 360).
    virtual UV walk(UV pos, double& heading, double step, double distance) = 0;
    // The same walk, also telling how many integration steps it took.
    virtual UV walkCountingSteps(UV pos, double& heading, double step, double distance,
                                 std::int32_t& steps) = 0;
    // Exactly `steps` steps of the kind walk takes (the same start, Runge-Kutta steps and
    // arrival heading), with no cap and no length test.
    virtual UV walkSteps(UV pos, double& heading, double step, std::int64_t steps) = 0;
    virtual std::string name() const = 0;
    // Resets the surface view's camera distance to the world's default.
    virtual void setDistance() = 0;
    // Moves the viewer onto the valid part of the world where it lies outside.
    virtual void ensureCorrectPos(Params& params) = 0;
    // Where the surface point pos lies in space, in length units: the same embedding the
    // surface view draws.
    virtual Point3 embedding(UV pos) const = 0;
};

}  // namespace geometry
