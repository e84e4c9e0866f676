#include "app/confirmedWalk.h"

#include "app/walkCanEndAt.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace app {

namespace {

// Where a walk's end lies in space, or nothing for an end, or a place, that is not finite:
// such an end agrees with no other.
std::optional<geometry::Point3> placeOf(const geometry::Renderer& renderer, geometry::UV end) {
    if (!std::isfinite(end.u) || !std::isfinite(end.v)) return std::nullopt;
    const geometry::Point3 p = renderer.embedding(end);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    return p;
}

double distanceBetween(geometry::Point3 p, geometry::Point3 q) {
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The finer pairs tried after the renderer's own walk, as divisors of its step.
constexpr std::int64_t finerDivisors[] = {4, 16, 64, 256};

}  // namespace

std::optional<WalkArrival> confirmedWalk(geometry::Renderer& renderer, geometry::UV from,
                                         double heading, double step, double distance) {
    // Whether the end of a walk of `steps` steps of `length` agrees with the same walk in
    // twice as many steps of half the length. The second walk, the longest of the pair, is
    // taken only when the first has a place to agree with.
    const auto confirms = [&](geometry::UV end, double length, std::int64_t steps) {
        const auto place = placeOf(renderer, end);
        if (!place) return false;
        double ignored = heading;
        const auto half =
            placeOf(renderer, renderer.walkSteps(from, ignored, length / 2, 2 * steps));
        return half && distanceBetween(*place, *half) <= confirmDistance;
    };

    std::int32_t steps = 0;
    WalkArrival walked{from, heading};
    walked.position = renderer.walkCountingSteps(from, walked.heading, step, distance, steps);
    bool confirmed = confirms(walked.position, step, steps);
    for (std::size_t i = 0; !confirmed && i < std::size(finerDivisors); ++i) {
        const double fine = step / static_cast<double>(finerDivisors[i]);
        const std::int64_t fineSteps = steps * finerDivisors[i];
        walked.heading = heading;
        walked.position = renderer.walkSteps(from, walked.heading, fine, fineSteps);
        confirmed = confirms(walked.position, fine, fineSteps);
    }
    if (!confirmed || !std::isfinite(walked.heading) ||
        !walkCanEndAt(renderer, from, walked.position, distance, step))
        return std::nullopt;
    return walked;
}

}  // namespace app
