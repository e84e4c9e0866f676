// Differentiation of every node with respect to a named variable.
//
// Derivatives reuse the differentiated node's own subtrees instead of copying them, and
// every product, sum and quotient built here is simplified at once, so a derivative comes
// back simplified at every level.

#include <memory>

#include "symbolic/binOp.h"

namespace symbolic {

namespace {

ExprPtr constant(const char* text) { return std::make_shared<Const>(text); }

}  // namespace

ExprPtr Const::diff(const std::string&) const { return constant("0"); }

ExprPtr Var::diff(const std::string& x) const { return constant(name == x ? "1" : "0"); }

ExprPtr Sin::diff(const std::string& x) const {
    return binOp<Mul>(std::make_shared<Cos>(arg), arg->diff(x));
}

ExprPtr Cos::diff(const std::string& x) const {
    const ExprPtr minusSin = binOp<Mul>(constant("-1"), std::make_shared<Sin>(arg));
    return binOp<Mul>(minusSin, arg->diff(x));
}

// F is a function of v alone.
ExprPtr Fv::diff(const std::string& x) const {
    if (x != "v") return constant("0");
    return std::make_shared<Fv>("d" + prefix);
}

// Product rule: one simplified product per factor, with that factor replaced by its
// derivative (whose factors join the product when it is one).
ExprPtr Mul::diff(const std::string& x) const {
    std::vector<ExprPtr> terms;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        std::vector<ExprPtr> list = operands;
        list[i] = operands[i]->diff(x);
        terms.push_back(std::make_shared<Mul>(list)->simp());
    }
    return std::make_shared<Add>(std::move(terms))->simp();
}

ExprPtr Add::diff(const std::string& x) const {
    std::vector<ExprPtr> terms;
    for (const ExprPtr& t : operands) terms.push_back(t->diff(x));
    return std::make_shared<Add>(std::move(terms))->simp();
}

// Quotient rule: (n' d - d' n) / (d d).
ExprPtr Div::diff(const std::string& x) const {
    const ExprPtr dn = num->diff(x);
    const ExprPtr dd = den->diff(x);
    const ExprPtr p = binOp<Mul>(dn, den);
    const ExprPtr q = binOp<Mul>(dd, num);
    const ExprPtr top = binOp<Add>(p, binOp<Mul>(constant("-1"), q));
    const ExprPtr bottom = binOp<Mul>(den, den);
    return std::make_shared<Div>(top, bottom)->simp();
}

}  // namespace symbolic
