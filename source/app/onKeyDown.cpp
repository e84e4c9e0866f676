#include "app/shellCommands.h"

#include "app/walkCanEndAt.h"
#include "geometry/globals.h"
#include "platform/TextConversion.h"

#include <cmath>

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
// the arrival direction back, so the viewer keeps facing forward.
//
// A walk can end at no number at all (a black hole's throat has no geodesic through it), and
// one that passes close by a pole can have its integration blown up and end at a point that
// no walk of its length reaches (on Earth at R 1000, heading 0.01 degrees, the 30th walk
// ends at u = -1.3e93, some 1950 units from its start). Either would leave the viewer at a position
// that no later walk or change of world could repair, so the viewer then stays where it was, with
// its heading and heading text.
void walk(ShellState& state, bool backwards) {
    geometry::Params& params = *state.params;
    double heading = backwards ? params.heading + 180.0 : params.heading;
    const geometry::UV from{params.u, params.v};
    const geometry::UV arrival =
        state.currentRenderer->walk(from, heading, params.step, walkDistance);
    if (std::isfinite(heading) &&
        walkCanEndAt(*state.currentRenderer, from, arrival, walkDistance, params.step)) {
        params.u = arrival.u;
        params.v = arrival.v;
        if (backwards) {
            params.heading = heading + -180.0;
            while (params.heading < 0.0) params.heading += 360.0;
            while (params.heading >= 360.0) params.heading += -360.0;
        } else {
            params.heading = heading;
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
