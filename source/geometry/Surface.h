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
//
// Two of the specialisations are keyed by BlackHole::equation and Wormhole::equation, so the
// generated code includes worlds.h; worlds.h must therefore name its Surface instances
// through equations.h and never include this header.
#include "geometry/equations.h"
#include "geometry/surfaces.generated.h"
