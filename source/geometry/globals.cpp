#include "geometry/globals.h"

namespace geometry {

double globalR = 1000;
double globalDistance = 3;
std::vector<std::uint32_t> wallTexture;
WorldMap worldMap;

}  // namespace geometry
