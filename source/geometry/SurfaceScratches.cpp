/*
 * Holds the single process-wide scratch set that every surface drawing reuses.
 */
#include "geometry/SurfaceScratches.h"

namespace geometry {

SurfaceScratches& SurfaceScratches::process() {
    // Made on the first call and kept until the process exits.
    static SurfaceScratches scratches;
    return scratches;
}

}  // namespace geometry
