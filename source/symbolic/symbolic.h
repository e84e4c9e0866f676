#pragma once

// The symbolic-algebra engine used while the program is built to derive the geodesic
// equations: expression nodes, simplification, factoring, differentiation and code text.

#include "symbolic/Expr.h"
#include "symbolic/binOp.h"
#include "symbolic/canonicalOrder.h"
#include "symbolic/factoring.h"
#include "symbolic/integerFolding.h"
#include "symbolic/simplify.h"
