#pragma once

#include <initializer_list>
#include <string>

namespace ui {

// A shared library opened at run time with dlopen; the first of several candidate names that
// opens is used.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();

    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool open(std::initializer_list<const char*> names);
    // Forgets the library; it stays mapped (see DynamicLibrary.cpp).
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // The address of `name`, or null.
    void* symbol(const char* name) const;
    // What went wrong at the last failure.
    const std::string& error() const { return error_; }
    void setError(std::string e) { error_ = std::move(e); }

    // Looks up `name` into the typed pointer `fn`; false (and an error) when it is missing.
    template <class Fn>
    bool bind(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(symbol(name));
        if (!fn) error_ = std::string("missing function ") + name;
        return fn != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace ui
