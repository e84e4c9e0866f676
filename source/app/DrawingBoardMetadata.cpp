#include "app/DrawingBoardMetadata.h"

#include "app/DrawingBoard.h"
#include "ui/WidgetRegistry.h"

namespace app {

std::shared_ptr<ui::Widget> DrawingBoardMetadata::create() const {
    return std::make_shared<DrawingBoard>();
}

std::string DrawingBoardMetadata::className() const { return "DrawingBoard"; }

std::string DrawingBoardMetadata::moduleName() const { return "app"; }

std::string DrawingBoardMetadata::fullName() const { return "app.DrawingBoard"; }

std::vector<ui::PropertyDescriptor> DrawingBoardMetadata::properties() const {
    return ui::ImageWidget::propertyList();
}

namespace {

// Runs while the program starts, before main; the registry is a function-local static, so
// the order of static initialisers does not matter.
const ui::WidgetRegistration drawingBoardRegistration(std::make_unique<DrawingBoardMetadata>());

}  // namespace

}  // namespace app
