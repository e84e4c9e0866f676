#pragma once

#include <array>
#include <cstddef>

namespace geometry {

namespace rungeKutta {

// s + factor × k, term by term.
template <class State>
State stage(const State& s, double factor, const State& k) {
    constexpr std::size_t count = std::tuple_size_v<decltype(s.data)>;
    State next = s;
    for (std::size_t i = 0; i < count; ++i) next.data[i] = s.data[i] + factor * k.data[i];
    return next;
}

// The step's result from its four stage derivatives.
template <class State>
State combine(const State& s, double h, const State& k1, const State& k2, const State& k3,
              const State& k4) {
    constexpr std::size_t count = std::tuple_size_v<decltype(s.data)>;
    const double sixth = h / 6;
    const double third = h / 3;
    State result = s;
    for (std::size_t i = 0; i < count; ++i)
        result.data[i] = s.data[i] + sixth * k1.data[i] + third * k2.data[i] + third * k3.data[i] +
                         sixth * k4.data[i];
    return result;
}

}  // namespace rungeKutta

// One classic fourth-order Runge-Kutta step of length h. The derivative is a template
// argument so that each surface's step compiles to straight-line arithmetic without an
// indirect call. The operation order is part of the result: the program reproduces its
// geodesics bit for bit, so every stage is formed exactly as below and h / 6 and h / 3 are
// each divided once.
template <auto derivative, class State>
State evolveRK(const State& s, double h) {
    const double halfStep = h * 0.5;
    const State k1 = derivative(s);
    const State k2 = derivative(rungeKutta::stage(s, halfStep, k1));
    const State k3 = derivative(rungeKutta::stage(s, halfStep, k2));
    const State k4 = derivative(rungeKutta::stage(s, h, k3));
    return rungeKutta::combine(s, h, k1, k2, k3, k4);
}

// The same step for the first `count` of several independent states at once, states[i] with
// length h[i], each with exactly evolveRK's operations and result. Taking the stages lane by
// lane lets the processor overlap one state's derivative with the others' instead of waiting
// on each in turn. atStart(i, states[i], h[i]) runs just before states[i]'s first derivative,
// so that work on the same arguments (the step's norm) compiles into the same block.
template <auto derivative, class State, std::size_t N, class AtStart>
void evolveRKLanes(std::array<State, N>& states, const std::array<double, N>& h, std::size_t count,
                   AtStart&& atStart) {
    std::array<State, N> k1, k2, k3, k4;
    for (std::size_t i = 0; i < count; ++i) {
        atStart(i, static_cast<const State&>(states[i]), h[i]);
        k1[i] = derivative(states[i]);
    }
    for (std::size_t i = 0; i < count; ++i)
        k2[i] = derivative(rungeKutta::stage(states[i], h[i] * 0.5, k1[i]));
    for (std::size_t i = 0; i < count; ++i)
        k3[i] = derivative(rungeKutta::stage(states[i], h[i] * 0.5, k2[i]));
    for (std::size_t i = 0; i < count; ++i)
        k4[i] = derivative(rungeKutta::stage(states[i], h[i], k3[i]));
    for (std::size_t i = 0; i < count; ++i)
        states[i] = rungeKutta::combine(states[i], h[i], k1[i], k2[i], k3[i], k4[i]);
}

}  // namespace geometry
