#pragma once

#include <memory>
#include <string>

#include "ui/Drawable.h"
#include "ui/Widget.h"

namespace ui {

// Draws one drawable in its content area: its background, then the drawable at the content
// area's top-left corner, at the drawable's own size and clipped to the content area. The
// drawable is either set directly or named by a drawable id of the resources.
class ImageWidget : public Widget {
public:
    explicit ImageWidget(std::string id = {}, std::string drawableId = {});

    std::string className() const override { return "ImageWidget"; }
    const std::string& drawableId() const { return drawableId_; }
    void setDrawableId(std::string drawableId);
    // The drawable shown: the one set directly, else the one the drawable id names, or null.
    std::shared_ptr<Drawable> drawable() const;
    void setDrawable(std::shared_ptr<Drawable> drawable);

    // Content size: the drawable's own size.
    void measure(int parentWidth, int parentHeight) override;
    void onDraw(ColorDrawBuf& buf) override;
    bool setProperty(const std::string& name, const MarkupValue& value) override;
    // The image widget's 22 properties: drawableId (text), trackHover (flag), then the common
    // widget properties of Widget::propertyList.
    static std::vector<PropertyDescriptor> propertyList();

private:
    std::string drawableId_;
    std::shared_ptr<Drawable> drawable_;
};

}  // namespace ui
