#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/WidgetMetadata.h"

namespace ui {

// The registry of markup-creatable widget classes by class name. It is a function-local
// static, so registrations made by static initialisers of any library, in any order, find it
// ready. The toolkit's own classes (VerticalLayout, HorizontalLayout, Button, ComboBox,
// TextWidget, EditLine, CheckBox, ImageWidget) are always there.
class WidgetRegistry {
public:
    static WidgetRegistry& instance();

    // Registers `metadata` under its className(), replacing an earlier entry of that name.
    void add(std::unique_ptr<WidgetMetadata> metadata);
    // The metadata registered under `className`, or null.
    const WidgetMetadata* find(const std::string& className) const;
    std::vector<std::string> classNames() const;

private:
    WidgetRegistry();
    std::map<std::string, std::unique_ptr<WidgetMetadata>> classes_;
};

// Registers a metadata object when constructed; a namespace-scope object of this type
// registers a class at program start:
//     static ui::WidgetRegistration registration(std::make_unique<MyWidgetMetadata>());
struct WidgetRegistration {
    explicit WidgetRegistration(std::unique_ptr<WidgetMetadata> metadata) {
        WidgetRegistry::instance().add(std::move(metadata));
    }
};

}  // namespace ui
