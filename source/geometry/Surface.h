#pragma once

// Surface<equation, poleGuard>: the geodesic formulas of one surface, as static operations
//   static Vec geodesicStep(const Vec& s);        // [du, u'', dv, v''] at the state s
//   static double courseAngle(double u, double v, double du, double dv);
//   static void embedding(double u, double v, double& x, double& y, double& z);
//   static double norm(double u, double v, double du, double dv);
//   static void initialVelocity(double u, double v, double a, double& du, double& dv);
// all reading R from globalR. The primary template is only declared (in equations.h); the
// build generates one partial specialisation per equation function from its embedding, so
// the formulas are derived, never typed in.
#include "geometry/equations.h"

// The generator itself compiles the equation functions, and through them the world types,
// before the code it is about to write exists.
#ifndef VELTRACE_GEODESIC_GENERATOR
#include "geometry/surfaces.generated.h"
#endif
