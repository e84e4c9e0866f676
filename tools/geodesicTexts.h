#pragma once

#include <string>

#include "geometry/equations.h"

namespace codegen {

// The code texts derived from one surface's embedding, ready to be placed into the
// hand-written frame of its Surface specialisation.
struct GeodesicTexts {
    std::string embedding;         // "x = ...; y = ...; z = ...;"
    std::string g_uu, g_uv, g_vv;  // metric factors
    std::string sqrt_g_uu, sqrt_g_vv;
    std::string accelerationU;  // "res.data[1] = ...;\n"
    std::string accelerationV;  // "res.data[3] = ...;\n"
    std::string normBody;       // "return sqrt(...);"
};

// Differentiates the embedding, forms the metric and the Christoffel symbols, simplifies
// them and prints them as code, with the profile function's abbreviations applied.
GeodesicTexts geodesicTexts(const geometry::EquationList& embedding);

// Replaces every occurrence of pattern in text, scanning on after each replacement.
std::string replaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement);

}  // namespace codegen
