/*
 * Measures and places a widget's children in a row or column. measure sums the children's sizes
 * along the axis and takes the largest across it; layout, after Widget::layout sets this widget's
 * own rectangle, first counts fixed and measured sizes, then divides the leftover among fillParent
 * children by weight, then positions each child with its margins. Gone children are skipped in
 * every pass, and onDraw draws only visible ones.
 */
#include "ui/LinearLayout.h"

#include <algorithm>

namespace ui {

LinearLayout::LinearLayout(std::string id, Orientation orientation)
    : Widget(std::move(id)), orientation_(orientation) {}

void LinearLayout::measure(int parentWidth, int parentHeight) {
    const bool vertical = orientation_ == Orientation::vertical;
    // A fixed layout width stands in for the parent's; a negative one uses the parent's room.
    // Padding is taken off either way.
    const int innerWidth =
        (layoutWidth() >= 0 ? layoutWidth() : parentWidth) - padding().left - padding().right;
    const int innerHeight =
        (layoutHeight() >= 0 ? layoutHeight() : parentHeight) - padding().top - padding().bottom;
    int along = 0;
    int across = 0;
    for (auto& c : children_) {
        if (c->visibility() == Visibility::gone) continue;
        const Rect& m = c->margins();
        // Each child is offered the inner size minus its own margins; its fixed size, when set,
        // overrides what it measured.
        c->measure(innerWidth - m.left - m.right, innerHeight - m.top - m.bottom);
        const int cw =
            (c->layoutWidth() >= 0 ? c->layoutWidth() : c->measuredWidth()) + m.left + m.right;
        const int ch =
            (c->layoutHeight() >= 0 ? c->layoutHeight() : c->measuredHeight()) + m.top + m.bottom;
        along += vertical ? ch : cw;
        across = std::max(across, vertical ? cw : ch);
    }
    measuredContent(parentWidth, parentHeight, vertical ? across : along,
                    vertical ? along : across);
}

void LinearLayout::layout(const Rect& rc) {
    Widget::layout(rc);
    const bool vertical = orientation_ == Orientation::vertical;
    const Rect content = contentRect();
    const int contentAlong = vertical ? content.height() : content.width();
    const int contentAcross = vertical ? content.width() : content.height();

    // Sizes along the axis: fixed, measured, or a share of what is left for fillParent.
    std::vector<int> sizes(children_.size(), 0);
    int used = 0;
    int totalWeight = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Widget& c = *children_[i];
        if (c.visibility() == Visibility::gone) continue;
        const Rect& m = c.margins();
        used += vertical ? m.top + m.bottom : m.left + m.right;
        const int layoutSize = vertical ? c.layoutHeight() : c.layoutWidth();
        if (layoutSize == fillParent) {
            totalWeight += c.layoutWeight();
            continue;
        }
        sizes[i] =
            layoutSize >= 0 ? layoutSize : (vertical ? c.measuredHeight() : c.measuredWidth());
        used += sizes[i];
    }
    // Clamped at zero, so overfull content leaves fillParent children with zero size rather than a
    // negative one.
    int left = std::max(contentAlong - used, 0);
    int weightLeft = totalWeight;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Widget& c = *children_[i];
        if (c.visibility() == Visibility::gone) continue;
        if ((vertical ? c.layoutHeight() : c.layoutWidth()) != fillParent) continue;
        // Dividing by the weight still left, and subtracting each share, hands the rounding
        // remainder to the last child: 100 pixels over weights 1, 1, 1 gives 33, then 67*1/2 = 33,
        // then 34*1/1 = 34.
        const int share = weightLeft > 0 ? left * c.layoutWeight() / weightLeft : 0;
        sizes[i] = share;
        left -= share;
        weightLeft -= c.layoutWeight();
    }

    int pos = vertical ? content.top : content.left;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Widget& c = *children_[i];
        if (c.visibility() == Visibility::gone) continue;
        const Rect& m = c.margins();
        const int crossLayout = vertical ? c.layoutWidth() : c.layoutHeight();
        const int crossMargins = vertical ? m.left + m.right : m.top + m.bottom;
        int across;
        if (crossLayout == fillParent)
            across = contentAcross - crossMargins;
        else if (crossLayout >= 0)
            across = crossLayout;
        else
            across = std::min(vertical ? c.measuredWidth() : c.measuredHeight(),
                              contentAcross - crossMargins);
        // Never negative, even when the margins exceed the content size.
        across = std::max(across, 0);
        Rect r;
        if (vertical) {
            r.left = content.left + m.left;
            r.right = r.left + across;
            r.top = pos + m.top;
            r.bottom = r.top + sizes[i];
            pos = r.bottom + m.bottom;
        } else {
            r.left = pos + m.left;
            r.right = r.left + sizes[i];
            // Controls of a row share a centre line, so that texts and fields line up.
            r.top = content.top + m.top + std::max(contentAcross - crossMargins - across, 0) / 2;
            r.bottom = r.top + across;
            pos = r.right + m.right;
        }
        c.layout(r);
    }
}

void LinearLayout::onDraw(ColorDrawBuf& buf) {
    if (visibility() != Visibility::visible) return;
    Widget::onDraw(buf);
    // Children are clipped to this widget's whole rectangle, not to its content area.
    ClipSaver clip(buf, pos());
    for (auto& c : children_)
        if (c->visibility() == Visibility::visible) c->onDraw(buf);
}

}  // namespace ui
