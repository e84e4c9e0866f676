#include "app/confirmedWalk.h"

#include "app/walkCanEndAt.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace app {

namespace {

bool isFinite(geometry::UV p) { return std::isfinite(p.u) && std::isfinite(p.v); }

// Whether the ends of two walks are finite and lie within confirmDistance of each other in
// space. A place in space that is not a number fails the comparison.
bool endsAgree(const geometry::Renderer& renderer, geometry::UV a, geometry::UV b) {
    if (!isFinite(a) || !isFinite(b)) return false;
    const geometry::Point3 p = renderer.embedding(a);
    const geometry::Point3 q = renderer.embedding(b);
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= confirmDistance;
}

// The finer pairs tried after the renderer's own walk, as divisors of its step.
constexpr std::int64_t finerDivisors[] = {4, 16, 64, 256};

}  // namespace

std::optional<WalkArrival> confirmedWalk(geometry::Renderer& renderer, geometry::UV from,
                                         double heading, double step, double distance) {
    // The same length in twice as many steps of half the length.
    const auto inHalfSteps = [&](double length, std::int64_t steps) {
        double ignored = heading;
        return renderer.walkSteps(from, ignored, length / 2, 2 * steps);
    };

    std::int32_t steps = 0;
    WalkArrival walked{from, heading};
    walked.position = renderer.walkCountingSteps(from, walked.heading, step, distance, steps);
    bool confirmed = endsAgree(renderer, walked.position, inHalfSteps(step, steps));
    for (std::size_t i = 0; !confirmed && i < std::size(finerDivisors); ++i) {
        const double fine = step / static_cast<double>(finerDivisors[i]);
        const std::int64_t fineSteps = steps * finerDivisors[i];
        walked.heading = heading;
        walked.position = renderer.walkSteps(from, walked.heading, fine, fineSteps);
        // A walk that ends at no number needs no second opinion.
        confirmed = isFinite(walked.position) &&
                    endsAgree(renderer, walked.position, inHalfSteps(fine, fineSteps));
    }
    if (!confirmed || !std::isfinite(walked.heading) ||
        !walkCanEndAt(renderer, from, walked.position, distance, step))
        return std::nullopt;
    return walked;
}

}  // namespace app
