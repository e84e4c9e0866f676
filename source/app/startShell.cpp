/*
 * Builds the window and the state its handlers share, and returns that state after a first render.
 * Parsing the markup must come first: it creates the drawing board, which decodes the world map
 * that is checked just after. Widgets are then found by id, the renderers are made in the
 * chooser's order, the pictures are sized and the parameters are seeded. Each handler captures the
 * shared pointer, so the state lives as long as the handlers do.
 */
#include "app/startShell.h"

#include "app/DrawingBoard.h"
#include "app/shellCommands.h"
#include "app/windowMarkup.h"
#include "geometry/globals.h"
#include "geometry/renderers.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Log.h"
#include "ui/Platform.h"
#include "ui/Window.h"
#include "ui/parseMarkup.h"

#include <memory>
#include <stdexcept>

namespace app {

std::shared_ptr<ShellState> startShell() {
    auto state = std::make_shared<ShellState>();
    ui::setLogLevel(ui::LogLevel::error);

    state->window = ui::Platform::instance().createWindow("Veltrace", nullptr,
                                                          ui::WindowFlag::resizable, 880, 620);
    // Parsing creates the drawing board, which makes the wall texture and decodes the map.
    std::shared_ptr<ui::Widget> root = ui::parseMarkup(windowMarkup, "", nullptr);
    state->window->setMainWidget(root);
    if (!geometry::worldMap.pixels())
        throw std::runtime_error("the embedded world map does not decode");

    state->headingEdit = root->childById<ui::EditLine>("heading");
    state->timeText = root->childById<ui::TextWidget>("out");
    state->dynStepBox = root->childById<ui::CheckBox>("dyndt");
    state->wallsBox = root->childById<ui::CheckBox>("walls");
    state->rangeEdit = root->childById<ui::EditLine>("range");
    state->radiusEdit = root->childById<ui::EditLine>("R");
    const auto worldChooser = root->childById<ui::ComboBox>("world");

    // This order is the chooser's: the index an item reports picks the renderer at the same
    // position in onWorldSelected.
    state->renderers = {
        std::make_shared<geometry::Render<geometry::Earth>>(),
        std::make_shared<geometry::Render<geometry::Sphere>>(),
        std::make_shared<geometry::Render<geometry::FatBall>>(),
        std::make_shared<geometry::Render<geometry::Donut>>(),
        std::make_shared<geometry::Render<geometry::BlackHole>>(),
        std::make_shared<geometry::Render<geometry::Wormhole>>(),
    };
    std::vector<std::string> worldNames;
    for (const auto& renderer : state->renderers) worldNames.push_back(renderer->name());
    worldChooser->setItems(worldNames);

    state->surfaceImage = std::make_shared<img::ImageZ>(512, 512);
    state->viewImage = std::make_shared<img::ImageZ>(512, 512);
    state->firstPersonImage = std::make_shared<img::ImageZ>(534, 480);
    state->board = root->childById<DrawingBoard>("pic");

    // The heading stays unset until the first render reads it from its field.
    state->params = std::make_shared<geometry::Params>();
    // render replaces dynStep and walls from their boxes, and range whenever its field holds 1 to
    // 20, so those seeds matter only until the first render.
    state->params->step = 1.0;
    state->params->range = 8.0;
    state->params->u = 4.7;
    state->params->v = 0.1;
    state->params->dynStep = false;
    state->params->walls = false;
    state->params->yaw = 0;
    state->params->pitch = 0;

    // The first renderer is current at start, and its camera distance is set before its surface is
    // drawn, as onWorldSelected does.
    state->currentRenderer = state->renderers.front();
    state->currentRenderer->setDistance();
    state->currentRenderer->drawSurface(*state->surfaceImage, *state->params);
    state->points.clear();

    root->childById<ui::Button>("btnRender")->click.connect([state](ui::Widget& button) {
        return onRenderClick(*state, button);
    });
    worldChooser->itemSelected.connect([state](ui::Widget& chooser, int index) {
        return onWorldSelected(*state, chooser, index);
    });
    root->keyEvent.connect([state](ui::Widget& widget, const ui::KeyEvent& event) {
        return onKeyDown(*state, widget, event);
    });

    // The window is shown before the first render, which reads the controls and fills the board.
    state->window->show();
    render(*state);
    return state;
}

}  // namespace app
