#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/PropertyDescriptor.h"

namespace ui {

class Widget;

// What the markup knows of a widget class: how to make one and which properties it has.
class WidgetMetadata {
public:
    virtual ~WidgetMetadata() = default;
    virtual std::shared_ptr<Widget> create() const = 0;
    virtual std::string className() const = 0;   // the name written in markup
    virtual std::string moduleName() const = 0;  // the module that defines the class
    virtual std::string fullName() const = 0;    // moduleName + "." + className
    virtual std::vector<PropertyDescriptor> properties() const = 0;
};

}  // namespace ui
