#pragma once

#include <array>
#include <cstddef>

namespace geometry {

// One classic fourth-order Runge-Kutta step of length h. The derivative is a template
// argument so that each surface's step compiles to straight-line arithmetic without an
// indirect call. The operation order is part of the result: the program reproduces its
// geodesics bit for bit, so every stage is formed exactly as below and h / 6 and h / 3 are
// each divided once.
template <auto derivative, class State>
State evolveRK(const State& s, double h)
{
    constexpr std::size_t count = std::tuple_size_v<decltype(s.data)>;
    const double halfStep = h * 0.5;

    auto stage = [&s](double factor, const State& k) {
        State next = s;
        for (std::size_t i = 0; i < count; ++i)
            next.data[i] = s.data[i] + factor * k.data[i];
        return next;
    };

    const State k1 = derivative(s);
    const State k2 = derivative(stage(halfStep, k1));
    const State k3 = derivative(stage(halfStep, k2));
    const State k4 = derivative(stage(h, k3));

    const double sixth = h / 6;
    const double third = h / 3;
    State result = s;
    for (std::size_t i = 0; i < count; ++i)
        result.data[i] = s.data[i] + sixth * k1.data[i] + third * k2.data[i] + third * k3.data[i]
                         + sixth * k4.data[i];
    return result;
}

}  // namespace geometry
