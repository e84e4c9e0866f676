#include "app/shellCommands.h"

#include "geometry/globals.h"
#include "platform/Stopwatch.h"
#include "platform/TextConversion.h"

#include <optional>

namespace app {

namespace {

// The number in a field, or nothing when its text is not a number.
std::optional<double> numberIn(const ui::EditLine& field) {
    try {
        return platform::toDouble(field.text());
    } catch (const platform::ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

void render(ShellState& state) {
    platform::Stopwatch stopwatch;
    geometry::Params& params = *state.params;

    if (const auto heading = numberIn(*state.headingEdit)) params.heading = *heading;
    params.dynStep = state.dynStepBox->checked();
    params.walls = state.wallsBox->checked();
    // The comparisons are written so that a value that is not a number fails them.
    if (const auto range = numberIn(*state.rangeEdit); range && 1.0 <= *range && *range <= 20.0)
        params.range = *range;
    if (const auto radius = numberIn(*state.radiusEdit);
        radius && 100.0 <= *radius && *radius <= 1000000.0)
        geometry::globalR = *radius;

    state.viewImage->copyFrom(*state.surfaceImage);
    state.points =
        state.currentRenderer->drawFloorRay(*state.firstPersonImage, params, params.u, params.v);
    state.currentRenderer->drawPoints(*state.viewImage, state.points, params);
    state.board->drawImgAt(*state.viewImage, 0, 0, 100, 100, 320, 320);
    state.board->drawImgAt(*state.firstPersonImage, 320, 0, 0, 0, 534, 480);

    state.timeText->setText("t=" + platform::formatInteger(stopwatch.elapsedMilliseconds()));
}

bool onRenderClick(ShellState& state, ui::Widget&) {
    render(state);
    return true;
}

}  // namespace app
