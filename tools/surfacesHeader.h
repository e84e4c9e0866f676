#pragma once

#include <string>

#include "tools/geodesicTexts.h"

namespace codegen {

// The partial specialisation Surface<key, poleGuard> (key is the C++ text of the equation
// function's address, e.g. "&sphereEq"): the generated texts inside the hand-written frame
// of geodesicStep, courseAngle, the embedding, the norm and the initial velocity.
std::string surfaceSpecialisation(const std::string& key, const GeodesicTexts& texts);

// The whole generated header with the specialisations of all five surfaces.
std::string surfacesHeader();

}  // namespace codegen
