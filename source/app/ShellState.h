#pragma once

#include "app/DrawingBoard.h"
#include "geometry/Renderer.h"
#include "geometry/types.h"
#include "img/ImageZ.h"
#include "ui/CheckBox.h"
#include "ui/EditLine.h"
#include "ui/TextWidget.h"
#include "ui/Window.h"

#include <memory>
#include <vector>

namespace app {

// Everything the window's handlers share: filled once at start-up, then worked on by the
// render command and the handlers, all on the UI thread. Only currentRenderer (on a change of
// world) and points (on every render) are ever replaced.
struct ShellState {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<geometry::Params> params;
    std::shared_ptr<ui::EditLine> headingEdit;
    std::shared_ptr<ui::CheckBox> dynStepBox;
    std::shared_ptr<ui::CheckBox> wallsBox;
    std::shared_ptr<ui::EditLine> rangeEdit;
    std::shared_ptr<ui::EditLine> radiusEdit;
    std::shared_ptr<ui::TextWidget> timeText;
    std::shared_ptr<DrawingBoard> board;
    std::vector<std::shared_ptr<geometry::Renderer>> renderers;
    std::shared_ptr<geometry::Renderer> currentRenderer;
    std::shared_ptr<img::ImageZ> surfaceImage;      // 512 x 512, the surface alone
    std::shared_ptr<img::ImageZ> viewImage;         // 512 x 512, the surface with the traced points
    std::shared_ptr<img::ImageZ> firstPersonImage;  // 534 x 480
    std::vector<geometry::UV> points;               // of the last trace
};

}  // namespace app
