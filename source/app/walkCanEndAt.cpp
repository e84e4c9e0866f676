#include "app/walkCanEndAt.h"

#include <cmath>

namespace app {

namespace {

double length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

bool walkCanEndAt(const geometry::Renderer& renderer, geometry::UV from, geometry::UV to,
                  double distance, double step) {
    if (!std::isfinite(to.u) || !std::isfinite(to.v)) return false;
    const geometry::Point3 start = renderer.embedding(from);
    const geometry::Point3 end = renderer.embedding(to);
    const double chord = length(end.x - start.x, end.y - start.y, end.z - start.z);
    // Slack for rounding: over a walk the speed drifts by far less than a millionth, and the
    // points, up to R * (1 + v * v) from the origin, carry errors of some 1e-14 of that
    // distance. A walk that the integration blew up usually lands far beyond the limit.
    const double slack = (distance + step) * 1e-6 + length(start.x, start.y, start.z) * 1e-10;
    // A chord that is not a number fails the comparison.
    return chord <= distance + step + slack;
}

}  // namespace app
