#include "app/shellCommands.h"

#include "app/confirmedWalk.h"
#include "geometry/globals.h"
#include "platform/TextConversion.h"

namespace app {

namespace {

// A and D: the heading is not wrapped, and the field shows it with six significant digits.
void turn(ShellState& state, double degrees) {
    geometry::Params& params = *state.params;
    params.heading += degrees;
    state.headingEdit->setText(platform::formatG(params.heading));
    render(state);
}

// W (backwards false) and S (backwards true). S walks along the opposite direction and turns
// the arrival direction back, so the viewer keeps facing forward. A walk that ends at no number
// (a black hole's throat has no geodesic through it), or whose integration blew up close past a
// pole, is refused (confirmedWalk): the viewer then stays where it was, with its heading and
// heading text, instead of standing where no later walk or change of world could repair.
void walk(ShellState& state, bool backwards) {
    geometry::Params& params = *state.params;
    const double heading = backwards ? params.heading + 180.0 : params.heading;
    const auto arrival = confirmedWalk(*state.currentRenderer, geometry::UV{params.u, params.v},
                                       heading, params.step, walkDistance);
    if (arrival) {
        params.u = arrival->position.u;
        params.v = arrival->position.v;
        if (backwards) {
            params.heading = arrival->heading + -180.0;
            while (params.heading < 0.0) params.heading += 360.0;
            while (params.heading >= 360.0) params.heading += -360.0;
        } else {
            params.heading = arrival->heading;
        }
        state.headingEdit->setText(platform::formatG3(params.heading));
    }
    render(state);
}

// The surface view's angles are whole degrees kept in 0 to 359: adding 350 turns by -10.
void rotateView(ShellState& state, std::int32_t geometry::Params::*angle, std::int32_t degrees) {
    geometry::Params& params = *state.params;
    params.*angle = (params.*angle + degrees) % 360;
    refreshSurfaceView(state);
}

void moveCamera(ShellState& state, double distance) {
    geometry::globalDistance += distance;
    refreshSurfaceView(state);
}

}  // namespace

bool onKeyDown(ShellState& state, ui::Widget&, const ui::KeyEvent& event) {
    if (event.action != ui::KeyAction::keyDown) return false;
    switch (event.keyCode) {
        case 'A':
            turn(state, -10.0);
            break;
        case 'D':
            turn(state, 10.0);
            break;
        case 'W':
            walk(state, false);
            break;
        case 'S':
            walk(state, true);
            break;
        case 'I':
            rotateView(state, &geometry::Params::pitch, 350);
            break;
        case 'K':
            rotateView(state, &geometry::Params::pitch, 10);
            break;
        case 'J':
            rotateView(state, &geometry::Params::yaw, 10);
            break;
        case 'L':
            rotateView(state, &geometry::Params::yaw, 350);
            break;
        case 'U':
            moveCamera(state, 0.5);
            break;
        case 'O':
            moveCamera(state, -0.5);
            break;
        default:
            return false;
    }
    state.window->invalidate();
    return true;
}

}  // namespace app
