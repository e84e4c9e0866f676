#pragma once

#include "ui/WidgetMetadata.h"

namespace app {

// Makes DrawingBoard known to the widget markup under the class name "DrawingBoard". One is
// registered at program start, before the toolkit builds any window.
class DrawingBoardMetadata : public ui::WidgetMetadata {
public:
    std::shared_ptr<ui::Widget> create() const override;
    std::string className() const override;
    std::string moduleName() const override;
    std::string fullName() const override;
    // The image widget's own 22 properties: the board has no others.
    std::vector<ui::PropertyDescriptor> properties() const override;
};

}  // namespace app
