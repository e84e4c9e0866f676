#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/Drawable.h"

namespace ui {

// The drawables that widgets name by id (drawable id, background image id). The start-up
// routine creates the registry; ids that are not registered name no drawable.
class Resources {
public:
    static Resources& instance();

    void addDrawable(const std::string& id, std::shared_ptr<Drawable> drawable);
    // The drawable of `id`, or null. An id of the form "#RRGGBB" names a solid colour.
    std::shared_ptr<Drawable> drawable(const std::string& id) const;
    void clear();

private:
    std::map<std::string, std::shared_ptr<Drawable>> drawables_;
};

}  // namespace ui
