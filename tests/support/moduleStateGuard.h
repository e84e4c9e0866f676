#pragma once

// Saves the renderer's module-wide values when made and puts them back when destroyed, so that
// a test may set them as it needs.

#include <cstdint>
#include <vector>

#include "geometry/globals.h"

namespace testSupport {

class ModuleStateGuard {
public:
    ModuleStateGuard()
        : r(geometry::globalR),
          distance(geometry::globalDistance),
          map(geometry::worldMap),
          texture(geometry::wallTexture) {}
    ~ModuleStateGuard() {
        geometry::globalR = r;
        geometry::globalDistance = distance;
        geometry::worldMap = map;
        geometry::wallTexture = texture;
    }
    ModuleStateGuard(const ModuleStateGuard&) = delete;
    ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

private:
    double r, distance;
    geometry::WorldMap map;
    std::vector<std::uint32_t> texture;
};

}  // namespace testSupport
