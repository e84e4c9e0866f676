#pragma once

// Expression nodes of the symbolic-algebra engine.
//
// Nodes are immutable once built, with one exception: simplification and the factor lists
// re-sort a product's or a sum's operand list in place into canonical order. Nodes are
// shared freely between trees (never copied), so such a sort is visible to every tree that
// holds the node.
//
// The printed form (toString) is the engine's only notion of sameness: two expressions are
// alike when they print alike, and the canonical order is the byte order of printed forms
// (see canonicalOrder.h). The code text (code) is the same tree as C++ arithmetic.

#include <memory>
#include <string>
#include <vector>

namespace symbolic {

class Expr;
using ExprPtr = std::shared_ptr<Expr>;

// Nodes derive from enable_shared_from_this so that a simplification that changes nothing
// can hand back the very node it was called on.
class Expr : public std::enable_shared_from_this<Expr> {
public:
    virtual ~Expr();
    virtual std::string toString() const = 0;
    virtual ExprPtr diff(const std::string& name) const = 0;
    virtual std::string code() const = 0;
};

// An integer constant held as its decimal text ("0", "-1", "42"); never empty.
class Const final : public Expr {
public:
    std::string value;
    explicit Const(std::string value);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
};

class Var final : public Expr {
public:
    std::string name;
    explicit Var(std::string name);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
};

class Sin final : public Expr {
public:
    ExprPtr arg;
    explicit Sin(ExprPtr arg);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
};

class Cos final : public Expr {
public:
    ExprPtr arg;
    explicit Cos(ExprPtr arg);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
};

// The profile function F of v, or one of its derivatives: one "d" in prefix per derivative.
class Fv final : public Expr {
public:
    std::string prefix;
    Fv();
    explicit Fv(std::string prefix);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
};

// A product. The constructor flattens operands that are products by one level, so no
// operand of a product is ever a product itself.
class Mul final : public Expr {
public:
    std::vector<ExprPtr> operands;
    explicit Mul(const std::vector<ExprPtr>& operands);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
    virtual ExprPtr simp();
};

// A sum. Its terms are taken over as given: a sum may hold sums.
class Add final : public Expr {
public:
    std::vector<ExprPtr> operands;
    explicit Add(std::vector<ExprPtr> operands);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
    virtual ExprPtr simp();
};

class Div final : public Expr {
public:
    ExprPtr num, den;
    Div(ExprPtr num, ExprPtr den);
    std::string toString() const override;
    ExprPtr diff(const std::string& name) const override;
    std::string code() const override;
    virtual ExprPtr simp();
};

// Printed form and code text of any node.
std::string str(const ExprPtr& e);
std::string toCode(const ExprPtr& e);

}  // namespace symbolic
