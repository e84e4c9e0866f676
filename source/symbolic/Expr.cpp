#include "symbolic/Expr.h"

#include "symbolic/joinTexts.h"

#include <stdexcept>
#include <utility>

namespace symbolic {

namespace {

// A node without its operands cannot be printed; refuse it where it is built rather than
// crash later where it is read.
const ExprPtr& required(const ExprPtr& e, const char* what) {
    if (!e) throw std::invalid_argument(std::string("symbolic: null ") + what);
    return e;
}

}  // namespace

Expr::~Expr() = default;

Const::Const(std::string value) : value(std::move(value)) {
    // The code text looks at the first character to decide on parentheses.
    if (this->value.empty()) throw std::invalid_argument("symbolic: empty constant text");
}

Var::Var(std::string name) : name(std::move(name)) {}

Sin::Sin(ExprPtr arg) : arg(std::move(arg)) { required(this->arg, "sine argument"); }

Cos::Cos(ExprPtr arg) : arg(std::move(arg)) { required(this->arg, "cosine argument"); }

Fv::Fv() = default;

Fv::Fv(std::string prefix) : prefix(std::move(prefix)) {}

Mul::Mul(const std::vector<ExprPtr>& list) {
    // One level of flattening suffices: every product was itself built flat.
    for (const ExprPtr& e : list) {
        if (auto product = std::dynamic_pointer_cast<Mul>(required(e, "factor")))
            operands.insert(operands.end(), product->operands.begin(), product->operands.end());
        else
            operands.push_back(e);
    }
}

Add::Add(std::vector<ExprPtr> list) : operands(std::move(list)) {
    for (const ExprPtr& e : operands) required(e, "term");
}

Div::Div(ExprPtr num, ExprPtr den) : num(std::move(num)), den(std::move(den)) {
    required(this->num, "numerator");
    required(this->den, "denominator");
}

std::string Const::toString() const { return value; }

std::string Var::toString() const { return name; }

std::string Sin::toString() const { return "sin(" + str(arg) + ")"; }

std::string Cos::toString() const { return "cos(" + str(arg) + ")"; }

std::string Fv::toString() const { return prefix + "F(v)"; }

std::string Mul::toString() const { return "[" + joinTexts(operands, " * ", str) + "]"; }

std::string Add::toString() const { return "(" + joinTexts(operands, " + ", str) + ")"; }

std::string Div::toString() const { return "{" + str(num) + " / " + str(den) + "}"; }

std::string str(const ExprPtr& e) { return required(e, "node")->toString(); }

}  // namespace symbolic
