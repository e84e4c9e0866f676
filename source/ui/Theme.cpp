/*
 * Returns one default Theme, built on first use and never changed.
 */
#include "ui/Theme.h"

namespace ui {

const Theme& theme() {
    static const Theme defaults;
    return defaults;
}

}  // namespace ui
