#pragma once

// The whole renderer: the Render template with every member definition, for the six worlds.

#include "geometry/Render.h"
#include "geometry/surfaceView.h"
#include "geometry/walk.h"
#include "geometry/worlds.h"
#include "geometry/drawFloorRay.h"
#include "geometry/traceColumn.h"
