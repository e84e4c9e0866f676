#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ui {

// While one of these lives, the leak checker of sanitizer builds ignores new allocations.
// It wraps calls into SDL2 whose system libraries (X11, D-Bus) keep process-wide blocks that
// they never free; those are not the toolkit's leaks. In other builds it does nothing.
class ForeignAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocations() { __lsan_disable(); }
    ~ForeignAllocations() { __lsan_enable(); }
#else
    // User-provided, so that a guard object is not an "unused variable".
    ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace ui
