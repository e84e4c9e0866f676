/*
 * Shows one drawable, either set directly or looked up by id in the resources on every call, sized
 * by the drawable and drawn at the content area's top-left corner. A directly set drawable wins
 * over the id, and changing either source requests a new layout.
 */
#include "ui/ImageWidget.h"

#include "ui/MarkupValue.h"
#include "ui/Resources.h"

namespace ui {

ImageWidget::ImageWidget(std::string id, std::string drawableId)
    : Widget(std::move(id)), drawableId_(std::move(drawableId)) {}

void ImageWidget::setDrawableId(std::string drawableId) {
    drawableId_ = std::move(drawableId);
    // Clears any directly set drawable so that the new id takes effect, since drawable() prefers
    // the direct one.
    drawable_.reset();
    requestLayout();
}

std::shared_ptr<Drawable> ImageWidget::drawable() const {
    if (drawable_) return drawable_;
    if (drawableId_.empty()) return nullptr;
    return Resources::instance().drawable(drawableId_);
}

void ImageWidget::setDrawable(std::shared_ptr<Drawable> drawable) {
    drawable_ = std::move(drawable);
    requestLayout();
}

void ImageWidget::measure(int parentWidth, int parentHeight) {
    auto d = drawable();
    measuredContent(parentWidth, parentHeight, d ? d->width() : 0, d ? d->height() : 0);
}

void ImageWidget::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    Widget::onDraw(buf);
    auto d = drawable();
    if (!d) return;
    const Rect content = contentRect();
    ClipSaver clip(buf, content);
    // A drawable reporting zero width or height is given the whole content area instead.
    if (d->width() > 0 && d->height() > 0)
        d->draw(buf, Rect{content.left, content.top, content.left + d->width(),
                          content.top + d->height()});
    else
        d->draw(buf, content);
}

bool ImageWidget::setProperty(const std::string& name, const MarkupValue& value) {
    if (name == "drawableId") {
        setDrawableId(value.asString());
        return true;
    }
    return Widget::setProperty(name, value);
}

std::vector<PropertyDescriptor> ImageWidget::propertyList() {
    std::vector<PropertyDescriptor> list = {{PropertyType::text, "drawableId"},
                                            {PropertyType::flag, "trackHover"}};
    // The image widget's own entries come first, then the common widget ones.
    for (auto& p : Widget::propertyList()) list.push_back(p);
    return list;
}

}  // namespace ui
