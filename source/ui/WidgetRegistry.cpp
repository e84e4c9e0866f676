/*
 * Keeps markup-creatable widget classes in a map keyed by class name, filled by the constructor
 * with the toolkit's own classes and later by add. ToolkitWidgetMetadata turns each widget type
 * into a factory that default-constructs it, reports module "ui" and forwards to the type's static
 * propertyList.
 */
#include "ui/WidgetRegistry.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/EditLine.h"
#include "ui/HorizontalLayout.h"
#include "ui/ImageWidget.h"
#include "ui/TextWidget.h"
#include "ui/VerticalLayout.h"

namespace ui {

namespace {

// The metadata of one of the toolkit's own widget classes.
template <class W>
class ToolkitWidgetMetadata : public WidgetMetadata {
public:
    // The name given here, not the widget's own className, becomes the registry key.
    explicit ToolkitWidgetMetadata(std::string name) : name_(std::move(name)) {}
    std::shared_ptr<Widget> create() const override { return std::make_shared<W>(); }
    std::string className() const override { return name_; }
    std::string moduleName() const override { return "ui"; }
    std::string fullName() const override { return "ui." + name_; }
    std::vector<PropertyDescriptor> properties() const override { return W::propertyList(); }

private:
    std::string name_;
};

template <class W>
std::unique_ptr<WidgetMetadata> metadata(const char* name) {
    // Wraps a widget type and its markup name into metadata for the constructor.
    return std::make_unique<ToolkitWidgetMetadata<W>>(name);
}

}  // namespace

WidgetRegistry::WidgetRegistry() {
    add(metadata<VerticalLayout>("VerticalLayout"));
    add(metadata<HorizontalLayout>("HorizontalLayout"));
    add(metadata<Button>("Button"));
    add(metadata<ComboBox>("ComboBox"));
    add(metadata<TextWidget>("TextWidget"));
    add(metadata<EditLine>("EditLine"));
    add(metadata<CheckBox>("CheckBox"));
    add(metadata<ImageWidget>("ImageWidget"));
}

WidgetRegistry& WidgetRegistry::instance() {
    static WidgetRegistry registry;
    return registry;
}

void WidgetRegistry::add(std::unique_ptr<WidgetMetadata> metadata) {
    // A null entry is ignored; a second entry with the same class name replaces the first.
    if (!metadata) return;
    const std::string name = metadata->className();
    classes_[name] = std::move(metadata);
}

const WidgetMetadata* WidgetRegistry::find(const std::string& className) const {
    auto found = classes_.find(className);
    return found == classes_.end() ? nullptr : found->second.get();
}

std::vector<std::string> WidgetRegistry::classNames() const {
    std::vector<std::string> names;
    // The names come out in std::map order, sorted alphabetically by byte value.
    for (const auto& [name, meta] : classes_) names.push_back(name);
    return names;
}

}  // namespace ui
