#pragma once

#include <functional>
#include <utility>

namespace ui {

template <class Signature>
class Signal;

// A signal with at most one handler: connecting replaces the earlier handler. Calling a
// signal without a handler returns a default value (false for the "handled" signals).
template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    void connect(Handler handler) { handler_ = std::move(handler); }
    void disconnect() { handler_ = nullptr; }
    bool assigned() const { return static_cast<bool>(handler_); }

    Result operator()(Args... args) const {
        if (!handler_) return Result();
        return handler_(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};

}  // namespace ui
