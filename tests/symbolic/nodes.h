#pragma once

// Short builders for expression trees in the tests.

#include <memory>
#include <string>
#include <vector>

#include "symbolic/symbolic.h"

namespace symbolic::test {

inline ExprPtr C(const std::string& value) { return std::make_shared<Const>(value); }
inline ExprPtr V(const std::string& name) { return std::make_shared<Var>(name); }
inline ExprPtr sin(const ExprPtr& a) { return std::make_shared<Sin>(a); }
inline ExprPtr cos(const ExprPtr& a) { return std::make_shared<Cos>(a); }
inline ExprPtr F(const std::string& prefix = "") { return std::make_shared<Fv>(prefix); }
inline std::shared_ptr<Mul> mul(const std::vector<ExprPtr>& list) {
    return std::make_shared<Mul>(list);
}
inline std::shared_ptr<Add> add(const std::vector<ExprPtr>& list) {
    return std::make_shared<Add>(list);
}
inline std::shared_ptr<Div> div(const ExprPtr& num, const ExprPtr& den) {
    return std::make_shared<Div>(num, den);
}
// x * x with two distinct nodes for x, as differentiation would build it.
inline ExprPtr square(ExprPtr (*trig)(const ExprPtr&), const std::string& x) {
    return mul({trig(V(x)), trig(V(x))});
}

}  // namespace symbolic::test
