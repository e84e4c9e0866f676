#include "ui/DynamicLibrary.h"

#include <dlfcn.h>

namespace ui {

DynamicLibrary::~DynamicLibrary() { close(); }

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
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace ui
