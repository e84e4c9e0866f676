#pragma once

#include "app/ShellState.h"
#include "ui/KeyEvent.h"
#include "ui/Widget.h"

#include <cstdint>

namespace app {

// The walk of one W or S, in length units.
inline constexpr double walkDistance = 50.0;

// Reads the controls into the parameters and R, traces the first-person view from the
// viewer's position, marks the traced points on a copy of the surface picture, copies both
// pictures into the board and shows the time it took as "t=<milliseconds>". A field whose text
// is not a number, or whose value is outside its accepted range, is ignored and keeps its
// text; the previous value stays in use.
void render(ShellState& state);

// Redraws the surface view with the points of the last trace, without tracing again.
void refreshSurfaceView(ShellState& state);

// The "Render" button.
bool onRenderClick(ShellState& state, ui::Widget& button);

// The world chooser: makes world `index` current, resets its camera distance, lets it move
// the viewer where it must, draws its surface and renders.
bool onWorldSelected(ShellState& state, ui::Widget& chooser, std::int32_t index);

// The keyboard: A and D turn, W and S walk, I, J, K and L rotate the surface view, U and O
// move its camera. Returns false for key-ups and for every other key.
bool onKeyDown(ShellState& state, ui::Widget& widget, const ui::KeyEvent& event);

}  // namespace app
