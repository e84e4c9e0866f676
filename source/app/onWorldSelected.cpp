/*
 * Switches worlds: the new renderer resets its camera and corrects the viewer's position before
 * its surface is drawn and the view is retraced.
 */
#include "app/shellCommands.h"

namespace app {

bool onWorldSelected(ShellState& state, ui::Widget&, std::int32_t index) {
    state.currentRenderer = state.renderers.at(static_cast<std::size_t>(index));
    state.currentRenderer->setDistance();
    state.currentRenderer->ensureCorrectPos(*state.params);
    state.currentRenderer->drawSurface(*state.surfaceImage, *state.params);
    render(state);
    return true;
}

}  // namespace app
