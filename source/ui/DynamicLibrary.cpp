#include "ui/DynamicLibrary.h"

#include <dlfcn.h>

namespace ui {

DynamicLibrary::~DynamicLibrary() = default;

bool DynamicLibrary::open(std::initializer_list<const char*> names) {
    close();
    error_.clear();
    for (const char* name : names) {
        handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return true;
        const char* e = dlerror();
        if (!error_.empty()) error_ += "; ";
        error_ += e ? e : name;
    }
    return false;
}

void DynamicLibrary::close() {
    // The library stays mapped until the process ends: libraries that it pulled in (X11 and
    // the sound servers' clients under SDL2) may still run exit handlers of their own, and
    // unmapping code under them would crash. Opening it again reuses the mapping.
    handle_ = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace ui
