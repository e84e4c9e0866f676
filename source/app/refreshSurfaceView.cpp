/*
 * Redraws the surface and marks the last trace's points on a fresh copy of it, so earlier marks
 * never accumulate.
 */
#include "app/shellCommands.h"

namespace app {

void refreshSurfaceView(ShellState& state) {
    state.currentRenderer->drawSurface(*state.surfaceImage, *state.params);
    state.viewImage->copyFrom(*state.surfaceImage);
    state.currentRenderer->drawPoints(*state.viewImage, state.points, *state.params);
    state.board->drawImgAt(*state.viewImage, 0, 0, 100, 100, 320, 320);
}

}  // namespace app
