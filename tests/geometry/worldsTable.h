#pragma once

// The six renderers in the shell's order, for tests that run over every world.

#include <memory>
#include <string>
#include <vector>

#include "geometry/renderers.h"

namespace geometry::testing {

struct WorldEntry {
    std::string name;
    double distance;
    std::shared_ptr<Renderer> renderer;
};

inline std::vector<WorldEntry> allWorlds() {
    return {
        {"Earth", 3, std::make_shared<Render<Earth>>()},
        {"Ball", 3, std::make_shared<Render<Sphere>>()},
        {"Fat ball", 3, std::make_shared<Render<FatBall>>()},
        {"Donut", 9, std::make_shared<Render<Donut>>()},
        {"Black hole", 12, std::make_shared<Render<BlackHole>>()},
        {"Wormhole", 12, std::make_shared<Render<Wormhole>>()},
    };
}

// Restores the module-wide values a test changes.
class GlobalsGuard {
public:
    GlobalsGuard() : r(globalR), distance(globalDistance), map(worldMap) {}
    ~GlobalsGuard() {
        globalR = r;
        globalDistance = distance;
        worldMap = map;
    }

private:
    double r, distance;
    WorldMap map;
};

}  // namespace geometry::testing
