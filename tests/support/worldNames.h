#pragma once

// Readable names for typed tests over the world types: the display name, in upper camel case where
// it has two words.

#include <string>

namespace testSupport {

struct WorldNames {
    template <class World>
    static std::string GetName(int) {
        return World::name == std::string("Black hole") ? "BlackHole"
               : World::name == std::string("Fat ball") ? "FatBall"
                                                        : World::name;
    }
};

}  // namespace testSupport
