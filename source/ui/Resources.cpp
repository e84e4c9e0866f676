/*
 * Keeps one process-wide map from id to drawable; a lookup that misses parses ids of the form
 * "#RRGGBB" into a new solid fill, so colour ids need no registration.
 */
#include "ui/Resources.h"

#include <cstdlib>

namespace ui {

Resources& Resources::instance() {
    static Resources resources;
    return resources;
}

void Resources::addDrawable(const std::string& id, std::shared_ptr<Drawable> drawable) {
    // Adding under an existing id replaces the earlier drawable.
    drawables_[id] = std::move(drawable);
}

std::shared_ptr<Drawable> Resources::drawable(const std::string& id) const {
    if (auto found = drawables_.find(id); found != drawables_.end()) return found->second;
    // A registered id wins even when it looks like a colour; otherwise "#FF8000" gives a fill of
    // 0xFF8000.
    if (id.size() == 7 && id[0] == '#') {
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(id.c_str() + 1, &end, 16);
        // The parse must end at the end of the string, so any character that is not a hex digit
        // leaves the id unknown.
        if (end == id.c_str() + id.size())
            return std::make_shared<SolidFillDrawable>(static_cast<Color>(rgb));
    }
    return nullptr;
}

void Resources::clear() { drawables_.clear(); }

}  // namespace ui
